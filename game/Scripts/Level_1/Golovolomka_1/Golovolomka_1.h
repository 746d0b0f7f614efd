// The intercom by the locked door of the level's first room. Its collider is also the
// area in which the player counts as standing next to it (`player_rydom`); a tap there,
// while the lock is unsolved and nobody else holds the player, freezes him and opens the
// keypad close-up. Solved (the code entered, `Game_data.L1_Gol_1` = 1), it never opens
// again and the door stays away on every later visit.
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Golovolomka_1 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> player;
  hw::Ref<hw::GameObject> golovolomka_1;  // the keypad close-up
  bool player_rydom = false;
  hw::Ref<AgentScript> AgScr;
  bool golovolmka1_OK = false;  // solved
  int32_t ini_golovolmka1_OK = 0;
  hw::Ref<hw::GameObject> Dver_;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_press() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};
