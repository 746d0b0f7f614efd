/*
 * Keeps an on/off flag in Game_data in step with the button's clip, restoring the on state at load
 * and flipping it on each press that knopka_nazhata accepts.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

void Gol_2_knopka_2::on_start() {
  najti_pult();
  if (Game_data::L1_knopka_2_vkl) animator->play("Knopka_2_speed");
}

void Gol_2_knopka_2::on_press() {
  if (!gol_2::knopka_nazhata(*this)) return;
  // The flag still holds the old state here: false picks "Knopka_2", true picks "Knopka_2_off".
  // Flipping it first would swap the clips.
  animator->play(Game_data::L1_knopka_2_vkl ? "Knopka_2_off" : "Knopka_2");
  Game_data::L1_knopka_2_vkl = !Game_data::L1_knopka_2_vkl;
  myFx->play_one_shot(Zvuk);
}

void Gol_2_knopka_2::Blokirovka() { gol_2::knopka_Blokirovka(*this); }

void Gol_2_knopka_2::vkl_player() { gol_2::knopka_vkl_player(*this); }

// clang-format off
HW_SCRIPT(Gol_2_knopka_2, KNOPKA_PULTA_POLYA HW_METHOD(Blokirovka) HW_METHOD(vkl_player))
// clang-format on
