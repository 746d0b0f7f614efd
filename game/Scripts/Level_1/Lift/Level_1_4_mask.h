// Shows `Mask` (scenery drawn over the player) exactly while the player stands at height
// 1 or more: in scene 4, the gallery's railing in front of him on the upper floor.
#pragma once

#include "engine/core/script.h"

class Level_1_4_mask : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> Mask;

  void on_frame() override;
};
