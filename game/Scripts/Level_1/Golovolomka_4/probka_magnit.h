// The drop target for the plug: the shower's drain in scene 5. A dragged item tagged
// "Probka" that touches its trigger area is put in: the plug shows in the drain
// (`probka_`), L1_Gol_4_probka_na_dush_vkl is recorded and the sound plays. If the water
// is already running into the open drain (L1_Gol_4_kran_open 1) the bathroom floods at
// once, without the tap's delay: state "voda_2" on the water, state 3, the leak loop of
// Kran_magnit and the devil called up (Kran_magnit.Zapusk_cherta_1). Then
// "iProbka(Clone)" leaves the inventory and the bag closes.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"

class Kran_magnit;

class probka_magnit : public hw::Script {
 public:
  hw::Ref<hw::GameObject> probka_;  // plug in the drain
  hw::Ref<Inventar> inventar_;
  hw::Ref<Molnia_begunok> molnia_Begunok;
  hw::Ref<Kran_magnit> Kran_Magn_;
  hw::Ref<hw::Animator> animator;  // the water
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
