// The loudspeaker box of level 3, beside "Dinamic" (the loudspeaker). A tap within 2 while
// the player is free and the lamp frame is not yet solved freezes the player and opens the
// close-up of the lamp frame (a copy of `Gol_level_3_1_3_big` at `tochka`). Once the frame
// is solved (L3_Gol_3_OK) the loudspeaker shows its full power on every scene start and the
// box no longer opens.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Gol_L3_1_3_start : public hw::Script {
 public:
  static constexpr float kOwnReach = 2.0f;

  hw::Ref<AgentScript> AgScr;
  hw::TemplateRef Gol_level_3_1_3_big;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<hw::Animator> anim_2;  // the loudspeaker's, on "Dinamic"

  void on_start() override;
  void on_press() override;
};
