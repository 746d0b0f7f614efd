// Button 2 of the machine's console: switches on and off (`L1_knopka_2_vkl`), which opens
// a door in the third room of the level on that room's next load. Presses as button 1.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

class Gol_2_knopka_2 : public gol_2::Knopka_pulta {
 public:
  void on_start() override;
  void on_press() override;

  void Blokirovka();
  void vkl_player();
};
