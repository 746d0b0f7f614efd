/*
 * One helper moves the transform at once; the other only leaves a target and a flag in the
 * controller.
 */
#include "game/Scripts/Level_1/Tochki.h"

void Player_v_tochku(hw::GameObject& Player, const hw::GameObject& Tochka) {
  Player.transform().set_position(Tochka.transform().position());
}

void Dvizh_k_tochke(AgentScript& AgScr, const hw::GameObject& Tochka) {
  AgScr.targetPosition = Tochka.transform().position();
  AgScr.immiLevKnopka = true;
}
