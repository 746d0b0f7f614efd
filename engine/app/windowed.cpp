/*
 * Runs the engine in a desktop window through SDL2: it opens the window, feeds its input to the
 * engine, draws each frame and keeps the engine's screen state equal to the real output size. The
 * main loop pumps events, runs one engine frame with the measured time, then draws. Events pass
 * through a pending queue, so one that cannot be applied yet waits, with those behind it, for a
 * later pump. The engine must outlive the window, because the destructor still uses it.
 */
#include "engine/app/windowed.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/app/data_folder.h"
#include "engine/app/headless.h"
#include "engine/core/engine.h"
#include "engine/render/display.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_target.h"
#include "engine/render/software_target.h"
#include "engine/scene/content_source.h"

namespace hw {

GameWindow::GameWindow(Engine& engine) : engine_(engine) {}

std::unique_ptr<GameWindow> GameWindow::open(Engine& engine, int width, int height, bool hidden,
                                             std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // Owning the object from here lets the failure returns below run the destructor, which undoes
  // the video start and frees whatever was already created.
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
  // The renderer's own report decides, not the flags asked for. A software renderer also gets
  // soft_, which switches draw() to its other path.
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->renderer_name_ = info.name;
    if (info.flags & SDL_RENDERER_SOFTWARE) w->soft_ = std::make_unique<SoftwareTarget>(0, 0);
  }
  w->target_ = std::make_unique<SdlTarget>(w->renderer_);
  // The raw pointer stays valid when the unique_ptr is moved to the caller, and the destructor
  // clears the handler before the object goes.
  GameWindow* raw = w.get();
  engine.service<Display>().set_handler(
      [raw](int wd, int ht, bool fullscreen) { raw->apply_mode(wd, ht, fullscreen); });
  w->sync_screen();
  return w;
}

GameWindow::~GameWindow() {
  if (Display* d = engine_.find_service<Display>()) d->set_handler({});
  // Textures go before their renderer, and the renderer before its window.
  target_.reset();
  if (soft_texture_) SDL_DestroyTexture(soft_texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last SDL user shuts the library down (the audio backend may still hold it).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

// Fullscreen takes the desktop's mode and ignores width and height, so the resulting size is read
// back from SDL rather than assumed.
void GameWindow::apply_mode(int width, int height, bool fullscreen) {
  if (fullscreen) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
  }
  sync_screen();
}

void GameWindow::sync_screen() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  ScreenState& s = engine_.screen();
  // A zero size keeps the last good one, so to_pixels() never scales by zero on its account.
  if (w > 0 && h > 0) {
    s.width = w;
    s.height = h;
  }
  s.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The half aims at the middle of a window point. With a 1280-wide window and 2560 output pixels,
// sx is 2 and x = 10 gives 21.
Vec2 GameWindow::to_pixels(int x, int y) const {
  // With high-DPI displays the window's points and the renderer's pixels differ.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const ScreenState& s = engine_.screen();
  const float sx = ww > 0 ? static_cast<float>(s.width) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(s.height) / static_cast<float>(wh) : 1.0f;
  return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy};
}

// Returns false when the event must wait for a later frame; ignored events count as taken.
bool GameWindow::take(const SDL_Event& e) {
  InputState& in = engine_.input();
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
      if (in.released) return false;
      in.press_at(to_pixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (in.pressed) return false;
      // Moves first, so the release happens where the button came up even if no motion event led
      // there.
      in.move_to(to_pixels(e.button.x, e.button.y));
      in.release();
      break;
    case SDL_MOUSEMOTION:
      in.move_to(to_pixels(e.motion.x, e.motion.y));
      break;
    case SDL_KEYDOWN:
      // A held key counts once; otherwise holding F11 would keep toggling fullscreen.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        in.back = true;
      if (e.key.keysym.sym == SDLK_F11) engine_.service<Display>().toggle_fullscreen();
      break;
    default:
      break;
  }
  return true;
}

bool GameWindow::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) pending_.push_back(e);
  size_t used = 0;
  while (used < pending_.size() && take(pending_[used])) ++used;
  // Only the taken front is removed. If a press is taken and its release refused, the release and
  // everything after it stay in order.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  return !closed_;
}

void GameWindow::draw(bool present) {
  if (!soft_) {
    render_frame(engine_, engine_.main_camera(), *target_, true);
  } else {
    const int w = target_->width(), h = target_->height();
    // Nothing is drawn or presented while the output has no area.
    if (w <= 0 || h <= 0) return;
    soft_->resize(w, h);
    render_frame(engine_, engine_.main_camera(), *soft_, true);
    if (!soft_texture_ || soft_width_ != w || soft_height_ != h) {
      if (soft_texture_) SDL_DestroyTexture(soft_texture_);
      soft_texture_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
      soft_width_ = w;
      soft_height_ = h;
    }
    if (soft_texture_) {
      // The pitch is four bytes per pixel: 5120 for a width of 1280.
      SDL_UpdateTexture(soft_texture_, nullptr, soft_->picture().rgba.data(), w * 4);
      SDL_SetTextureBlendMode(soft_texture_, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, soft_texture_, nullptr, nullptr);
    }
  }
  if (present) SDL_RenderPresent(renderer_);
}

// Call after draw(false), since SDL does not promise the back buffer's contents once a frame is
// presented.
Texture GameWindow::read_back() const { return target_->read_pixels(); }

int run_windowed(const WindowedOptions& options) {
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
  try {
    engine.load_scene_now(options.build_index);
  } catch (const std::exception& e) {
    engine.log().error(e.what());
    return 1;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // The clock starts after the scene has loaded, so loading time does not enter the first frame's
  // step.
  Uint64 last = SDL_GetPerformanceCounter();
  // A negative frame count runs until the window closes or the engine asks to quit; zero runs no
  // frame.
  for (long long f = 0; options.frames < 0 || f < options.frames; ++f) {
    if (!window->pump()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    engine.run_frame(seconds);
    if (engine.quit_requested()) break;
    window->draw();
    // Without vsync, keep to about 60 frames a second rather than spin.
    if (!window->vsync()) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      // After 10 ms of work about 6.67 ms remain, which the cast cuts to a 6 ms delay.
      if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
  }
  return 0;
}

}  // namespace hw
