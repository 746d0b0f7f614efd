// Button 4 of the machine's console: switches the console's lamp on and off
// (`L1_knopka_4_vkl`): on, the shadow `Ten_` goes and the light `Svet_l` comes. Presses as
// button 1.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

class Gol_2_knopka_4 : public gol_2::Knopka_pulta {
 public:
  hw::Ref<hw::GameObject> Ten_;
  hw::Ref<hw::GameObject> Svet_l;

  void on_start() override;
  void on_press() override;

  void Blokirovka();
  void vkl_player();
};
