// The initialiser of the level's fourth scene (build index 6): the first visit and spawn
// index 1 are both the passage from scene 5. Once the chain puzzle is solved the room has
// no packs, and its bare chains hang high, at y 4.7.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Ini_scene_1_4 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> pachka_1;
  hw::Ref<hw::GameObject> pachka_2;
  hw::Ref<hw::GameObject> pachka_3;
  hw::Ref<hw::GameObject> zep_1;
  hw::Ref<hw::GameObject> zep_2;
  hw::Ref<hw::GameObject> zep_3;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1;
  hw::Ref<hw::GameObject> Tochka_poyvlenia_1_2;

  void on_start() override;
};
