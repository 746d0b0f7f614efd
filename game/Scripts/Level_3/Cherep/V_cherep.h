// The trigger across the skull's mouth: the player (tag "Player") leaving it on its inner
// side (his x less than the trigger's) walks into the skull (Cherep::Vhod_v_cherep).
#pragma once

#include "engine/core/script.h"

class Cherep;

class V_cherep : public hw::Script {
 public:
  hw::Ref<Cherep> cherep;

  void on_start() override;
  void on_contact_exit(hw::GameObject& other) override;
};
