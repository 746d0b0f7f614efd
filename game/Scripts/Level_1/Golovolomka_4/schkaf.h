// The cabinet's inside in scene 5: a trigger area. While the player stands in it, the
// mask `Mask_` draws the cabinet's frame over him, and, when both are set, the masks of
// the closed doors too (children of the closed doors, so they show only while the doors
// are shut). The devil (Chert_1) counts the player as hidden while `Mask_` and both
// closed doors are on.
#pragma once

#include "engine/core/script.h"

class schkaf : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Mask_;
  hw::Ref<hw::GameObject> Dveri_0_mask;  // optional
  hw::Ref<hw::GameObject> Dveri_1_mask;

  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

 private:
  void maski(bool on);
};
