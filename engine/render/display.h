// The screen's mode, as scripts change it: set_resolution(w, h, full screen). w x h is
// the size the frame is drawn at in both modes: the window's size when windowed; in full
// screen the window takes the whole display and the w x h frame is scaled to it,
// letterboxed. The window installs a handler that applies it; engine.screen() then follows
// (the window's real size when windowed). Without a window (headless), the screen simply
// takes the values asked for. Quitting is Engine::quit().
#pragma once

#include <functional>

namespace hw {

class Engine;

class Display {
 public:
  using Handler = std::function<void(int width, int height, bool fullscreen)>;

  explicit Display(Engine& engine) : engine_(&engine) {}

  // Sizes below 1 or above 16384 pixels are refused with a log line.
  void set_resolution(int width, int height, bool fullscreen);
  void toggle_fullscreen();

  // The window's handler (empty: none, headless). It is called with checked values.
  void set_handler(Handler handler) { handler_ = std::move(handler); }
  // The size last asked for, in either mode; switching modes keeps it.
  int windowed_width() const { return windowed_width_; }
  int windowed_height() const { return windowed_height_; }
  // The display's own size, told by the window (0 without one).
  void set_own_size(int width, int height) {
    own_width_ = width;
    own_height_ = height;
  }
  int own_width() const { return own_width_; }
  int own_height() const { return own_height_; }

 private:
  Engine* engine_;
  Handler handler_;
  int windowed_width_ = 1280;
  int windowed_height_ = 720;
  int own_width_ = 0;
  int own_height_ = 0;
};

}  // namespace hw
