// The level's two door buttons. A tap from within 1.9, while the player is not frozen,
// plays the button's and the door's sounds, freezes the player and swallows taps, opens
// the door or closes it again (`Perekluchatel`: the door is open) and frees the player by
// "Vkl_player": 0.5 s later for `Knopka_1_l2`, 1 s for `Knopka_2_l2`. Door states are
// not saved. `Knopka_1_l2` carries its door's animation player on its own object
// ("Dver_l2_2", "Dver_l2_2_minus") and starts with the door shut; `Knopka_2_l2` is given
// its door's player by the scene ("Dver_l2_N2", "Dver_l2_N2_minus") and keeps the
// scene's `Perekluchatel`.
#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Obshchie_polya.h"

// What both buttons share: their common fields, the press and the release.
class Knopka_dveri_l2 : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<hw::GameObject> player;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Dver_N1;
  bool Perekluchatel = false;

  void Vkl_player();

 protected:
  // The press: the door plays `otkr` or `zakr`, and the player is freed `osvobozhdenie`
  // seconds later. Refused while he is frozen or out of reach.
  void nazhatie(std::string_view otkr, std::string_view zakr, float osvobozhdenie);
};

class Knopka_1_l2 : public Knopka_dveri_l2 {
 public:
  hw::Ref<hw::GameObject> Dver_N2_1;
  hw::Ref<hw::GameObject> Dver_N2_2;

  void on_start() override;
  void on_press() override;
};

class Knopka_2_l2 : public Knopka_dveri_l2 {
 public:
  void on_start() override;
  void on_press() override;
};

// The base's fields, for each button's registration.
// clang-format off
#define KNOPKA_DVERI_L2_POLYA                                                         \
  HW_BASE_FIELD(myFx) HW_BASE_FIELD(Zvuk) HW_BASE_FIELD(Zvuk_2) HW_BASE_FIELD(player) \
  HW_BASE_FIELD(AgScr) HW_BASE_FIELD(anim) HW_BASE_FIELD(Dver_N1) HW_BASE_FIELD(Perekluchatel)
// clang-format on
