/*
 * Toggles one flag in Game_data on each accepted press and plays button and door clips to match.
 * on_start reads the same flag, so a state left on is shown again through the "_speed" clips when
 * the scene loads.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_1.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

void Gol_2_knopka_1::on_start() {
  najti_pult();
  if (Game_data::L1_knopka_1_vkl) {
    animator->play("Knopka_1_speed");
    animator->play("Dver_speed");
  }
}

void Gol_2_knopka_1::on_press() {
  if (!gol_2::knopka_nazhata(*this)) return;
  if (Game_data::L1_knopka_1_vkl) {
    animator->play("Knopka_1_off");
    animator->play("Dver_off");
  } else {
    animator->play("Knopka_1");
    animator->play("Dver");
  }
  // Flipped after the clips are chosen: false plays "Knopka_1" and "Dver" and becomes true, so the
  // next press plays the "_off" pair.
  Game_data::L1_knopka_1_vkl = !Game_data::L1_knopka_1_vkl;
  myFx->play_one_shot(Zvuk);
  myFx->play_one_shot(Zvuk_2);
}

void Gol_2_knopka_1::Blokirovka() { gol_2::knopka_Blokirovka(*this); }

void Gol_2_knopka_1::vkl_player() { gol_2::knopka_vkl_player(*this); }

// clang-format off
HW_SCRIPT(Gol_2_knopka_1,
    KNOPKA_PULTA_POLYA HW_FIELD(Zvuk_2) HW_METHOD(Blokirovka) HW_METHOD(vkl_player))
// clang-format on
