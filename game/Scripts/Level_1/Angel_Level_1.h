// The angel that carries the player into scene 3 on his first arrival (the flight itself
// is run by Ini_scene_1_scr): when it appears it starts its carrying animation "Load_anim"
// on its own animator.
#pragma once

#include "engine/core/script.h"

class Angel_Level_1 : public hw::Script {
 public:
  void on_start() override;
};
