// What buttons 1, 2 and 4 of the machine's console share: a press first locks the button
// for 0.5 s ("Blokirovka"), near the console or not; then, at the console only, it swallows
// the tap for 0.3 s ("vkl_player") and the button switches. An enlarged panel keeps both
// locks on until it closes, even when it was opened within their time.
#pragma once

#include "engine/core/engine.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"

namespace gol_2 {

// The start of a press: true when the button is to switch.
template <class T>
bool knopka_nazhata(T& k) {
  if (k.blok_knopki) return false;
  k.blok_knopki = true;
  k.invoke(&T::Blokirovka, kBlokirovka);
  if (!k.gol_2_sensor_->player_vblizi) return false;
  lock_taps(*k.AgScr, k.AgScr_Otkluchit_lev_kn);
  k.invoke(&T::vkl_player, kTapLock);
  return true;
}

template <class T>
void knopka_Blokirovka(T& k) {
  k.blok_knopki = panel_uvelichena(k.engine());
}

template <class T>
void knopka_vkl_player(T& k) {
  if (!panel_uvelichena(k.engine())) unlock_taps(*k.AgScr, k.AgScr_Otkluchit_lev_kn);
}

}  // namespace gol_2
