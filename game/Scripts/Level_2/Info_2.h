// The information plates of level 2. A small plate tapped from within 1.9 of the player,
// while he is not frozen, plays its sound, freezes and tap-locks him and opens its big
// plate (a copy of the template under the point `tochka`); a tap on the big plate plays
// its sound and, 0.2 s later ("Destroy_game_obj"), frees him and removes it. Info_2 opens
// Info_2_big; Help_vesy, the scales' plate, opens Help_vesy_big and only for a player
// standing lower than the plate.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Info_plate.h"

class Info_2 : public hw::Script {
 public:
  hw::TemplateRef info_2_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;
};

class Help_vesy : public hw::Script {
 public:
  hw::TemplateRef info;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;
};
