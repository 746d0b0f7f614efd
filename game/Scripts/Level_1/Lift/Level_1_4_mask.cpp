/*
 * Switches Mask by the player's height each frame, calling set_active just when the state has to
 * change.
 */
#include "game/Scripts/Level_1/Lift/Level_1_4_mask.h"

namespace {
constexpr float kVysota = 1.0f;
}  // namespace

void Level_1_4_mask::on_frame() {
  if (!Player || !Mask) return;
  const bool on = Player->transform().position().y >= kVysota;
  if (Mask->active_self() != on) Mask->set_active(on);
}

HW_SCRIPT(Level_1_4_mask, HW_FIELD(Player) HW_FIELD(Mask))
