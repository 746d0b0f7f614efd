/*
 * Lowers the sprite's alpha each frame and removes the object through a timed call to Vykl().
 */
#include "game/Scripts/Sled_time.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace {
constexpr float kLifetime = 1.0f;
constexpr float kFadePerSecond = 0.5f;
}  // namespace

void Sled_time::on_start() { invoke(&Sled_time::Vykl, kLifetime); }

void Sled_time::on_frame() {
  hw::Sprite* sprite = game_object().get_component<hw::Sprite>();
  if (!sprite) return;
  float& a = sprite->material_color.a;
  // At 0.5 a second, an alpha that starts at 1 is near 0.5 when Vykl() runs.
  a = std::clamp(a - kFadePerSecond * engine().delta_time(), 0.0f, 1.0f);
}

void Sled_time::Vykl() { engine().destroy(game_object()); }

HW_SCRIPT(Sled_time, HW_METHOD(Vykl))
