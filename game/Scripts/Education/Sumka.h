// The tutorial's bag. The inventory is hidden until the bag is taken: 8 s after the scene
// starts the bag flies in to `Tochka_sumka`, lands (its pointer `ukaz` appears), and a tap
// within 1.9 takes it: the inventory appears, the pointer moves on to the lever, and the
// bag vanishes 0.25 s later. The inventory is emptied when the scene starts (a new game
// starts with nothing even if an earlier game of this run left items), never later, so
// no item of the tutorial can be lost to it.
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Inventar.h"

class Sumka : public hw::Script {
 public:
  static constexpr float kSpeed = 7.0f;
  static constexpr float kArrived = 0.2f;

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // taken
  hw::SoundRef Zvuk_2;  // landed
  bool blok = false;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> player;
  float Zaderzhka_blokirovki = 0.0f;
  bool AgScr_Otkluchit_lev_kn = false;
  hw::Ref<hw::GameObject> inventar;     // the inventory object
  hw::Ref<hw::GameObject> rychag_ukaz;  // the pointer at the lever
  hw::Ref<hw::GameObject> ukaz;         // the pointer at the bag
  int32_t etap = 0;                     // 0 waiting, 1 flying in, 2 landed
  hw::Ref<hw::GameObject> Tochka_sumka;
  hw::Ref<Inventar> inventar_script;

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void zaderzhka_0();
  void zaderzhka();
  void Blokirovka();
  void AgScr_Otkluchit_lev_kn_false();
};
