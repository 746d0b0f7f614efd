// The windowed game: a resizable 1280x720 window (SDL), real time with vsync, the
// engine's frame time cap, the mouse as the one pointer, Escape as the back key and F11
// to toggle full screen. engine.screen() is the size the frame is drawn at: the window's
// size when windowed; in full screen the resolution asked for, scaled to the display and
// letterboxed. Scripts change it through Display (engine/render/display.h). Closing the
// window or Engine::quit() ends the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace hw {

class Engine;

struct WindowedOptions {
  std::string content_dir;
  std::string data_dir;
  int build_index = 0;
  uint64_t seed = 1;
  long long frames = -1;  // -1: until the window closes or the game quits
  // Non-empty: record the session into this scenario file (recorder.h), at the fixed
  // frame time of the headless runs.
  std::string record;
};

// Opens the window, loads the scene and plays; the exit status.
int run_windowed(const WindowedOptions& options);

class SdlTarget;
class SoftwareTarget;

// The game's window, for the main loop and for tests that need a real one.
class GameWindow {
 public:
  // Opens a window of that size, hidden when asked (tests), and ties it to the engine:
  // engine.screen() is the window's size and Display resizes it. Null with `error` when
  // there is no display.
  static std::unique_ptr<GameWindow> open(Engine& engine, int width, int height, bool hidden,
                                          std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Takes the window's events into the engine's input; false once the window was closed.
  bool pump();
  // Draws the engine's frame (the main camera, then the screen passes) and shows it:
  // through SDL_RenderGeometry on an accelerated renderer, else with the software renderer.
  void draw(bool present = true);
  // The pixels of the frame last drawn, read back from the window before presenting.
  Texture read_back() const;
  // The window's size in its own points (the display's, in full screen).
  void window_size(int& width, int& height) const;
  // A mouse move to that window point, through the window's event queue as the mouse
  // would send it (tests); pump() takes it.
  void simulate_mouse_move(int x, int y);
  // At most one pointer or key change reaches each frame; the rest waits for the next
  // (a recorded session, so that every frame is one scenario line).
  void set_one_change_per_frame(bool on) { one_change_ = on; }
  bool vsync() const { return vsync_; }
  const char* renderer_name() const { return renderer_name_; }

 private:
  explicit GameWindow(Engine& engine);
  void apply_mode(int width, int height, bool fullscreen);
  void sync_screen();
  // Where the frame goes in the window's output pixels: all of it when windowed; in full
  // screen the frame's size scaled to fit, centred (the bars around it stay black).
  SDL_Rect frame_rect() const;
  bool frame_texture(int width, int height);
  Vec2 to_pixels(int x, int y) const;
  // False when the event has to wait for the next frame.
  bool take(const SDL_Event& e);

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlTarget> target_;
  // Without an accelerated renderer, frames are drawn by the engine's own rasterizer
  // (faster than SDL's software one with colour modulation) and shown as one texture.
  std::unique_ptr<SoftwareTarget> soft_;
  SDL_Texture* soft_texture_ = nullptr;
  int soft_width_ = 0, soft_height_ = 0;
  std::vector<SDL_Event> pending_;  // events left for the next frame
  bool fullscreen_ = false;
  int render_width_ = 0, render_height_ = 0;  // the frame's size in full screen
  SDL_Texture* frame_texture_ = nullptr;      // the frame drawn at that size, to be scaled
  int frame_width_ = 0, frame_height_ = 0;
  bool closed_ = false;
  bool one_change_ = false;
  bool moved_ = false;  // the pointer moved in the frame being taken
  bool vsync_ = false;
  const char* renderer_name_ = "";
};

}  // namespace hw
