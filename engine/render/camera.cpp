#include "engine/render/camera.h"

#include "engine/core/game_object.h"

namespace hw {

Vec3 Camera::screen_to_world(Vec2 px, int width, int height) const {
  const Vec3 c = game_object().transform().position();
  if (height <= 0) return {c.x, c.y, 0.0f};
  const float units_per_px = 2.0f * orthographic_size / static_cast<float>(height);
  return {c.x + (px.x - 0.5f * static_cast<float>(width)) * units_per_px,
          c.y - (px.y - 0.5f * static_cast<float>(height)) * units_per_px, 0.0f};
}

Vec2 Camera::world_to_screen(Vec3 p, int width, int height) const {
  const Vec3 c = game_object().transform().position();
  if (orthographic_size <= 0.0f) return {0.5f * static_cast<float>(width), 0.5f * static_cast<float>(height)};
  const float px_per_unit = static_cast<float>(height) / (2.0f * orthographic_size);
  return {0.5f * static_cast<float>(width) + (p.x - c.x) * px_per_unit,
          0.5f * static_cast<float>(height) - (p.y - c.y) * px_per_unit};
}

}  // namespace hw
