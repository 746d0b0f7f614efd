// The chair in front of the arm's panel (Gol_level_3_1_1). It answers a tap only once the
// wheel lock is solved (L3_Gol_2_OK), while the player is free and within 2.7: it seats
// him on `Tochka_sidit` behind the chair mask, facing left, shows the panel, and half a
// second later ("Zaderzhka") the camera starts following the arm's piston. While he sits
// the seated pose is kept playing. The panel's leave button stands him up again.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Camera_for_Player;

class Gol_L3_1_1_start : public hw::Script {
 public:
  static constexpr float kOwnReach = 2.7f;
  static constexpr float kZaderzhka = 0.5f;

  hw::Ref<AgentScript> AgScr;
  hw::Ref<Camera_for_Player> camera_For_Player;
  hw::Ref<hw::GameObject> Tochka_sidit;
  hw::Ref<hw::GameObject> Pult;
  hw::Ref<hw::GameObject> Kreslo_mask;
  hw::Ref<hw::Animator> anim;

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void Zaderzhka();
};
