// The information plate of level 1. A tap from within 1.9, while the player is not
// frozen, plays its sound, swallows taps and opens the enlarged plate (a copy of
// `info_1_big` under the point `tochka`); a tap on that closes it again (Info_1_big:
// sound, and 0.2 s later ("Destroy_game_obj") taps come back and the copy is gone).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Info_plate.h"

class Info_1 : public hw::Script {
 public:
  hw::TemplateRef info_1_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;
};
