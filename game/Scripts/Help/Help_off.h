// A zone where the hint button is of no use (level 2's crane cabin, where the player sits
// at the crane's controls): the button hides while the player is inside and comes back
// when he leaves.
#pragma once

#include "engine/core/script.h"

class Help_off : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Help;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};
