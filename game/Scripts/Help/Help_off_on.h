// The hint button's zone in level 4's first scene: a trigger area across the floor. The
// button shows on the side where the player arrives and hides on the side of the wall
// switches: when the player comes in it shows if he is at or right of the zone's x; when
// anything leaves it shows if he is at or left of it. The same x is the switches' limit.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Help_off_on : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Help;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};
