/*
 * Opens and closes the enlarged information plate around one shared flag, AgScr->Otkluchit_lev_kn.
 * Info_1 sets it and creates the copy; the copy's own script, Info_1_big, clears it from the
 * delayed Destroy_game_obj.
 */
#include "game/Scripts/Level_1/Lift/Info_1.h"

#include "engine/core/engine.h"

namespace {
constexpr float kReach = 1.9f;
constexpr float kZakrytie = 0.2f;
}  // namespace

void Info_1::on_start() {
  if (!player) player = engine().find_with_tag("Player");
  if (!AgScr) AgScr = find_AgentScript(engine());
}

void Info_1::on_press() {
  if (!AgScr || !player || !tochka) return;
  if (AgScr->Stop_player) return;
  if (!player_within(game_object(), *player, kReach)) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  AgScr->Otkluchit_lev_kn = true;
  engine().instantiate_under(info_1_big, *tochka);
}

void Info_1_big::on_start() {
  if (!AgScr) AgScr = find_AgentScript(engine());
}

void Info_1_big::on_press() {
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Info_1_big::Destroy_game_obj, kZakrytie);
}

void Info_1_big::Destroy_game_obj() {
  // Must run before the object goes: this is where the lock taken in Info_1::on_press is given
  // back. Without it taps would stay swallowed after the plate has closed.
  if (AgScr) AgScr->Otkluchit_lev_kn = false;
  engine().destroy(game_object());
}

// clang-format off
HW_SCRIPT(Info_1,
    HW_FIELD(info_1_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(player)
    HW_FIELD(AgScr))
HW_SCRIPT(Info_1_big, HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
// clang-format on
