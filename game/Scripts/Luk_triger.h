// A trigger area that plays "Luk_kran" on `anim` when the player steps in and
// "Luk_kran_minus" when he steps out.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"

class Luk_triger : public hw::Script {
 public:
  hw::Ref<hw::Animator> anim;

  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};
