/*
 * Opens the wire board's close-up on a press, once the puzzle is known to be unsolved and the
 * player is allowed to use the box.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_4_l2/Gol_4_l2_start.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kOwnReach = 1.3f;
}  // namespace

void Gol_4_l2_start::on_start() { AgScr = find_AgentScript(engine()); }

void Gol_4_l2_start::on_press() {
  if (!AgScr || Game_data::L2_Gol_4_OK) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Moves, kOwnReach)) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  lock_player(*AgScr);
  // With no tochka the copy appears at the box itself, so a missing marker does not stop the
  // opening.
  engine().instantiate(gol_4_l2_big, (tochka ? *tochka : game_object()).transform().position());
}

// clang-format off
HW_SCRIPT(Gol_4_l2_start,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_FIELD(gol_4_l2_big) HW_FIELD(tochka)
    HW_FIELD(Chert_2))
// clang-format on
