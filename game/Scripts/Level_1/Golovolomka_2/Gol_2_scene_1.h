// The machine's shuttle in the first room of level 1, on the scene object "Golovolomka_2".
// The shuttle `sigara` swings left and right about the x it has in the scene, `X_ogran`
// to each side, at the machine's current `speed` (which the lever ramps between 0 and 1);
// `uroven` lowers it. Both come from the console's settings `L1_Gol_2_X` and `L1_Gol_2_Y`
// as they were when the scene loaded. With the widest swing at the highest position the
// shuttle reaches the monitor's trigger area and smashes it (Monitor_triger); from then on
// it stands still, and on later loads it stands at x -3.2.
//
// On the first arrival in the level the shuttle waits 1 s (`propusk`) before it moves.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/script.h"

class Gol_2_scene_1 : public hw::Script {
 public:
  float speed = 0.0f;  // units per second, written by the lever
  int32_t K = 1;       // +1 to the right, -1 to the left
  float X_ogran = 0.0f;
  float XL_ogran = 0.0f;
  float XP_ogran = 0.0f;
  float uroven = 0.0f;
  hw::Ref<hw::GameObject> sigara;  // tagged "Predmet_1" for the monitor
  hw::Ref<hw::GameObject> pachka_1;
  hw::Ref<hw::GameObject> pachka_2;
  hw::Ref<hw::GameObject> pachka_3;
  hw::Ref<hw::GameObject> treshina;
  hw::Ref<hw::GameObject> iskry;
  hw::Ref<hw::Animator> monitor;
  hw::Ref<hw::GameObject> Zvuk_lampa;
  bool propusk = false;

  void on_start() override;
  void on_frame() override;

  void Propusk();
};
