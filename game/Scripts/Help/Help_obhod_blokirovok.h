// Puts the scene's hint button ("Help") into its vehicle mode at start: in the labyrinth
// the player sits locked in the vehicle the whole time, and the button must still work.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Help/Help.h"

class Help_obhod_blokirovok : public hw::Script {
 public:
  hw::Ref<Help> help_;

  void on_start() override;
};
