// The machine's mechanism in the fourth room of level 1: a block runs along a rail
// between two stops, knocking and reversing its wheels at each, with the running-machine
// sound looping, for as long as the machine runs (`L1_Gol_2_rychag` 0). The console's
// settings, as they were when the room loaded, place its parts: `L1_Gol_2_Y` moves the
// rail and the stops up or down, `L1_Gol_2_X` moves the two vertical bars inward.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Gol_2_ini_L_1_4 : public hw::Script {
 public:
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::GameObject> Lev_ogran;
  hw::Ref<hw::GameObject> Pra_ogran;
  hw::Ref<hw::GameObject> Lev_ogran_vert;
  hw::Ref<hw::GameObject> Pra_ogran_vert;
  hw::Ref<hw::GameObject> Centr_blok;
  hw::Ref<hw::GameObject> Gorizont_detal;
  float speed = 0.3f;
  int32_t K = 1;
  hw::Ref<hw::AudioSource> myFx;  // its own clip is the running-machine loop
  hw::SoundRef Zvuk;              // the knock at a stop
  hw::SoundRef Zvuk_2;
  bool Predohranitel = false;  // one knock per stop

  void on_start() override;
  void on_frame() override;

  void Pred();

 private:
  void udar(const char* kolesa);
};
