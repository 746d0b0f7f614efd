// The initialiser of level 2's third scene (build index 9). The player is not placed: he
// stands where the scene (or the crane that brought him) puts him. Once the level is
// finished (`L2_Gol_6_OK`) it switches on the ending object `Scenatii_end`, whose
// animation, when the car has left, switches on the script that loads level 3; the call
// "End_level_2" 5 s later does nothing.
#pragma once

#include "engine/core/script.h"

class Ini_scene_2_3 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Scenatii_end;

  void on_start() override;
  void End_level_2();
};
