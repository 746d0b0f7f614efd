// The close button of the enlarged control panel. A press frees buttons 1, 2 and 4 of the
// console at once, shrinks the panel back onto its bar 0.5 s later ("Umenchenie_Gol_2")
// and gives the taps back 0.6 s later ("Zaderhzka"). It does nothing while the panel is
// small.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_1.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_2.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_4.h"

class Gol_2_exit : public hw::Script {
 public:
  std::vector<hw::Ref<hw::GameObject>> Chasti;
  hw::Ref<hw::GameObject> Korpus;
  hw::Ref<hw::Sprite> sprite;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Gol_2_big> gol_2_big_;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<Gol_2_knopka_1> gol_2_kn_1;
  hw::Ref<Gol_2_knopka_2> gol_2_kn_2;
  hw::Ref<Gol_2_knopka_4> gol_2_kn_4;

  void on_start() override;
  void on_press() override;

  void Umenchenie_Gol_2();
  void Zaderhzka();
};
