// The monitor beside the machine in the first room of level 1, and its trigger area. When
// the machine's shuttle (tag "Predmet_1") swings into it, the monitor bursts: crack,
// sparks, a bang and a short circuit for 4 s, a dead screen and a flickering lamp. The
// machine counts as stopped from then on, its lever is gone, and the taps that the lever
// kept locked for the winning run are released.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Monitor_triger : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Treschina;
  hw::Ref<hw::GameObject> Iskry;
  hw::Ref<hw::GameObject> Zvuk_kz;
  hw::Ref<hw::GameObject> Zvuk_lampa;
  hw::Ref<hw::GameObject> hlopok;
  hw::Ref<hw::GameObject> rychag;  // the lever
  hw::Ref<hw::Animator> animator;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;

  void zvuk_kz_off();
};
