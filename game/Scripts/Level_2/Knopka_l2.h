// The level's two door buttons. A tap from within 1.9, while the player is not frozen,
// plays the button's and the door's sounds, freezes the player and swallows taps, opens
// the door or closes it again (`Perekluchatel`: the door is open) and frees the player by
// "Vkl_player": 0.5 s later for `Knopka_1_l2`, 1 s for `Knopka_2_l2`. Door states are
// not saved. `Knopka_1_l2` carries its door's animation player on its own object
// ("Dver_l2_2", "Dver_l2_2_minus") and starts with the door shut; `Knopka_2_l2` is given
// its door's player by the scene ("Dver_l2_N2", "Dver_l2_N2_minus") and keeps the
// scene's `Perekluchatel`.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Knopka_1_l2 : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Dver_N1;
  hw::Ref<hw::GameObject> Dver_N2_1;
  hw::Ref<hw::GameObject> Dver_N2_2;
  bool Perekluchatel = false;

  void on_start() override;
  void on_press() override;
  void Vkl_player();
};

class Knopka_2_l2 : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Dver_N1;
  bool Perekluchatel = false;

  void on_start() override;
  void on_press() override;
  void Vkl_player();
};
