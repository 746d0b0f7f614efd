// The vehicle's home trigger in scene 11. When the vehicle's outline (tag "Kran") comes
// in, the vehicle snaps onto its home `nach_poz_meh` and stands, the red square goes, the
// seated player is put back on the seat and his path agent on again, so that a press on
// the vehicle now lets him climb out. Home is where the vehicle stands at scene start,
// or the fixed (0, 2.74) when it starts at the labyrinth's return point.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Mehanizm;

class Start_mehanizm : public hw::Script {
 public:
  hw::Ref<Mehanizm> mehanizm_script;
  hw::Ref<AgentScript> AgScr;
  hw::Vec3 nach_poz_meh;
  hw::Ref<hw::GameObject> mehanizm;
  hw::Ref<hw::GameObject> player_sidit;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};
