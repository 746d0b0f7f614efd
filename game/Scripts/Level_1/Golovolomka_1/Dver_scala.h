// The door the intercom unlocks. Its opening animation raises `proigrat_zvuk` once the
// door has swung open; the door then plays its sound and is destroyed 1 s later, which
// also lifts the navigation obstacle it carries.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Dver_scala : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  bool proigrat_zvuk = false;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_frame() override;
  void Destroy_dver();
};
