// A sprite mask: an area in the world, placed by its object's full transform, that
// sprites with a mask interaction are cut against. A sprite "visible inside" shows only
// where at least one mask covers it (nowhere when there is none); "visible outside" only
// where none does. Masks count while their object is effectively active and the
// component is enabled. The mask itself draws nothing.
//
// Scene key "sprite_mask": { "shape": "sprite" (default: the object's own sprite's
//   outline) | "box" | "circle" | "polygon", "size": [w, h] (box, default [1, 1]),
//   "radius": r (circle, default 0.5), "points": [[x, y]...] (polygon), "offset": [x, y],
//   "range": [back, front] (optional: only sprites whose draw order lies in back..front,
//   both included, are cut by it) }
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

enum class MaskShape { Sprite, Box, Circle, Polygon };

class SpriteMask : public Component {
 public:
  static constexpr std::string_view kTypeName = "SpriteMask";
  std::string_view type_name() const override { return kTypeName; }

  MaskShape shape = MaskShape::Sprite;
  Vec2 offset;
  Vec2 size{1.0f, 1.0f};
  float radius = 0.5f;
  std::vector<Vec2> points;
  bool has_range = false;
  int back = 0;
  int front = 0;

  bool affects(int order) const { return !has_range || (order >= back && order <= front); }
  // The area in the world now, as convex pieces wound counter-clockwise. Empty when the
  // transform has no area or the shape is empty.
  std::vector<std::vector<Vec2>> world_pieces() const;
};

}  // namespace hw
