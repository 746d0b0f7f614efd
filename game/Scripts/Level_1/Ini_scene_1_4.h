// The initialiser of the level's fourth scene (build index 6): the first visit and spawn
// index 1 are both the passage from scene 5.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_1_4 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1_2;

  void on_start() override;
};
