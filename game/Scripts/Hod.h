// Starts the walk animation ("Player") of an object that something else moves: whenever
// the object starts moving after standing still.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"

class Hod : public hw::Script {
 public:
  float transX = 0.0f;
  float transZ = 0.0f;  // holds y
  bool Player_idet = false;
  hw::Ref<hw::Animator> animator;

  void on_start() override;
  void on_frame() override;
};
