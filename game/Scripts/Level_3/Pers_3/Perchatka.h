// The glove over the arm's hand. When the arm swings it (its rotation is not zero) into
// the bouncing character's body (tag "Pers_0"), the glove plays "Perchatka", the
// character "Pers_3_udar", and the glove's sound plays.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Perchatka : public hw::Script {
 public:
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::Animator> anim_pers_3;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
