// An orthographic 2D camera looking along +z. "Main Camera" turns every tap into a world
// point. A capture camera has its own pixel size; a camera without one uses the screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class Camera : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  std::string_view type_name() const override { return kTypeName; }

  float orthographic_size = 5.0f;  // half the visible height, in world units
  int pixel_width = 0;             // 0: the screen's size
  int pixel_height = 0;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};

  // Conversions for a target of the given pixel size (origin top left, y down).
  Vec3 screen_to_world(Vec2 px, int width, int height) const;
  Vec2 world_to_screen(Vec3 p, int width, int height) const;
};

}  // namespace hw
