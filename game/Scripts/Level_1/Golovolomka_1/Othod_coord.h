// A trigger area that gives the player's taps back: when he walks into it the tap lock
// (`Otkluchit_lev_kn`) is cleared.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Othod_coord : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
