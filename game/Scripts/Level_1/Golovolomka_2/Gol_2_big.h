// The machine's control panel "Korpus", hanging from the console's bar. A press while the
// bar is down and the player stands at the console enlarges it in place for the two rows
// of selectors (Gol_2_X1..Gol_2_Y3); its close button (Gol_2_exit) shrinks it again.
// While it is enlarged taps are locked and buttons 1, 2 and 4 of the console ignore
// presses (button 3 asks `Golovolomka_big` itself). At scene load the selectors show the
// settings that are in force.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

class Gol_2_knopka_1;
class Gol_2_knopka_2;
class Gol_2_knopka_3;
class Gol_2_knopka_4;

class Gol_2_big : public hw::Script {
 public:
  hw::Ref<hw::Sprite> sprite;
  std::vector<hw::Ref<hw::GameObject>> Chasti;  // the panel's parts; the first 15 re-layered
  bool Golovolomka_big = false;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Gol_2_sensor> gol_2_sen;
  hw::Ref<Gol_2_knopka_1> gol_2_kn_1;
  hw::Ref<Gol_2_knopka_2> gol_2_kn_2;
  hw::Ref<Gol_2_knopka_3> gol_2_kn_3;
  hw::Ref<Gol_2_knopka_4> gol_2_kn_4;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

  void on_start() override;
  void on_press() override;
};

namespace gol_2 {
// Sets the draw order of the first 15 parts (fewer when the panel has fewer).
void poryadok_chastei(std::vector<hw::Ref<hw::GameObject>>& Chasti, hw::Ref<hw::Sprite>& sprite,
                      int order);
// Whether the panel "Korpus" is enlarged now.
bool panel_uvelichena(hw::Engine& engine);
}  // namespace gol_2
