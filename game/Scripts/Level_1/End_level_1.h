// The level's exit in its first room: a trigger area that, when the player walks in,
// takes the taps from him, switches his path agent off and walks him straight through
// `tochka_exit_0`, `tochka_exit_1` and `tochka_exit_2` at `speed`; at the last point the
// music starts again from the beginning (`Fon_music_time` 0) and the first scene of level 2
// loads with spawn index 1. The room keeps the trigger switched off until the smoker has lit
// his cigarette.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class End_level_1 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> tochka_exit_0;
  hw::Ref<hw::GameObject> tochka_exit_1;
  hw::Ref<hw::GameObject> tochka_exit_2;
  hw::Ref<hw::GameObject> player;
  bool idet_vyhod = false;
  int32_t etap = 0;
  float speed = 5.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::Animator> anim;

  void on_start() override;
  void on_frame() override;
  void on_contact_enter(hw::GameObject& other) override;

 private:
  // One move-towards step of the player; true when he is then closer than `blizko`.
  bool shag_k(const hw::GameObject& tochka, float blizko);
};
