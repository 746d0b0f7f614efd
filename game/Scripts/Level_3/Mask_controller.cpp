/*
 * Compares the player's height with three markers anew each frame and switches each mask by its
 * own marker, so no state is carried over and several masks can show at once.
 */
#include "game/Scripts/Level_3/Mask_controller.h"

#include "engine/core/engine.h"

void Mask_controller::on_start() {
  AgScr = find_AgentScript(engine());
  // Only logs; on_frame tests each pair again, so a missing object stops just its own mask.
  if (!tochka_mask_0 || !tochka_mask_1 || !tochka_mask_2 || !mask_0 || !mask_1 || !mask_2)
    engine().log().error(game_object().name() + ": a mask or its height marker is missing");
}

void Mask_controller::on_frame() {
  if (!AgScr) return;
  const float y = AgScr->transform().position().y;
  if (tochka_mask_0 && mask_0) mask_0->set_active(y >= tochka_mask_0->transform().position().y);
  if (tochka_mask_1 && mask_1) mask_1->set_active(y > tochka_mask_1->transform().position().y);
  if (tochka_mask_2 && mask_2) mask_2->set_active(y > tochka_mask_2->transform().position().y);
}

// clang-format off
HW_SCRIPT(Mask_controller,
    HW_FIELD(AgScr) HW_FIELD(tochka_mask_0) HW_FIELD(tochka_mask_1) HW_FIELD(tochka_mask_2)
    HW_FIELD(mask_0) HW_FIELD(mask_1) HW_FIELD(mask_2))
// clang-format on
