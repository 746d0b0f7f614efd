// The hint screen: a device opened over the view by the hint angel, with a picture screen
// and up, down and exit buttons. It pages through `kadry`, the hint pictures of all
// levels, within the current level's range (by the scene's build index: level 1 pictures
// 0 to 8, level 2 9 to 20, level 3 21 to 32, level 4 33 to 37, or to 38 on the second
// device; any other scene 0 only). The screen keeps the template's picture until the
// first page turn, so a device template shows its level's first picture itself. Exit sets
// the time scale back to 1, sends the angel ("Angel_help(Clone)") away (stage 4) and
// removes the device.
//
// Korpus_help: the screen is a UI image; the buttons' down events call Button_Up_down,
// Button_Down_down and Button_Exit_down, and exit removes the device 0.1 s later
// ("Zaderzhka").
// Korpus_help_v_2: the screen is a sprite; each button binds down and up with the button
// as argument: down clicks and shows the pressed picture, up shows the released picture
// and then pages, or closes the device at once. The device's body takes every other tap,
// so nothing behind it reacts while the game stands still.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/Scripts/Help/Angel_help.h"
#include "game/Scripts/Obshchie_polya.h"

// The first and last hint picture of the level of build index `build_index`.
struct Kadry_urovnya {
  int32_t nach = 0;
  int32_t konch = 0;
};
Kadry_urovnya kadry_urovnya(int build_index, bool v_2);

// What both devices share: the pictures and the page, the sounds, the angel; the start
// and the page turn.
class Korpus_help_osnova : public hw::Script {
 public:
  std::vector<hw::Ref<hw::Sprite>> kadry;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  int32_t Activ_ekran = 0;
  hw::Ref<Angel_help> angel_help;
  int32_t Nach_kadr = 0;
  int32_t Konch_kadr = 0;

 protected:
  // Start: the opening sound, the angel, and the level's range with its first page.
  void nachalo(bool v_2);
  // One page back (-1) or on (+1); false, and the page kept, at that end of the range.
  bool listat(int32_t shag);
  // The hint picture of the page, or null (logged) when the device holds no such picture.
  const hw::Sprite* kadr();
};

class Korpus_help : public Korpus_help_osnova {
 public:
  hw::Ref<hw::Image> kadr_ekran;

  void on_start() override;

  void Button_Up_down();
  void Button_Down_down();
  void Button_Exit_down();
  void Zaderzhka();

 private:
  void pokazat();
};

class Korpus_help_v_2 : public Korpus_help_osnova {
 public:
  hw::Ref<hw::Sprite> kadr_ekran;
  hw::Ref<hw::Sprite> Sr_vverh_down;
  hw::Ref<hw::Sprite> Sr_vverh_up;
  hw::Ref<hw::Sprite> Sr_exit_down;
  hw::Ref<hw::Sprite> Sr_exit_up;
  hw::Ref<hw::Sprite> Sr_down_down;
  hw::Ref<hw::Sprite> Sr_down_up;

  void on_start() override;
  void on_press() override {}  // the body swallows taps that miss the buttons

  void Button_Up_down(hw::GameObject* knopka);
  void Button_Up_up(hw::GameObject* knopka);
  void Button_Down_down(hw::GameObject* knopka);
  void Button_Down_up(hw::GameObject* knopka);
  void Button_Exit_down(hw::GameObject* knopka);
  void Button_Exit_up(hw::GameObject* knopka);

 private:
  void pokazat();
};

// The base's fields, for each device's registration. The screen, `kadr_ekran`, is each
// device's own: a UI image on the first, a sprite on the second.
// clang-format off
#define KORPUS_HELP_POLYA                                                            \
  HW_BASE_FIELD(kadry) HW_BASE_FIELD(myFx) HW_BASE_FIELD(Zvuk) HW_BASE_FIELD(Zvuk_2) \
  HW_BASE_FIELD(Activ_ekran) HW_BASE_FIELD(angel_help) HW_BASE_FIELD(Nach_kadr)      \
  HW_BASE_FIELD(Konch_kadr)
// clang-format on
