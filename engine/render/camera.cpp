/*
 * Fits a camera's picture into a pixel target and converts between target pixels and world units.
 * letterbox picks the rectangle, pixels_per_unit derives the scale from its height, and both
 * conversions measure from its centre, where the camera's position lands. Pixel y grows downward
 * and world y upward, hence the subtraction on that axis.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace hw {

Viewport letterbox(int target_width, int target_height, float aspect) {
  if (target_width <= 0 || target_height <= 0) return {};
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) return {0, 0, target_width, target_height};
  const double target_aspect = static_cast<double>(target_width) / target_height;
  Viewport v;
  // A 1000 x 500 target with aspect 1.5 keeps height 500, gets width 750 and starts at x = 125.
  if (target_aspect > aspect) {  // wider than the picture: bars left and right
    v.height = target_height;
    v.width = static_cast<int>(std::lround(target_height * static_cast<double>(aspect)));
  } else {  // taller: bars above and below
    v.width = target_width;
    v.height = static_cast<int>(std::lround(target_width / static_cast<double>(aspect)));
  }
  // Extreme aspects can round a side to 0, so each keeps at least one pixel.
  if (v.width < 1) v.width = 1;
  if (v.height < 1) v.height = 1;
  if (v.width > target_width) v.width = target_width;
  if (v.height > target_height) v.height = target_height;
  v.x = (target_width - v.width) / 2;
  v.y = (target_height - v.height) / 2;
  return v;
}

float Camera::aspect() const {
  if (pixel_width > 0 && pixel_height > 0)
    return static_cast<float>(pixel_width) / static_cast<float>(pixel_height);
  return kDesignAspect;
}

float Camera::pixels_per_unit(int width, int height) const {
  const Viewport v = viewport(width, height);
  if (orthographic_size <= 0.0f || v.height <= 0) return 0.0f;
  // A viewport 720 pixels high with orthographic_size 5 gives 72 pixels per unit.
  return static_cast<float>(v.height) / (2.0f * orthographic_size);
}

Vec3 Camera::screen_to_world(Vec2 px, int width, int height) const {
  const Vec3 c = game_object().transform().position();
  const float ppu = pixels_per_unit(width, height);
  // Without a scale the division below is impossible, so every pixel maps to the camera's
  // position.
  if (ppu <= 0.0f) return {c.x, c.y, 0.0f};
  const Viewport v = viewport(width, height);
  const float cx = static_cast<float>(v.x) + 0.5f * static_cast<float>(v.width);
  const float cy = static_cast<float>(v.y) + 0.5f * static_cast<float>(v.height);
  return {c.x + (px.x - cx) / ppu, c.y - (px.y - cy) / ppu, 0.0f};
}

Vec2 Camera::world_to_screen(Vec3 p, int width, int height) const {
  const Vec3 c = game_object().transform().position();
  const Viewport v = viewport(width, height);
  const float cx = static_cast<float>(v.x) + 0.5f * static_cast<float>(v.width);
  const float cy = static_cast<float>(v.y) + 0.5f * static_cast<float>(v.height);
  const float ppu = pixels_per_unit(width, height);
  return {cx + (p.x - c.x) * ppu, cy - (p.y - c.y) * ppu};
}

}  // namespace hw
