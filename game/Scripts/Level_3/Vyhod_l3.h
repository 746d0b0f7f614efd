// The level exit: a ride through the pipe into level 4, on the exit object "Vyhod" that the
// bed panel shows once the level is solved. Its start handler reports
// "ACHIEVEMENT_THE_HOLIDAY" 8.5 s later ("Achievement_steam").
//
// `Etap`: 0 waiting; 1 the player (tag "Player") has stepped in, the inventory strip is
// hidden; 2 riding: taps locked, path agent off, walk animation, the player stepped along
// `tochki` at `speed` (2.7) with z 0, each point reached within 0.1. At the fifth point
// he turns idle, the pipe mask shows, the speed becomes 6, the sound plays and level 4
// loads 3.5 s later ("Load_level_4": music position and spawn index 0, build index 11);
// past the last point the ride stops (3). A path of fewer than five points therefore
// ends without loading anything.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Vyhod_l3 : public hw::Script {
 public:
  static constexpr float kAchievement = 8.5f;
  static constexpr float kSpeed = 2.7f;
  static constexpr float kSpeed_truba = 6.0f;
  static constexpr float kBlizko = 0.1f;
  static constexpr int32_t kTochka_truba = 5;
  static constexpr float kZagruzka = 3.5f;

  hw::Ref<AgentScript> AgScr;
  int32_t Etap = 0;
  hw::Ref<hw::Animator> anim;
  std::vector<hw::Ref<hw::GameObject>> tochki;
  float speed = 0.0f;
  int32_t N_tochki = 0;
  hw::Ref<hw::GameObject> truba_mask;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> inventar_;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_frame() override;

  void Achievement_steam();
  void Load_level_4();
};
