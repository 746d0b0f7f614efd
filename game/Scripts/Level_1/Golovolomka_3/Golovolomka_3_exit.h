// The close button of the chain puzzle's close-up: it plays its sound and, 0.3 s later
// ("Zaderhzka"), shuts the close-up `Golovolmka_big_2` and frees the player.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Golovolomka_3_exit : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Golovolmka_big_2;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_press() override;

  void Zaderhzka();
};
