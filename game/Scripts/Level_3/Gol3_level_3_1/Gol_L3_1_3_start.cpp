/*
 * Opens the lamp close-up on a tap and locks the player for it; Gol_3_level_3_1 releases him when
 * the view closes.
 */
#include "game/Scripts/Level_3/Gol3_level_3_1/Gol_L3_1_3_start.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Gol_L3_1_3_start::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Dinamic")) anim_2 = o->get_component<hw::Animator>();
  if (Game_data::L3_Gol_3_OK && anim_2) anim_2->play("Dynamic_lampa_power_max");
}

void Gol_L3_1_3_start::on_press() {
  if (!AgScr) return;
  if (Game_data::L3_Gol_3_OK) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Both, kOwnReach)) return;
  // Tested before the lock: the close-up is what releases the player, so locking him with nothing
  // to open would leave him frozen.
  if (!Gol_level_3_1_3_big || !tochka) {
    engine().log().error(game_object().name() + ": the close-up or its point is missing");
    return;
  }
  lock_player(*AgScr);
  engine().instantiate(Gol_level_3_1_3_big, tochka->transform().position());
}

// clang-format off
HW_SCRIPT(Gol_L3_1_3_start,
    HW_FIELD(AgScr) HW_FIELD(Gol_level_3_1_3_big) HW_FIELD(tochka) HW_FIELD(anim_2)
    HW_FINDS("Player") HW_FINDS("Dinamic"))
// clang-format on
