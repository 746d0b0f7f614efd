// The initialiser of level 2's first scene (build index 7). On the very first arrival the
// player rides in on a cloud from `Tochka_4` to `Tochka_3`, taps locked and his path agent
// off, the fence `Zabor` drawn behind him; on landing the fence comes to the front, the
// cloud fades away ("Zatuhanie"), the first visit is recorded with spawn index 1 (so that
// an autosave from now on puts him at the landing point) and he walks on to `Tochka_5`.
// Later visits place him by the spawn index: 1 (from level 1, or after the flight) at
// `Tochka_3` walking to `Tochka_5`; 2 (back up from scene 8) in the doorway `Tochka_1`
// with the door closing behind him, walking to `Tochka_2`. The wall `stenka` goes up
// 0.2 s after the scene starts ("Stenka_on").
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_2 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> Zabor;
  hw::Ref<hw::GameObject> Oblako;
  bool Razreschit_polet = false;
  int32_t etap = 0;
  float speed = 0.0f;
  hw::Ref<hw::GameObject> Tochka_1;
  hw::Ref<hw::GameObject> Tochka_2;
  hw::Ref<hw::GameObject> Tochka_3;
  hw::Ref<hw::GameObject> Tochka_4;
  hw::Ref<hw::GameObject> Tochka_5;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> stenka;

  void on_start() override;
  void on_frame() override;

  void Stenka_on();
  void Player_v_tochk();
  hw::Routine Zatuhanie();

 private:
  void Player_v_tochku(const hw::GameObject& Tochka);
  void Dvizh_k_tochke(const hw::GameObject& Tochka);
  void Agent_vkl(bool vkl);
};
