/*
 * Keeps three switch states and derives the door from them after each accepted press. The start
 * handler records the rest positions and, if the puzzle was solved before, restores the solved
 * pose. `Knopka` toggles one switch, then compares all three with the combination and updates the
 * shared flag, the door and the sounds. The plate handler works apart from the switches.
 */
#include "game/Scripts/Level_4/Level_4_1/Gol_L4_1_0.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kZaderzhkaKnopki = 0.2f;
constexpr float kOwnReach = 2.5f;

// `on` still holds the state before the press: a switch that is on goes back to `nach`, one that
// is off goes to `konec`, and then the flag flips.
void postavit(hw::GameObject& knopka, bool& on, hw::Vec3 nach, const hw::GameObject& konec) {
  knopka.transform().set_position(on ? nach : konec.transform().position());
  on = !on;
}
}  // namespace

void Gol_L4_1_0::on_start() {
  AgScr = find_AgentScript(engine());
  // Must be read before the restore below moves switches 0 and 2, or their end positions would be
  // taken for the start ones.
  knopka_0_nach_pos = knopka_0->transform().position();
  knopka_1_nach_pos = knopka_1->transform().position();
  knopka_2_nach_pos = knopka_2->transform().position();
  if (!Game_data::L4_Gol_0_OK) return;
  // The door is opened here only for spawn index 0, while the switches are restored for any index.
  if (Game_data::Gde_poyavitca == 0) pokazat_dver(true);
  knopka_0_on = true;
  knopka_2_on = true;
  knopka_0->transform().set_position(knopka_0_konc_pos->transform().position());
  knopka_2->transform().set_position(knopka_2_konc_pos->transform().position());
}

void Gol_L4_1_0::Knopka(hw::GameObject* obj) {
  if (!obj || !AgScr || AgScr->Player_sidit) return;
  if (AgScr->transform().position().x < help_off_on->transform().position().x) return;
  AgScr->Stop_player_true_false_time(kZaderzhkaKnopki);
  myFx->play_one_shot(Zvuk_2);
  // Another name toggles nothing, but the combination is still tested afterwards.
  if (obj->name() == "Knopka_0")
    postavit(*knopka_0, knopka_0_on, knopka_0_nach_pos, *knopka_0_konc_pos);
  else if (obj->name() == "Knopka_1")
    postavit(*knopka_1, knopka_1_on, knopka_1_nach_pos, *knopka_1_konc_pos);
  else if (obj->name() == "Knopka_2")
    postavit(*knopka_2, knopka_2_on, knopka_2_nach_pos, *knopka_2_konc_pos);

  // From on, off, on, pressing switch 1 gives on, on, on and closes the door; pressing it again
  // reopens it.
  if (knopka_0_on && !knopka_1_on && knopka_2_on) {
    Game_data::L4_Gol_0_OK = true;
    report_achievement(engine(), "ACHIEVEMENT_3_SWITCHES");
    pokazat_dver(true);
    myFx->play_one_shot(Zvuk_3);
  } else if (Game_data::L4_Gol_0_OK) {
    // Reached only when a solved combination is broken, so presses between two wrong combinations
    // leave the door alone and play just the switch sound.
    Game_data::L4_Gol_0_OK = false;
    pokazat_dver(false);
    myFx->play_one_shot(Zvuk_3);
  }
}

void Gol_L4_1_0::Podskazka_mouse_down() {
  if (!AgScr || !podskazka) return;
  if (!player_may_use(*AgScr, *podskazka, Lock::Both, kOwnReach)) return;
  myFx->play_one_shot(Zvuk);
  lock_player(*AgScr);
  engine().instantiate_under(info_big, *tochka);
}

void Gol_L4_1_0::pokazat_dver(bool otkryta) {
  if (dver_otkr) dver_otkr->set_active(otkryta);
  if (dver_zakr) dver_zakr->set_active(!otkryta);
}

// clang-format off
HW_SCRIPT(Gol_L4_1_0,
    HW_FIELD(AgScr) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3)
    HW_FIELD(tochka) HW_FIELD(info_big) HW_FIELD(knopka_0_nach_pos) HW_FIELD(knopka_1_nach_pos)
    HW_FIELD(knopka_2_nach_pos) HW_FIELD(knopka_0_konc_pos) HW_FIELD(knopka_1_konc_pos)
    HW_FIELD(knopka_2_konc_pos) HW_FIELD(knopka_0) HW_FIELD(knopka_1) HW_FIELD(knopka_2)
    HW_FIELD(knopka_0_on) HW_FIELD(knopka_1_on) HW_FIELD(knopka_2_on) HW_FIELD(podskazka)
    HW_FIELD(help_off_on) HW_FIELD(dver_otkr) HW_FIELD(dver_zakr) HW_METHOD(Knopka)
    HW_METHOD(Podskazka_mouse_down))
// clang-format on
