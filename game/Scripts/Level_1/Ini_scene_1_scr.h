// The initialiser of the level's first scene (build index 3). On the very first arrival an
// angel carries the player in from above and drops him at `Tochka_sbros`, taps locked and
// the hint button hidden until the angel has flown off to `Tochka_end`; afterwards the
// player is placed by the spawn index: 1 (from the second scene's first passage) and 2
// (from its second passage).
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_1_scr : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> Stenka;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_2;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_3;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_4;
  hw::Ref<hw::GameObject> Angel;
  bool Razreschit_polet = false;
  int32_t etap = 0;
  float speed = 0.0f;
  hw::Ref<hw::GameObject> Tochka_sbros;
  hw::Ref<hw::GameObject> Tochka_end;
  hw::Ref<hw::GameObject> help;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_frame() override;
};
