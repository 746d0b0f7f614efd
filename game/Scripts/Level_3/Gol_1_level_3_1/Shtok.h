// The rod of the wheel lock, inside the close-up "Gol_level_3_1_2(Clone)". Its tip meets
// the blockers on the wheels (tags "Predmet_1" to "Predmet_3") and the goal at the lamp
// ("Predmet_4"). A wheel counts as open only within 0.05° of 0°: a blocker of a wheel that
// is not open stops the rod and sends it back; the goal, reached past three open wheels,
// solves the lock. Anything else the rod touches does nothing.
#pragma once

#include "engine/core/script.h"

class Gol_level_3_1_2;

class Shtok : public hw::Script {
 public:
  static constexpr float kOtkryto = 0.05f;  // degrees off 0° that still count as open

  hw::Ref<Gol_level_3_1_2> gol_level_3;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
};

// Whether a wheel stands within Shtok::kOtkryto of 0°.
bool koleso_otkryto(const hw::GameObject* koleso);
