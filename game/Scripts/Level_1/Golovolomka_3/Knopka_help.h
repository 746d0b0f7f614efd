// The help button of the chain puzzle's close-up. A press slides the help panel
// `panel_help` in ("Golovolomka_3_big" on `animator`) when it is hidden and rests below
// y -2.9, and out again ("Golovolomka_3_big_n") when it is shown and stands above y 0.37;
// a press while the panel is still sliding does nothing.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Knopka_help : public hw::Script {
 public:
  bool perecluchatel = false;  // the panel is shown
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::GameObject> panel_help;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_press() override;
};
