/*
 * Opens the wire board when the pillar is pressed and switches the pillar off after a win. The
 * press locks the player before creating the board; on a win the board calls Gol_1_l2_OK, and the
 * delayed Stolby_off releases him.
 */
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2_start.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kStolby_off = 1.0f;

// The arguments name the two looks of the pillar, not the wanted state: the first is hidden and
// the second shown.
void Vid(hw::GameObject* on, hw::GameObject* off) {
  if (on) on->set_active(false);
  if (off) off->set_active(true);
}
}  // namespace

void Gol_1_l2_start::on_start() {
  player = engine().find_with_tag("Player");
  AgScr = find_AgentScript(engine());
  // A puzzle solved earlier shows the pillar already off, without sound or delay.
  if (Game_data::L2_Gol_1_OK) Vid(stolb_on.get(), stolb_off.get());
}

void Gol_1_l2_start::on_press() {
  if (!AgScr || !player || Game_data::L2_Gol_1_OK) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Moves)) return;
  myFx->play_one_shot(Zvuk);
  lock_player(*AgScr);
  engine().instantiate(info_1_big, tochka->transform().position());
}

void Gol_1_l2_start::Gol_1_l2_OK() { invoke(&Gol_1_l2_start::Stolby_off, kStolby_off); }

void Gol_1_l2_start::Stolby_off() {
  if (AgScr) {
    release_player(*AgScr);
  }
  myFx->play_one_shot(Zvuk_2);
  Vid(stolb_on.get(), stolb_off.get());
}

// clang-format off
HW_SCRIPT(Gol_1_l2_start,
    HW_FIELD(info_1_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(player) HW_FIELD(AgScr) HW_FIELD(stolb_off) HW_FIELD(stolb_on)
    HW_METHOD(Gol_1_l2_OK) HW_METHOD(Stolby_off))
// clang-format on
