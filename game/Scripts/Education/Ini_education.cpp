/*
 * Schedules the whole opening at once as seven timers counted from the same moment, so changing
 * one delay does not shift the others. Six of them reveal an object through show, which pairs it
 * with the same sound; zaderzhka_0 hides one silently.
 */
#include "game/Scripts/Education/Ini_education.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kWakeUp = 8.1f;
}  // namespace

void Ini_education::on_start() {
  AgScr = find_AgentScript(engine());
  // The hold must outlast the last reveals: 8.1 s against 8.0 s leaves a margin of 0.1 s.
  if (AgScr) AgScr->Stop_player_true_false_time(kWakeUp);
  invoke(&Ini_education::zaderzhka_0, 6.0f);
  invoke(&Ini_education::zaderzhka_1, 6.5f);
  invoke(&Ini_education::zaderzhka_2, 7.0f);
  invoke(&Ini_education::zaderzhka_3, 7.5f);
  // The numbers in the names are not the running order: this one fires at 7.5 s, ahead of
  // zaderzhka_4 at 8 s.
  invoke(&Ini_education::zaderzhka_5, 7.5f);
  invoke(&Ini_education::zaderzhka_4, 8.0f);
  invoke(&Ini_education::zaderzhka_6, 8.0f);
}

void Ini_education::show(hw::Ref<hw::GameObject>& o) {
  o->set_active(true);
  myFx->play_one_shot(Zvuk);
}

void Ini_education::zaderzhka_0() { ochki_player->set_active(false); }
void Ini_education::zaderzhka_1() { show(telo_player); }
void Ini_education::zaderzhka_2() { show(angel); }
void Ini_education::zaderzhka_3() { show(pautina); }
void Ini_education::zaderzhka_4() { show(fon); }
void Ini_education::zaderzhka_5() { show(rychag); }

void Ini_education::zaderzhka_6() {
  show(gol_1);
  report_achievement(engine(), "ACHIEVEMENT_WELVOME_TO_HELL");
}

// clang-format off
HW_SCRIPT(Ini_education,
    HW_FIELD(fon) HW_FIELD(angel) HW_FIELD(pautina) HW_FIELD(gol_1) HW_FIELD(rychag)
    HW_FIELD(telo_player) HW_FIELD(ochki_player) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr)
    HW_METHOD(zaderzhka_0) HW_METHOD(zaderzhka_1) HW_METHOD(zaderzhka_2) HW_METHOD(zaderzhka_3)
    HW_METHOD(zaderzhka_4) HW_METHOD(zaderzhka_5) HW_METHOD(zaderzhka_6))
// clang-format on
