#include "engine/app/windowed.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/app/data_folder.h"
#include "engine/app/headless.h"
#include "engine/app/recorder.h"
#include "engine/core/engine.h"
#include "engine/render/display.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_target.h"
#include "engine/render/sprite.h"
#include "engine/render/software_target.h"
#include "engine/scene/content_source.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace hw {

GameWindow::GameWindow(Engine& engine) : engine_(engine) {}

std::unique_ptr<GameWindow> GameWindow::open(Engine& engine, int width, int height, bool hidden,
                                             std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<GameWindow> w(new GameWindow(engine));
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow("Hellworks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags);
  if (!w->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ =
      SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->renderer_name_ = info.name;
    if (info.flags & SDL_RENDERER_SOFTWARE) w->soft_ = std::make_unique<SoftwareTarget>(0, 0);
  }
  w->target_ = std::make_unique<SdlTarget>(w->renderer_);
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w->window_)), &desktop) == 0)
    engine.service<Display>().set_own_size(desktop.w, desktop.h);
  GameWindow* raw = w.get();
  engine.service<Display>().set_handler(
      [raw](int wd, int ht, bool fullscreen) { raw->apply_mode(wd, ht, fullscreen); });
  w->sync_screen();
  return w;
}

GameWindow::~GameWindow() {
  if (Display* d = engine_.find_service<Display>()) d->set_handler({});
  target_.reset();
  if (soft_texture_) SDL_DestroyTexture(soft_texture_);
  if (frame_texture_) SDL_DestroyTexture(frame_texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last SDL user shuts the library down (the audio backend may still hold it).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void GameWindow::apply_mode(int width, int height, bool fullscreen) {
#ifdef __EMSCRIPTEN__
  // In the browser the page sizes the frame (the window's 16:9 part): a resolution or
  // full-screen setting changes nothing there.
  (void)width;
  (void)height;
  (void)fullscreen;
  sync_screen();
  return;
#endif
  if (fullscreen) {
    // The window takes the whole display; the frame keeps the size asked for and is
    // scaled to the display, letterboxed (draw()).
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    render_width_ = width;
    render_height_ = height;
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    render_width_ = render_height_ = 0;
  }
  fullscreen_ = fullscreen;
  sync_screen();
}

void GameWindow::sync_screen() {
  ScreenState& s = engine_.screen();
  s.fullscreen = fullscreen_;
  if (fullscreen_) {
    s.width = render_width_;
    s.height = render_height_;
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w > 0 && h > 0) {
    s.width = w;
    s.height = h;
  }
}

void GameWindow::window_size(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void GameWindow::simulate_mouse_move(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(window_);
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

SDL_Rect GameWindow::frame_rect() const {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (!fullscreen_ || render_width_ <= 0 || render_height_ <= 0) return {0, 0, ow, oh};
  const double scale =
      std::min(static_cast<double>(ow) / render_width_, static_cast<double>(oh) / render_height_);
  const int w = static_cast<int>(render_width_ * scale + 0.5);
  const int h = static_cast<int>(render_height_ * scale + 0.5);
  return {(ow - w) / 2, (oh - h) / 2, w, h};
}

Vec2 GameWindow::to_pixels(int x, int y) const {
  // With high-DPI displays the window's points and the renderer's pixels differ.
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const float px = (static_cast<float>(x) + 0.5f) *
                   (ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f);
  const float py = (static_cast<float>(y) + 0.5f) *
                   (wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f);
  // The output's pixels in the frame's, through its letterboxed place.
  const SDL_Rect r = frame_rect();
  const ScreenState& s = engine_.screen();
  if (r.w <= 0 || r.h <= 0) return {px, py};
  return {(px - static_cast<float>(r.x)) * static_cast<float>(s.width) / static_cast<float>(r.w),
          (py - static_cast<float>(r.y)) * static_cast<float>(s.height) / static_cast<float>(r.h)};
}

bool GameWindow::take(const SDL_Event& e) {
  InputState& in = engine_.input();
  // Something already changed this frame (one change per frame only).
  const bool changed = one_change_ && (in.pressed || in.released || in.back || moved_);
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) sync_screen();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      // A press and a release in one frame would hide the gesture: one edge per frame.
      if (in.released || changed) return false;
      in.press_at(to_pixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (in.pressed || changed) return false;
      const Vec2 p = to_pixels(e.button.x, e.button.y);
      if (one_change_ && (p.x != in.pointer.x || p.y != in.pointer.y)) {
        // The move to where it went up in this frame, the release in the next.
        in.move_to(p);
        moved_ = true;
        return false;
      }
      in.move_to(p);
      in.release();
      break;
    }
    case SDL_MOUSEMOTION:
      if (one_change_ && (in.pressed || in.released || in.back)) return false;
      in.move_to(to_pixels(e.motion.x, e.motion.y));
      moved_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        if (changed) return false;
        in.back = true;
      }
      if (e.key.keysym.sym == SDLK_F11) engine_.service<Display>().toggle_fullscreen();
      // F3: the developer labels of placeholder sprites, on and off.
      if (e.key.keysym.sym == SDLK_F3) engine_.service<LabelOverlay>().toggle();
      break;
    default:
      break;
  }
  return true;
}

bool GameWindow::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) pending_.push_back(e);
  moved_ = false;
  size_t used = 0;
  while (used < pending_.size() && take(pending_[used])) ++used;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  return !closed_;
}

