// The machine's lever in the first room of level 1. Pulled down (`vkl`) it slows the
// machine to a stop; pushed up again it speeds it back to full speed. Either way the
// machine's playback speed (its animator, `animator`) and the shuttle's `speed` ramp by
// 0.05 every 0.2 s, the first step at the press, and `L1_Gol_2_rychag` changes at the
// press already. The lever answers only while the player stands in "Rychag_sensor", and
// only once a ramp has ended; a press in the middle of one just swallows the tap.
//
// Every accepted press locks taps for 0.3 s ("vkl_player"). With the winning settings
// (X = 2, Y = 0) the lock stays on afterwards, so the player watches the shuttle until it
// smashes the monitor, which releases it; the lever itself still answers meanwhile.
// Once the monitor is smashed the lever is gone.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_scene_1.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

class Rychag : public hw::Script {
 public:
  hw::Ref<hw::GameObject> rychag;  // the handle
  bool vkl = false;                // the lever is down, the machine stopped
  hw::Ref<Gol_2_sensor_rychag> sensor;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Gol_2_scene_1> gol_2_scene_1_;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // stop
  hw::SoundRef Zvuk_2;  // start
  hw::Ref<hw::Animator> animator;  // the machine's; its playback speed is the machine speed

  void on_start() override;
  void on_press() override;

  void vkl_player();

 private:
  hw::Routine Zamedlenie();
  hw::Routine Uskorenie();
  void skorost(float s);
};
