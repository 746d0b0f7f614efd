// The three wall switches "Knopka_0".."Knopka_2" that open the vehicle's door, and the
// small wall plate beside them.
//
// A switch press (bound pointer handler Knopka) from at or right of the hint-button
// zone's x toggles that switch between its start position and its end marker. Switches 0
// and 2 on with switch 1 off is the combination: it records L4_Gol_0_OK, reports
// "ACHIEVEMENT_3_SWITCHES" and opens the door; leaving the combination closes the door
// and clears the flag again. A player seated in the vehicle cannot reach the switches:
// their short freeze would otherwise end his seated one.
//
// The small plate (Podskazka_mouse_down), pressed from within 2.5 while the player is
// free, opens the big plate (`info_big`, Podskazka_4_1_0) under `tochka` and freezes him.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_L4_1_0 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // plate
  hw::SoundRef Zvuk_2;  // switch
  hw::SoundRef Zvuk_3;  // door
  hw::Ref<hw::GameObject> tochka;
  hw::TemplateRef info_big;
  hw::Vec3 knopka_0_nach_pos;
  hw::Vec3 knopka_1_nach_pos;
  hw::Vec3 knopka_2_nach_pos;
  hw::Ref<hw::GameObject> knopka_0_konc_pos;
  hw::Ref<hw::GameObject> knopka_1_konc_pos;
  hw::Ref<hw::GameObject> knopka_2_konc_pos;
  hw::Ref<hw::GameObject> knopka_0;
  hw::Ref<hw::GameObject> knopka_1;
  hw::Ref<hw::GameObject> knopka_2;
  bool knopka_0_on = false;
  bool knopka_1_on = false;
  bool knopka_2_on = false;
  hw::Ref<hw::GameObject> podskazka;
  hw::Ref<hw::GameObject> help_off_on;
  hw::Ref<hw::GameObject> dver_otkr;
  hw::Ref<hw::GameObject> dver_zakr;

  void on_start() override;

  void Knopka(hw::GameObject* obj);
  void Podskazka_mouse_down();

 private:
  void pokazat_dver(bool otkryta);
};
