// Button 3 of the machine's console: lowers and raises the bar that carries the control
// panel (`L1_knopka_3_vkl`), but only while the machine stands still. With the machine
// running it shows the caution sign for 4 s instead, and ignores presses meanwhile; the
// bar stays where it is. `pult_vnizu` tells that the bar is down: the bar's animations
// set it ("Schtanga_vniz" at its end, "Schtanga_vverh" at its start), the code only at
// scene load. Presses count only at the console and never while the panel is enlarged.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_big.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

class Gol_2_knopka_3 : public gol_2::Knopka_pulta {
 public:
  hw::SoundRef Zvuk_2;                  // warning
  hw::SoundRef Zvuk_3;                  // bar motor
  hw::Ref<hw::GameObject> osotrozhno_;  // the caution sign
  bool blok_knopki_ostorozhno = false;
  bool pult_vnizu = false;
  hw::Ref<Gol_2_big> gol_2_big_;
  int32_t Gol_2_rychag = 0;

  void on_start() override;
  void on_press() override;

  void Osotrozhno_off();
  void vkl_player();
};
