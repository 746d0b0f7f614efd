// The tutorial's pointer at the inventory, shown when the lever is picked up: 3 s later it
// hands over to the pointer at the lever socket (`rychag_ukaz`) and hides itself.
#pragma once

#include "engine/core/script.h"

class Inventar_ukaz : public hw::Script {
 public:
  hw::Ref<hw::GameObject> rychag_ukaz;

  void on_start() override;
  void ukaz();
};
