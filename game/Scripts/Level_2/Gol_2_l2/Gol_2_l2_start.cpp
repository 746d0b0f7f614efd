/*
 * Finds the player and its AgentScript once at start; a press then passes all its checks before
 * any effect, so a refused one neither sounds nor locks anything.
 */
#include "game/Scripts/Level_2/Gol_2_l2/Gol_2_l2_start.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {}  // namespace

void Gol_2_l2_start::on_start() {
  player = engine().find_with_tag("Player");
  AgScr = find_AgentScript(engine());
}

void Gol_2_l2_start::on_press() {
  if (!AgScr || !player || Game_data::L2_Gol_2_OK) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Moves)) return;
  myFx->play_one_shot(Zvuk);
  // The lock outlives this call; the close-up's exit methods release it.
  lock_player(*AgScr);
  engine().instantiate(Gol_2_l2_big, tochka->transform().position());
}

// clang-format off
HW_SCRIPT(Gol_2_l2_start,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(player) HW_FIELD(AgScr) HW_FIELD(tochka)
    HW_FIELD(Gol_2_l2_big) HW_FIELD(Dver_big) HW_FIELD(Dver_vnutr_0) HW_FIELD(Dver_vnutr_1)
    HW_FIELD(Lestnica_on) HW_FIELD(Lestnica_off))
// clang-format on
