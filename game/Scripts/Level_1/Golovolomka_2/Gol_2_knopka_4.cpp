/*
 * Switches a shadow object and a light object in opposition, driven by one flag in Game_data.
 * on_start applies only the on state; when the flag is false, both objects stay as the scene has
 * them.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_4.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

void Gol_2_knopka_4::on_start() {
  najti_pult();
  if (Game_data::L1_knopka_4_vkl) {
    animator->play("Knopka_4_speed");
    Ten_->set_active(false);
    Svet_l->set_active(true);
  }
}

void Gol_2_knopka_4::on_press() {
  if (!gol_2::knopka_nazhata(*this)) return;
  // The new state is worked out once and drives everything below: from false, vkl is true, so Ten_
  // is hidden, Svet_l shown and true stored.
  const bool vkl = !Game_data::L1_knopka_4_vkl;
  animator->play(vkl ? "Knopka_4" : "Knopka_4_off");
  Ten_->set_active(!vkl);
  Svet_l->set_active(vkl);
  Game_data::L1_knopka_4_vkl = vkl;
  myFx->play_one_shot(Zvuk);
}

void Gol_2_knopka_4::Blokirovka() { gol_2::knopka_Blokirovka(*this); }

void Gol_2_knopka_4::vkl_player() { gol_2::knopka_vkl_player(*this); }

// clang-format off
HW_SCRIPT(Gol_2_knopka_4,
    KNOPKA_PULTA_POLYA HW_FIELD(Ten_) HW_FIELD(Svet_l) HW_METHOD(Blokirovka)
    HW_METHOD(vkl_player))
// clang-format on