void GameWindow::draw(bool present) {
  // The whole window, the bars around a letterboxed full-screen frame included. The
  // viewport is set anew: SDL does not always hear of the window taking the display.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect place = frame_rect();
  const ScreenState& screen = engine_.screen();
  const bool scaled = fullscreen_ && (place.w != screen.width || place.h != screen.height);
  if (!soft_) {
    // Scaled, the frame is drawn into a texture of its own size first.
    if (scaled && frame_texture(screen.width, screen.height)) {
      SDL_SetRenderTarget(renderer_, frame_texture_);
      SDL_RenderClear(renderer_);
      render_frame(engine_, hw::main_camera(engine_), *target_, true);
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetViewport(renderer_, nullptr);
      SDL_RenderCopy(renderer_, frame_texture_, nullptr, &place);
    } else {
      render_frame(engine_, hw::main_camera(engine_), *target_, true);
    }
  } else {
    const int w = scaled ? screen.width : target_->width();
    const int h = scaled ? screen.height : target_->height();
    if (w <= 0 || h <= 0) return;
    soft_->resize(w, h);
    render_frame(engine_, hw::main_camera(engine_), *soft_, true);
    if (!soft_texture_ || soft_width_ != w || soft_height_ != h) {
      if (soft_texture_) SDL_DestroyTexture(soft_texture_);
      soft_texture_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
      soft_width_ = w;
      soft_height_ = h;
    }
    if (soft_texture_) {
      SDL_UpdateTexture(soft_texture_, nullptr, soft_->picture().rgba.data(), w * 4);
      SDL_SetTextureBlendMode(soft_texture_, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, soft_texture_, nullptr, scaled ? &place : nullptr);
    }
  }
  if (present) SDL_RenderPresent(renderer_);
}

bool GameWindow::frame_texture(int width, int height) {
  if (frame_texture_ && frame_width_ == width && frame_height_ == height) return true;
  if (frame_texture_) SDL_DestroyTexture(frame_texture_);
  frame_texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  frame_width_ = width;
  frame_height_ = height;
  if (frame_texture_) {
    SDL_SetTextureBlendMode(frame_texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_texture_, SDL_ScaleModeLinear);
  }
  return frame_texture_ != nullptr;
}

Texture GameWindow::read_back() const { return target_->read_pixels(); }

