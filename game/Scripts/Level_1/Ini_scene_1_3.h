// The initialiser of the level's third scene (build index 5): lift floor 3, the shower,
// the cabinet and the devil. It rebuilds the shower from the flags (plug in the cabinet
// while the cabinet is open and the plug not taken, plug in the drain, the fitted tap
// turned open over running water, or the flood with its leak loop after 1 s; a broken-off
// tap stays gone), and the devil: one already in the shower (stage 5) is back there,
// swearing, 0.2 s after the start; one that was still on his way starts his approach
// again from the lift 1 s after the start. It removes the storeroom door once panel
// button 2 is on and shows the cabinet's doors open or shut.
//
// Placement: the first visit and spawn index 1 are arrivals by lift from scene 4: the
// player stands in the cabin, the doors close with their sound. Spawn index 2 is the
// passage from scene 6.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Kran_magnit;

class Ini_scene_1_3 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Kran_magnit> Kran_Magn;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> Dver;  // gone once panel button 2 is on
  hw::Ref<hw::Animator> animator;    // the lift
  hw::Ref<hw::Animator> animator_2;  // the shower water
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2_2;
  hw::Ref<hw::GameObject> probka;          // plug in the cabinet
  hw::Ref<hw::GameObject> probka_na_dush;  // plug in the drain
  hw::Ref<hw::GameObject> kran_dush;       // tap on the shower
  hw::Ref<hw::GameObject> voda_dush;       // falling water
  hw::Ref<hw::GameObject> luza_dush;       // puddle
  hw::Ref<hw::GameObject> Dveri_0;         // closed cabinet doors
  hw::Ref<hw::GameObject> Dveri_1;
  hw::Ref<hw::GameObject> Dveri_otkr_0;    // open cabinet doors
  hw::Ref<hw::GameObject> Dveri_otkr_1;
  hw::Ref<hw::GameObject> Chert1_;
  hw::Ref<hw::GameObject> Tochka_chert_0_0_;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> rugan;  // the devil's swearing

  void on_start() override;

  void Zaderzhka_voda_utek();
  void Ini_Chert_1_etap_5();
  void Ini_Chert_1_etap_ne_5();

 private:
  void dush();
  void pribytie_liftom();
};
