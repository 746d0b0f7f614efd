// The big wall plate of level 4, opened by the small plate beside the switches
// (Gol_L4_1_0). A press plays its sound and 0.2 s later ("Destroy_game_obj") frees the
// player (freeze and tap lock) and removes the plate.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Podskazka_4_1_0 : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;

  void Destroy_game_obj();
};
