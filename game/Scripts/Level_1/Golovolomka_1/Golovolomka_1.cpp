/*
 * Decides when a tap may open the keypad. Contacts keep player_rydom current, and the saved
 * L1_Gol_1 sets at start whether the intercom counts as solved. The move lock taken on opening is
 * released by the keypad's scripts.
 */
#include "game/Scripts/Level_1/Golovolomka_1/Golovolomka_1.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Golovolomka_1::on_start() {
  AgScr = find_AgentScript(engine());
  if (Game_data::L1_Gol_1 != 1) {
    // The door is only switched on here; when solved, it keeps its scene state.
    Dver_->set_active(true);
  } else {
    golovolmka1_OK = true;
  }
}

void Golovolomka_1::on_press() {
  if (golovolmka1_OK || !AgScr) return;
  if (!player_near(*AgScr, player_rydom) || !player_free(*AgScr, Lock::Moves)) return;
  lock_player(*AgScr, Lock::Moves);
  golovolomka_1->set_active(true);
  myFx->play_one_shot(Zvuk);
}

void Golovolomka_1::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_rydom = true;
}

void Golovolomka_1::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_rydom = false;
}

// clang-format off
HW_SCRIPT(Golovolomka_1,
    HW_FIELD(player) HW_FIELD(golovolomka_1) HW_FIELD(player_rydom) HW_FIELD(AgScr)
    HW_FIELD(golovolmka1_OK) HW_FIELD(ini_golovolmka1_OK) HW_FIELD(Dver_) HW_FIELD(myFx)
    HW_FIELD(Zvuk))
// clang-format on
