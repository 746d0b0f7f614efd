// The way out of level 2: as soon as it starts (the ending's animation switches it on in
// scene 9 when the car has left), level 3 begins: music from its start, spawn index 0,
// build index 10.
#pragma once

#include "engine/core/script.h"

class Load_scene_10 : public hw::Script {
 public:
  void on_start() override;
};
