// The second character's small car in scene 7. Until both puzzles of the scene are
// solved it shuttles: slowly out to `Tochka_avto_2` (to `Tochka_avto_3` once wire puzzle 1
// is solved), brakes, and back fast to `Tochka_avto_1`. With both solved it drives to
// `Tochka_avto_4`, stops there (its animation frozen) and the hydraulic lift shows its
// ladder ("Gol_2_l2_ok_avto_lestnica"). A scene started with both solved shows the lift's
// finished state ("Gol_2_l2_ok_start") and the car parked; with only the hydraulic puzzle
// solved the lift stands raised ("Gol_2_l2_ok_avto") while the car shuttles on.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/script.h"

class Pers_2 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Avto_pers_2;
  hw::Ref<hw::GameObject> Tochka_avto_1;
  hw::Ref<hw::GameObject> Tochka_avto_2;
  hw::Ref<hw::GameObject> Tochka_avto_3;
  hw::Ref<hw::GameObject> Tochka_avto_4;
  float speed = 0.0f;
  float speed_2 = 0.0f;
  int32_t Etap = 0;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::Animator> anim_2;

  void on_start() override;
  void on_frame() override;

 private:
  // One move-towards step of the car; true when it is then closer than 0.2 to the point.
  bool Shag(const hw::GameObject& tochka, float v);
  void Edet();
};
