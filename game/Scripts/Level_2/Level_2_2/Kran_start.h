// The seat of the crane cabin in the booth of scene 8 (on "Kran_start"). A tap on it from
// inside the cabin (the player higher than `Tochka_dostup_niz` and closer than 1.3 to the
// seat), while the player is free, seats him: he is frozen and tap-locked, the cabin wall
// around the seat goes and the seat's mask comes, spawn index 2 is written (an autosave or
// a save made now brings him back seated), he turns to face the controls, and 0.2 s later
// he sits at `Tochka_sidit` ("Player_deistvie"); the crane's buttons come on and the
// inventory strip goes. While he sits the seated pose keeps playing.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Kran_start : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> Knopki;
  hw::Ref<hw::GameObject> Tochka_sidit;
  hw::Ref<hw::GameObject> Tochka_dostup_niz;
  hw::Ref<hw::GameObject> Stenka;
  hw::Ref<hw::GameObject> Maska;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Inventar;

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void Player_deistvie();
};
