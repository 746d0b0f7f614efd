// Shows each of the three height masks only while the player stands high enough: `mask_0`
// from `tochka_mask_0`'s height up (included), `mask_1` and `mask_2` strictly above
// `tochka_mask_1` and `tochka_mask_2`.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Mask_controller : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> tochka_mask_0;
  hw::Ref<hw::GameObject> tochka_mask_1;
  hw::Ref<hw::GameObject> tochka_mask_2;
  hw::Ref<hw::GameObject> mask_0;
  hw::Ref<hw::GameObject> mask_1;
  hw::Ref<hw::GameObject> mask_2;

  void on_start() override;
  void on_frame() override;
};
