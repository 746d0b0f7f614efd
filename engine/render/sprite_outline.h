// What a sprite draws, in its object's frame: its picture (a texture, or a picture of
// content/art) as a rectangle centred on the object, or, without one, the placeholder
// shape as convex pieces. Shared by drawing and by masks that take a sprite's shape.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hw {

class Sprite;
class Pictures;

struct SpriteOutline {
  TexturePtr picture;  // null: a placeholder
  Vec2 half_size;      // of the picture's rectangle, or of the placeholder's bounds
  std::vector<std::vector<Vec2>> pieces;  // convex, counter-clockwise
  std::string label;  // the placeholder's label (a missing picture's name without one)
};

// `segments`: the number of sides an ellipse gets.
SpriteOutline sprite_outline(const Sprite& sprite, Pictures& pictures, int segments);

}  // namespace hw
