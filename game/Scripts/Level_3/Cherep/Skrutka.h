// The screw beside the skull, on "Skrutka". A tap within 1.5 while the player is free and
// the skull idle (its `Etap` 0) freezes the player for 3.1 s and turns the screw:
// - unscrewed (L3_skrutka_on false → true): "Skrutka", sound, the scene darkens to a fifth
//   of the light level 1.5 s later ("Temnota_on"); unless the devil is caught, the skull
//   starts its trip 3 s later ("Etap_cherep");
// - screwed in (true → false, also what the devil does at the end of his walk,
//   Scrutka_skrutit): "Skrutka_minus", sound, the light comes back 1 s later
//   ("Temnota_off").
// Every scene start finds the screw screwed in.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/light.h"
#include "game/Scripts/AgentScript.h"

class Cherep;

class Skrutka : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.5f;
  static constexpr float kZamorozka = 3.1f;
  static constexpr float kTemnota_on = 1.5f;
  static constexpr float kTemnota_off = 1.0f;
  static constexpr float kEtap_cherep = 3.0f;
  static constexpr float kTemno = 20.0f;  // percent of the light level while unscrewed

  hw::Ref<AgentScript> AgScr;
  hw::Ref<Cherep> cherep;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::Light2D> light2;

  void on_start() override;
  void on_press() override;

  void Scrutka_skrutit();
  void Scrutka_razkrutit();
  void Temnota_on();
  void Temnota_off();
  void Etap_cherep();
};