#ifdef __EMSCRIPTEN__
namespace {

// In the browser the page owns the loop: each animation frame runs one game frame and
// returns, so the page stays responsive. What the loop needs lives on the heap for the
// page's whole life (the stack that set it up is gone once the loop is handed over).
struct BrowserLoop {
  Engine* engine = nullptr;
  std::unique_ptr<GameWindow> window;
  Uint64 last = 0;
  double frame_ms = 0;  // what the last frame took (game and drawing)
};
BrowserLoop* g_browser = nullptr;

void browser_frame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  if (!loop->window->pump() || loop->engine->quit_requested()) {
    emscripten_cancel_main_loop();
    return;
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // A tab in the background gets no frames: the first one back is not one long step.
  const float seconds =
      std::min(0.1f, static_cast<float>(static_cast<double>(now - loop->last) / frequency));
  loop->last = now;
  loop->engine->run_frame(seconds);
  loop->window->draw();
  loop->frame_ms = static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 / frequency;
}

// The engine and what it reads, set up as on the desktop (no recording in the browser).
int run_in_browser(const WindowedOptions& options) {
  std::string error;
  g_browser = new BrowserLoop;
  auto* source = new ContentSource(options.content_dir);
  auto* engine = new Engine;
  if (!set_up_engine(*engine, *source, options.content_dir, options.data_dir, options.seed, true,
                     error)) {
    std::cerr << "hellworks: " << error << "\n";
    return 1;
  }
  g_browser->window = GameWindow::open(*engine, 1280, 720, false, error);
  if (!g_browser->window) {
    engine->log().error(error);
    return 1;
  }
  try {
    engine->load_scene_now(options.build_index);
  } catch (const std::exception& e) {
    engine->log().error(e.what());
    return 1;
  }
  g_browser->engine = engine;
  g_browser->last = SDL_GetPerformanceCounter();
  // Never returns: the page calls browser_frame once per animation frame from now on.
  emscripten_set_main_loop_arg(browser_frame, g_browser, 0, 1);
  return 0;
}

}  // namespace

// For the page: the build index of the scene now shown (-1 before the first one), the
// milliseconds the last frame took, and the back key for the page's own back button on
// touch screens.
extern "C" EMSCRIPTEN_KEEPALIVE int hw_web_build_index() {
  return g_browser && g_browser->engine ? g_browser->engine->build_index() : -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE double hw_web_frame_ms() {
  return g_browser ? g_browser->frame_ms : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void hw_web_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}
#endif

int run_windowed(const WindowedOptions& options) {
#ifdef __EMSCRIPTEN__
  return run_in_browser(options);
#endif
  std::string error;
  ContentSource source(options.content_dir);
  Engine engine;
  if (!set_up_engine(engine, source, options.content_dir, options.data_dir, options.seed, true,
                     error)) {
    std::cerr << "hellworks: " << error << "\n";
    return 1;
  }
  std::unique_ptr<GameWindow> window = GameWindow::open(engine, 1280, 720, false, error);
  if (!window) {
    engine.log().error(error + " (use --headless to run without a window)");
    return 1;
  }
  std::unique_ptr<Recorder> recorder;
  if (!options.record.empty()) {
    recorder = std::make_unique<Recorder>(options.seed, options.build_index);
    if (!recorder->start_from(options.data_dir, options.record, error)) {
      std::cerr << "hellworks: " << error << "\n";
      return 1;
    }
    window->set_one_change_per_frame(true);
  }
  try {
    engine.load_scene_now(options.build_index);
  } catch (const std::exception& e) {
    engine.log().error(e.what());
    return 1;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (long long f = 0; options.frames < 0 || f < options.frames; ++f) {
    if (!window->pump()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    if (recorder) {
      // The replay runs at the headless frame time; so does a recorded session.
      recorder->before_frame(engine);
      engine.run_frame(kHeadlessFrameTime);
    } else {
      engine.run_frame(seconds);
    }
    if (engine.quit_requested()) break;
    window->draw();
    // Without vsync, keep to about 60 frames a second rather than spin.
    if (!window->vsync()) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
  }
  if (recorder) {
    if (!recorder->save(options.record, error)) {
      std::cerr << "hellworks: " << error << "\n";
      return 1;
    }
    std::cout << "hellworks: recorded the session in " << options.record << "\n";
  }
  return 0;
}

}  // namespace hw
