// An orthographic 2D camera looking along +z (farther objects have larger z). "Main Camera"
// turns every tap into a world point. A capture camera has its own pixel size; a camera
// without one uses the screen.
//
// The picture has the camera's design aspect: its pixel size's, or 16:9 when it has none.
// A target of another shape shows it letterboxed: the largest centred rectangle of that
// aspect (the viewport), with bars around it. Conversions go through the viewport, so a
// tap on a bar lands outside the visible world.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class Engine;

// A rectangle of a render target in whole pixels (origin top left, y down).
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

constexpr float kDesignAspect = 16.0f / 9.0f;

// The largest rectangle of the given aspect (width / height) centred in the target.
Viewport letterbox(int target_width, int target_height, float aspect);

class Camera : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  std::string_view type_name() const override { return kTypeName; }

  float orthographic_size = 5.0f;  // half the visible height, in world units
  int pixel_width = 0;             // 0: the screen's size
  int pixel_height = 0;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};

  // Width over height of the picture this camera makes.
  float aspect() const;
  // Where the picture sits in a target of this pixel size.
  Viewport viewport(int width, int height) const { return letterbox(width, height, aspect()); }
  // Screen pixels per world unit in that target.
  float pixels_per_unit(int width, int height) const;

  // Conversions for a target of the given pixel size (origin top left, y down), through
  // its letterboxed viewport. z of the world point is 0.
  Vec3 screen_to_world(Vec2 px, int width, int height) const;
  Vec2 world_to_screen(Vec3 p, int width, int height) const;
};

// The main camera: the active camera of the object tagged "MainCamera" or named
// "Main Camera". Null when the scene has none. It is also the engine's view
// (Engine::screen_to_world).
Camera* main_camera(const Engine& engine);

// Where the picture sits on the screen now: the main camera's viewport in
// engine.screen(), or a 16:9 one when there is no main camera. The screen passes draw in
// it (painter.h).
Viewport screen_viewport(Engine& engine);

}  // namespace hw
