// The initialiser of level 2's second scene (build index 8). It finds the controller,
// raises the walls 0.3 s after the start ("Stenka_start_on": `Stenka_start` always,
// `Stenka_dver` unless the player is in the crane cabin (spawn 2 or 3), `Stenka_stol`
// unless he sits in it (spawn 2)) and places the player by the spawn index: 1, down from
// scene 7 by the hydraulic lift, at `Tochka_1_vhod`, walking to `Tochka_2_vhod`. Any other
// spawn index leaves him where the scene puts him.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_2_2 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Tochka_1_vhod;
  hw::Ref<hw::GameObject> Tochka_2_vhod;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Stenka_start;
  hw::Ref<hw::GameObject> Stenka_dver;
  hw::Ref<hw::GameObject> Stenka_stol;

  void on_start() override;
  void Stenka_start_on();
};
