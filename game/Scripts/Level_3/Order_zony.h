// Trigger areas that put the player in front of or behind the skull and its shaft by
// setting the draw order of all his sprites (AgentScript::Order):
//   Order_za_cherep   player enters: 3 (behind the skull)
//   Order_in_off      player leaves: 17 if he left to the left of the area's x, else 1
//   Vhod_cherep_v_2   player enters: 3, leaves: 17; ignored while taps are locked (a
//                     scripted walk through the mouth sets its own order)
//   Vyhhod_iz_cherep  player enters: 17; ignored while taps are locked
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

// The controller when `other` is the player (and, with `svobodny`, his taps are not
// locked); null otherwise.
AgentScript* order_igrok(AgentScript* AgScr, const hw::GameObject& other, bool svobodny);

class Order_za_cherep : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};

class Order_in_off : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_exit(hw::GameObject& other) override;
};

class Vhod_cherep_v_2 : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};

class Vyhhod_iz_cherep : public hw::Script {
 public:
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
