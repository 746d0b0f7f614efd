// The lift cabin's trigger area ("Kabina_lifta", riding with the cabin). While the player
// stands in it, the masks come on that draw the cabin walls and the doors over him, so he
// is seen inside the cabin and behind its closed doors. kab_lifta serves both floors of
// scene 4; kab_lifta_3etahz the floor of scene 5, where it leaves the masks alone while
// the devil is on his way up (his stage neither 0 nor 5).
#pragma once

#include "engine/core/script.h"

class kab_lifta : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Mask;
  hw::Ref<hw::GameObject> Mask_lev_dver;
  hw::Ref<hw::GameObject> Mask_prav_dver;
  hw::Ref<hw::GameObject> Mask_lev_dver_1;
  hw::Ref<hw::GameObject> Mask_prav_dver_1;
  bool Player_v_cabine = false;

  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

 private:
  void maski(bool on);
};

class kab_lifta_3etahz : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Mask;
  hw::Ref<hw::GameObject> Mask_lev_dver;
  hw::Ref<hw::GameObject> Mask_prav_dver;
  bool Player_v_cabine = false;

  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;

 private:
  void maski(bool on);
};
