// The cabinet's doors in scene 5, where the plug lies and where the player can hide from
// the devil. A tap within 1.8 of the player, outside the 0.5 s re-tap lock, swallows the
// tap and opens or shuts both doors (L1_Gol_4_schkaf_open): the open-door pictures follow
// the new state, the closed ones its opposite. Until the plug has been taken
// (L1_Gol_4_probka_vykl) it shows exactly while the doors are open.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Dver_schkaf : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.8f;
  static constexpr float kTapLock = 0.2f;
  static constexpr float kBlokirovka = 0.5f;

  hw::Ref<hw::GameObject> Dveri_0;  // closed doors
  hw::Ref<hw::GameObject> Dveri_1;
  hw::Ref<hw::GameObject> Dveri_otkr_0;  // open doors
  hw::Ref<hw::GameObject> Dveri_otkr_1;
  hw::Ref<hw::GameObject> Probka_;  // the plug inside
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> player;
  bool blok = false;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  bool AgScr_Otkluchit_lev_kn = false;

  void on_start() override;
  void on_press() override;

  void Blokirovka();
  void AgScr_Otkluchit_lev_kn_false();
};
