// The box of wire puzzle 2 in scene 8. A tap from within 1.3, while the player is not
// frozen and the puzzle is unsolved, plays its sound, freezes the player, swallows taps
// and opens the close-up (a copy of `gol_4_l2_big` at `tochka`).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_4_l2_start : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<AgentScript> AgScr;
  hw::TemplateRef gol_4_l2_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::GameObject> Chert_2;  // not read

  void on_start() override;
  void on_press() override;
};
