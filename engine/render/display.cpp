/*
 * Checks a requested screen size, remembers it as the windowed size, then hands it to the handler
 * or, without one, writes it to the engine's screen state.
 */
#include "engine/render/display.h"

#include <string>

#include "engine/core/engine.h"

namespace hw {

namespace {
constexpr int kMaxSide = 16384;
}

void Display::set_resolution(int width, int height, bool fullscreen) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    engine_->log().warning("set_resolution(" + std::to_string(width) + ", " +
                           std::to_string(height) + "): a size outside 1..16384 pixels; ignored");
    return;
  }
  windowed_width_ = width;
  windowed_height_ = height;
  if (handler_) {
    handler_(width, height, fullscreen);
    return;
  }
  ScreenState& s = engine_->screen();
  s.width = width;
  s.height = height;
  s.fullscreen = fullscreen;
}

void Display::toggle_fullscreen() {
  // Passing the remembered size keeps it unchanged through a switch to full screen and back.
  set_resolution(windowed_width_, windowed_height_, !engine_->screen().fullscreen);
}

}  // namespace hw
