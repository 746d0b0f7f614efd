/*
 * Tints the sprite on its own object once at start, and does nothing without one.
 */
#include "game/Scripts/Level_4/Level_4_1/Lampa_fon.h"

namespace {
constexpr float kKrasnyi = 0.5f;
}  // namespace

void Lampa_fon::on_start() {
  color_fon = game_object().get_component<hw::Sprite>();
  if (color_fon) color_fon->color.r = kKrasnyi;
}

HW_SCRIPT(Lampa_fon, HW_FIELD(color_fon))
