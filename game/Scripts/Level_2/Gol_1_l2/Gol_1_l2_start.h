// The pillar of scene 7 that opens wire puzzle 1. A tap from within 1.9, while the player
// is not frozen and the puzzle is unsolved, plays its sound, freezes the player, swallows
// taps and opens the close-up (a copy of `info_1_big` at `tochka`). When the puzzle is
// solved the pillar switches off 1 s later ("Stolby_off") and releases the player; a
// solved puzzle shows the pillar's off look on every visit.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_1_l2_start : public hw::Script {
 public:
  hw::TemplateRef info_1_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> stolb_off;
  hw::Ref<hw::GameObject> stolb_on;

  void on_start() override;
  void on_press() override;

  void Gol_1_l2_OK();
  void Stolby_off();
};
