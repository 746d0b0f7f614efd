// The tap on the shower of scene 5 ("kran_dush"), shown once the handle has been fitted
// (Kran_magnit). A tap within 1.8 of the player swallows the tap (0.2 s handshake) and
// acts on the water state L1_Gol_4_kran_open:
//   0, drain open     turn to -11 degrees; 0.5 s later the water runs ("Voda"); state 1
//   1, drain open     turn to 48 degrees; 0.5 s later the water stops ("Voda_vykl"); state 0
//   0, drain plugged  turn to -11 degrees; 0.5 s later the water runs and the bathroom
//                     starts to flood ("Voda_2", state "voda_2"); state 3; 2.2 s later the
//                     water leaks downstairs and the devil is called ("Zaderzhka_voda_utek")
//   3, drain plugged  the flood cannot be stopped: the tap breaks off
//                     (L1_Gol_4_kran_na_dush_slom) and is gone 0.4 s later
// Any other combination only swallows the tap.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Kran_magnit;

class Golovolomka_4 : public hw::Script {
 public:
  static constexpr float kOwnReach = 1.8f;
  static constexpr float kTapLock = 0.2f;
  static constexpr float kUgolOtkryt = -11.0f;
  static constexpr float kUgolZakryt = 48.0f;
  static constexpr float kVoda = 0.5f;
  static constexpr float kVodaUtek = 2.2f;
  static constexpr float kSlom = 0.4f;

  hw::Ref<hw::GameObject> voda_;            // falling water
  hw::Ref<hw::GameObject> voda_luzha_;      // puddle
  hw::Ref<hw::GameObject> probka_na_dush_;  // plug in the drain
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Kran_magnit> Kran_Magn_;
  hw::Ref<hw::Animator> animator;  // the water
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // tap turned
  hw::SoundRef Zvuk_2;  // tap breaks off
  hw::Ref<hw::GameObject> player;
  bool AgScr_Otkluchit_lev_kn = false;

  void on_start() override;
  void on_press() override;

  void AgScr_Otkluchit_lev_kn_false();
  void Voda();
  void Voda_vykl();
  void Voda_2();
  void Zaderzhka_voda_utek();
  void Zaderzhka_kran_sloman();

 private:
  void voda(bool on);
};
