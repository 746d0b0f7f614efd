// The skull's tongue: pushed out by the opening jaws at floors 0 to 5, it touches the bed
// panel's button in front of that floor (collider tag "Probka") and presses it; the jaws
// then shut again ("Cherep_minus_korotkii"). One press per second at most.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"

class Gol_level_3_1_4;
class Cherep;

class Jazyk : public hw::Script {
 public:
  static constexpr float kBlokirovka = 1.0f;

  hw::Ref<hw::GameObject> cherep_1;
  hw::Ref<hw::Animator> anim;
  hw::Ref<Gol_level_3_1_4> gol_Level_3_1_4;
  hw::Ref<Cherep> cherep;
  hw::Ref<hw::GameObject> knopka_enter;
  hw::Ref<hw::GameObject> knopka_open;
  hw::Ref<hw::GameObject> knopka_1;
  hw::Ref<hw::GameObject> knopka_2;
  hw::Ref<hw::GameObject> knopka_3;
  hw::Ref<hw::GameObject> knopka_4;
  bool blokirovka = false;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;

  void Blokirovka_false();
};
