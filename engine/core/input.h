// The polled input of one frame: one pointer (a finger or the mouse) and the back key.
// Pointer positions are screen pixels with the origin at the top left.
#pragma once

#include "engine/core/math.h"

namespace hw {

struct InputState {
  Vec2 pointer;
  bool held = false;      // the button is down
  bool pressed = false;   // it went down this frame
  bool released = false;  // it went up this frame
  bool back = false;      // the back key (Escape) went down this frame

  void press_at(Vec2 p) {
    pointer = p;
    if (!held) pressed = true;
    held = true;
  }
  void move_to(Vec2 p) { pointer = p; }
  void release() {
    if (held) released = true;
    held = false;
  }
  // Clears the edges once a frame has seen them.
  void end_frame() {
    pressed = released = back = false;
  }
};

struct ScreenState {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

}  // namespace hw
