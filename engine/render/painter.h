// Screen-space drawing for whatever sits above the world (the UI): pixels with the origin
// at the top left of the picture (below). Every render backend provides one for its
// target; modules that draw on screen register a pass, run after the world is drawn.
//
// The painter covers the picture's letterboxed viewport (screen_viewport in camera.h):
// its pixel (0, 0) is the viewport's top left, width() and height() are the viewport's,
// and drawing is clipped to it. A hit test turns a pointer pixel (InputState::pointer, in
// screen pixels) into painter pixels with painter_point().
#pragma once

#include <functional>
#include <vector>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hw {

class Engine;

enum class TextAlign { Left, Center, Right };

class Painter {
 public:
  virtual ~Painter() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void fill_rect(float x, float y, float w, float h, Color color) = 0;
  // A picture of content/art by name, or a texture, stretched over the rectangle and
  // tinted. A missing picture draws as its placeholder (a filled, labelled rectangle).
  virtual void draw_picture(const std::string& picture, float x, float y, float w, float h,
                            Color tint) = 0;
  virtual void draw_texture(const TexturePtr& texture, float x, float y, float w, float h,
                            Color tint) = 0;
  // Text in the game's font, `size` pixels high, placed in the rectangle.
  virtual void draw_text(const std::string& text, float x, float y, float w, float h, float size,
                         Color color, TextAlign align) = 0;
};

// A screen pixel (origin top left of the window) in the painter's pixels for this frame.
Vec2 painter_point(Engine& engine, Vec2 screen_px);

// A screen pass: called once per drawn frame, in registration order, after the world.
using ScreenPass = std::function<void(Engine& engine, Painter& painter)>;
bool register_screen_pass(ScreenPass pass);
const std::vector<ScreenPass>& screen_passes();

}  // namespace hw
