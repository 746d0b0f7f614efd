// The hydraulic control box of scene 7. A tap from within 1.9, while the player is not
// frozen and the puzzle is not solved yet, plays its sound, freezes the player, swallows
// taps and opens the close-up (a copy of `Gol_2_l2_big` at `tochka`).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_2_l2_start : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> tochka;
  hw::TemplateRef Gol_2_l2_big;
  hw::Ref<hw::GameObject> Dver_big;
  hw::Ref<hw::GameObject> Dver_vnutr_0;
  hw::Ref<hw::GameObject> Dver_vnutr_1;
  hw::Ref<hw::GameObject> Lestnica_on;
  hw::Ref<hw::GameObject> Lestnica_off;

  void on_start() override;
  void on_press() override;
};
