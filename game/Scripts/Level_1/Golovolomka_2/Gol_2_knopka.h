// What the buttons of the machine's console share: their common fields (all four), and for
// buttons 1, 2 and 4 the press: a press first locks the button
// for 0.5 s ("Blokirovka"), near the console or not; then, at the console only, it swallows
// the tap for 0.3 s ("vkl_player") and the button switches. An enlarged panel keeps both
// locks on until it closes, even when it was opened within their time.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"
#include "game/Scripts/Obshchie_polya.h"

namespace gol_2 {

// The fields the four buttons share.
class Knopka_pulta : public hw::Script {
 public:
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<Gol_2_sensor> gol_2_sensor_;
  hw::Ref<AgentScript> AgScr;
  bool blok_knopki = false;
  bool AgScr_Otkluchit_lev_kn = false;

 protected:
  // At start: the console's door area and the player.
  void najti_pult() {
    gol_2_sensor_ = engine().find_component<Gol_2_sensor>("Knopki");
    AgScr = find_AgentScript(engine());
  }
};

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

// The base's fields, for each button's registration.
// clang-format off
#define KNOPKA_PULTA_POLYA                                                                     \
  HW_BASE_FIELD(animator) HW_BASE_FIELD(myFx) HW_BASE_FIELD(Zvuk) HW_BASE_FIELD(gol_2_sensor_) \
  HW_BASE_FIELD(AgScr) HW_BASE_FIELD(blok_knopki) HW_BASE_FIELD(AgScr_Otkluchit_lev_kn)
// clang-format on
