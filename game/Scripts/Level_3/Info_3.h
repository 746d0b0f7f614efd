// The information plates of level 3. A small plate tapped from within 1.9 of the player
// (measured to the controller's own object), while he is not frozen, plays its sound,
// freezes and tap-locks him and opens its big plate (a copy of the template under the
// point `tochka`); a tap on the big plate plays its sound and, 0.2 s later
// ("Destroy_game_obj"), frees the player and removes it. Info_3 opens Info_3_big;
// Help_gol_L3, the bed-panel hint, opens Help_gol_L3_big and stays shut once that panel
// is solved (L3_Gol_4_OK).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Info_plate.h"

class Info_3 : public hw::Script {
 public:
  hw::TemplateRef info_2_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;
};

class Help_gol_L3 : public hw::Script {
 public:
  hw::TemplateRef info_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;
};
