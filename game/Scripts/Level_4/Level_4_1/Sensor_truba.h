// A pipe wall: a trigger area where the vehicle's outline (tag "Kran") stops. The vehicle
// and the player are knocked back `otskok` against the way they came, the vehicle stands
// (`napravlenie` 0) with its stop animations, and then the crab looks: a stop within its
// sight band (`shirina_polosy` wide) of its row or column sets it running towards this
// wall, the column winning when both hold. If it does not set off (or the scene has no
// crab), the vehicle's red square goes and directions are taken again.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Mehanizm;
class Rak;

class Sensor_truba : public hw::Script {
 public:
  hw::Ref<Mehanizm> mehanizm_script;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> rak;
  hw::Ref<Rak> rak_script;
  float otskok = 0.1f;
  float shirina_polosy = 6.0f;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;

  void Proverka_peresechenia_rak();
};
