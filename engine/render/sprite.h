// What an object looks like: a picture or a shape drawn from data, its colour, draw
// order and mask interaction. Draw order sorts first, z breaks ties; the frontmost
// object under the pointer receives it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

enum class MaskInteraction { None, VisibleInside, VisibleOutside };
enum class PlaceholderShape { None, Rect, Ellipse, Polygon };

class Sprite : public Component {
 public:
  static constexpr std::string_view kTypeName = "Sprite";
  std::string_view type_name() const override { return kTypeName; }

  std::string picture;  // name of a picture under content/art; empty: the placeholder
  PlaceholderShape shape = PlaceholderShape::None;
  Vec2 size{1.0f, 1.0f};
  std::vector<Vec2> points;
  std::string label;
  Color color;
  Color material_color;
  int order = 0;
  MaskInteraction mask = MaskInteraction::None;
};

}  // namespace hw
