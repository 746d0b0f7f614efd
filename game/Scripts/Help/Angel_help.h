// The hint angel, a copy of the template "Angel_help" ("Angel_help(Clone)") that the hint
// button creates 10 above the camera. It flies down to the praying player (stage 1) and
// hovers within 2.8 of him (stage 3); a tap on it then stops the game (time scale 0) and
// opens the hint screen (`Help_L1`) over the view. When the screen closes it sets the
// stage to 4: the angel turns round, flies back up above the camera (stage 5), frees the
// player through the button's Razblock_player and removes itself. Its head always turns
// to face the player.
//
// Animation states: "Angel_help" (flying down, the default), "Angel_help_2" (hovering),
// "Angel_help_3_pusto" (flying away).
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Help;

class Angel_help : public hw::Script {
 public:
  int32_t etap = 0;
  float speed = 0.0f;
  hw::Ref<hw::GameObject> player;
  hw::Ref<hw::GameObject> golova;
  hw::Ref<hw::Animator> animator;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Help> help_;
  hw::TemplateRef Help_L1;
  hw::Ref<hw::GameObject> camera_;

  void on_start() override;
  void on_frame() override;
  void on_press() override;
};
