// A trigger area that puts the player (tag "Player") on `Tochka_teleport_1` the moment he
// steps into it; the walk that brought him there ends with it.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Teleport_1 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Tochka_teleport_1;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
