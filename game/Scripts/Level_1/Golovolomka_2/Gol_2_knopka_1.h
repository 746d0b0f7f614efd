// Button 1 of the machine's console: switches on and off, and opens and closes the door
// beside the console with it (`L1_knopka_1_vkl`). Like buttons 2 and 4 it answers only
// while the player stands at the console, swallows the tap for 0.3 s ("vkl_player"), and
// after every press ignores presses for 0.5 s ("Blokirovka"), near the console or not.
// While the panel is enlarged it ignores presses altogether.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

class Gol_2_knopka_1 : public gol_2::Knopka_pulta {
 public:
  hw::SoundRef Zvuk_2;

  void on_start() override;
  void on_press() override;

  void Blokirovka();
  void vkl_player();
};
