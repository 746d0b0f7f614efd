// The drop target for the tap handle, on the shower of scene 5 (scene object
// "Kran_magnit"), and the one that calls the devil up.
//
// A dragged item tagged "Kran" that touches its trigger area is fitted: the fitting sound
// plays on `myFx_2`, the tap on the shower (`kran`) appears, L1_Gol_4_kran_na_dush_vkl is
// recorded, "iKran(Clone)" leaves the inventory and the bag closes.
//
// Zapusk_cherta_1 starts the devil once the bathroom floods (the tap with the plug in, the
// plug with the water running, a reload into a flood): stage 1, the masks that hide the
// cabin's inside come on and the lift goes down to fetch him ("etahz_3_cabina_vniz"); 1 s
// later stage 2 ("Zaderzhka": he stands in the cabin); 2.5 s after the start stage 3
// ("Zaderzhka_2": the masks go off, the doors let him out with "etahz_3_zakr 0"), and
// Chert_1 takes over. Voda_utek plays the leaking-water loop, `myFx`'s own clip.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"

class Kran_magnit : public hw::Script {
 public:
  static constexpr float kZaderzhka = 1.0f;
  static constexpr float kZaderzhka_2 = 2.5f;

  hw::Ref<hw::GameObject> kran;  // the tap on the shower
  hw::Ref<Inventar> inventar_;
  hw::Ref<Molnia_begunok> molnia_Begunok;
  hw::Ref<hw::AudioSource> myFx;    // its own clip: the leaking-water loop
  hw::Ref<hw::AudioSource> myFx_2;  // the fitting sound
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::Animator> animator;  // the lift of scene 5
  hw::Ref<hw::GameObject> Mask;
  hw::Ref<hw::GameObject> Mask_lev_dver;
  hw::Ref<hw::GameObject> Mask_prav_dver;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;

  void Zapusk_cherta_1();
  void Zaderzhka();
  void Zaderzhka_2();
  void Voda_utek();

 private:
  void maski(bool on);
};
