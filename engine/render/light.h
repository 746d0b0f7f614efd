// 2D lights. A global light ("Global Light 2D") lights every sprite evenly: the drawn
// colour is scaled by its colour x intensity. A point light adds a radial glow on top:
// colour x intensity, full inside inner_radius and fading smoothly to nothing at
// outer_radius. The light at a point is the sum of the global lights (1 when the scene
// has none) and the point lights' glows; a sprite's drawn colour is its colour x its
// material colour x that light, each channel clamped to 1. Lights light only sprites,
// never the camera background or the screen passes. Switched off with their objects.
//
// Scene key "light": { "type": "global"|"point" (default "point"), "intensity": 1,
//                      "outer_radius": 3, "inner_radius": 0 (point lights only),
//                      "color": COLOUR }
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

enum class LightType { Global, Point };

class Light2D : public Component {
 public:
  static constexpr std::string_view kTypeName = "Light";
  std::string_view type_name() const override { return kTypeName; }

  LightType type = LightType::Point;
  float intensity = 1.0f;
  float outer_radius = 3.0f;
  float inner_radius = 0.0f;
  Color color;

  // How much of a point light reaches a point at this distance, from 1 down to 0.
  float falloff(float distance) const;
};

}  // namespace hw
