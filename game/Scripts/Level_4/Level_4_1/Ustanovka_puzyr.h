// The vehicle's bubbles. Ustanovka_puzyr sits on each of the six emitters
// "Ustanovka_puzyr_0".."Ustanovka_puzyr_5"; the vehicle asks them in turn, while it
// travels, to let a bubble go (a copy of `pyzyr` at the emitter, unrotated).
//
// Puzyr, on each bubble: it turns itself to a random whole-degree angle, and after a
// random 0.4 to 1.7 s ("Puzyr_off") bursts with its sound and the state "Puzyr"; 0.5 s
// later ("Destroy_gameobj") it is gone.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Ustanovka_puzyr : public hw::Script {
 public:
  hw::TemplateRef pyzyr;

  void Vypustit();
};

class Puzyr : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef zvuk;
  hw::Ref<hw::Animator> anim;

  void on_start() override;

  void Puzyr_off();
  void Destroy_gameobj();
};
