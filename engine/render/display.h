// The screen's mode, as scripts change it: set_resolution(w, h, full screen), where w x h
// is the window's size when windowed (full screen takes the whole display). The window
// installs a handler that resizes it; engine.screen() then follows the window's real size.
// Without a window (headless), the screen simply takes the values asked for. Quitting is
// Engine::quit().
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
  // The windowed size last asked for, kept while full screen.
  int windowed_width() const { return windowed_width_; }
  int windowed_height() const { return windowed_height_; }

 private:
  Engine* engine_;
  Handler handler_;
  int windowed_width_ = 1280;
  int windowed_height_ = 720;
};

}  // namespace hw
