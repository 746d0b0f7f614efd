// A door that blocks the way with its own navigation obstacle. The obstacle is off when
// the scene starts and comes on 0.5 s later ("Zaderzhka"), once the scene has placed the
// player, so that a player put next to the door at start is not pushed off the mesh.
#pragma once

#include "engine/core/script.h"

class Dver : public hw::Script {
 public:
  void on_start() override;
  void Zaderzhka();
};
