// The initialiser of the labyrinth (build index 12): the player always starts seated in
// the vehicle (path agent off, so he cannot climb out here), and once the labyrinth has
// been crossed the lock stays out of the pipe, the map showing the way on.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Mehanizm;

class Ini_level_4_2 : public hw::Script {
 public:
  hw::Ref<Mehanizm> mehanizm_script;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> player_sidit;
  hw::Ref<hw::GameObject> zamok;
  hw::Ref<hw::GameObject> marker_zamok;
  hw::Ref<hw::GameObject> marker_strelki;
  hw::Ref<hw::GameObject> marker_kluch;

  void on_start() override;
};
