// The first arrival in level 3, on the object "Scenatii_start_L3" at the arrival point.
// Every start turns the player to face the middle of the screen. On the first entry only
// (L3_pervyi_zapusk 0, then 1) the player is taken 15 units off to the right, frozen and
// tap-locked while a copy of the arrival car `tochka_sc_L3` drives up under this object;
// at 1.7 s ("Player_on") he is put back beside it and freed, at 2.2 s ("Car_off") this
// object goes, car and all. Later entries show no car.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Scenatii_start_L3 : public hw::Script {
 public:
  static constexpr float kSdvig = 15.0f;
  static constexpr float kPlayer_on = 1.7f;
  static constexpr float kCar_off = 2.2f;

  hw::Ref<AgentScript> AgScr;
  hw::TemplateRef tochka_sc_L3;
  hw::Ref<hw::GameObject> car;

  void on_start() override;

  void Player_on();
  void Car_off();

 private:
  void sdvig(float dx);
};
