/*
 * Plays a sound on a press and, 0.3 s later, unlocks the player and hides the close-up.
 */
#include "game/Scripts/Level_1/Golovolomka_3/Golovolomka_3_exit.h"

#include "engine/core/engine.h"

namespace {
constexpr float kZaderzhka = 0.3f;
}  // namespace

void Golovolomka_3_exit::on_start() { AgScr = find_AgentScript(engine()); }

void Golovolomka_3_exit::on_press() {
  myFx->play_one_shot(Zvuk);
  invoke(&Golovolomka_3_exit::Zaderhzka, kZaderzhka);
}

void Golovolomka_3_exit::Zaderhzka() {
  release_player(*AgScr);
  // With the close-up inactive, Golovolomka_3::on_frame can move the chains again.
  Golovolmka_big_2->set_active(false);
}

// clang-format off
HW_SCRIPT(Golovolomka_3_exit,
    HW_FIELD(Golovolmka_big_2) HW_FIELD(AgScr) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_METHOD(Zaderhzka))
// clang-format on
