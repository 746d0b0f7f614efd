/*
 * Cancels the entry in two steps: the press gives the click and dip, and Vyhod does the reset
 * after a delay. Unlike the digit keys, it ends its press by timer, not by an animation flag.
 */
#include "game/Scripts/Level_1/Golovolomka_1/KnX.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_1/G1_knopka_1.h"

void KnX::on_start() {
  AgScr = find_AgentScript(engine());
  nachalo();
}

void KnX::on_press() {
  if (zapret_naz_mouse) return;
  animator->play("Knopka_X");
  myFx->play_one_shot(Zvuk);
  vernut_polozhenie(*cifra_perem, transX + 0.04f, transY + 0.03f, transZ);
  zapret_naz_mouse = true;
  invoke(&KnX::Vyhod, 0.25f);
}

void KnX::Vyhod() {
  vernut_polozhenie(*cifra_perem, transX, transY, transZ);
  // Cleared before the close-up goes inactive, so the key works when it reopens.
  zapret_naz_mouse = false;
  for (int32_t i = 0; i < Golovolomka_1_big::kPositions; ++i)
    pokazat_cifru(engine(), razr, cifra, i, 0);
  gl_1_big->kursor_G1 = 0;
  release_player(*AgScr, Lock::Moves);
  Gl1->set_active(false);
}

// clang-format off
HW_SCRIPT(KnX, KNOPKA_DOMOFONA_POLYA HW_FIELD(Gl1) HW_FIELD(AgScr) HW_METHOD(Vyhod))
// clang-format on
