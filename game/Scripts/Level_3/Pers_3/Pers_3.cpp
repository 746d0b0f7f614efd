/*
 * Keeps a body bouncing by giving it a new upward velocity at the floor marker and leaving the
 * rest of the flight to physics.
 */
#include "game/Scripts/Level_3/Pers_3/Pers_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Pers_3::on_start() {
  if (!tochka_pers_0 || !pers_3 || !rb_pers_3)
    engine().log().error(game_object().name() +
                         ": the character, his body or the floor marker is missing");
}

void Pers_3::on_frame() {
  if (!tochka_pers_0 || !pers_3 || !rb_pers_3) return;
  if (pers_3->transform().position().y > tochka_pers_0->transform().position().y) return;
  // The flags are read at each bounce, so solving the puzzle in mid-air changes the height from
  // the next landing on.
  jumpForce = Game_data::L3_perchatka_snyta && Game_data::L3_Gol_3_OK ? kVysoko : kNizko;
  // Replaces the velocity instead of adding to it, so several frames below the marker do not build
  // up speed.
  rb_pers_3->velocity = hw::Vec3(0.0f, jumpForce, 0.0f);
}

void Pers_3::Zvuk_gol_3_OK() {
  if (myFx) myFx->play_one_shot(Zvuk_2);
  if (zvuk_on_sub) zvuk_on_sub->set_active(true);
}

// clang-format off
HW_SCRIPT(Pers_3,
    HW_FIELD(tochka_pers_0) HW_FIELD(pers_3) HW_FIELD(rb_pers_3) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(Zvuk_2) HW_FIELD(zvuk_on_sub) HW_FIELD(jumpForce) HW_METHOD(Zvuk_gol_3_OK))
// clang-format on
