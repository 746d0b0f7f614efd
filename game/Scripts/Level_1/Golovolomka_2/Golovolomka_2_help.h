// The machine's hint card in the first room of level 1. A press with the player beside it
// (inside its trigger area) enlarges it in the middle of the room and freezes the player;
// a press on the enlarged card puts it back and frees him 0.5 s later ("Zaderhzka").
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/math.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Golovolomka_2_help : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  bool player_vblizi = false;
  hw::Ref<hw::Sprite> sprite;
  bool podskazka_big = false;
  hw::Vec3 start_koordinaty;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_press() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

  void Zaderhzka();
};
