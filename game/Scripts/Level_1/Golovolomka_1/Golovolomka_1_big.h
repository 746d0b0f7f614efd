// The intercom's keypad close-up on "GL_1_big": a three-digit display and the keys that
// write into it (G1_knopka_1 for each digit, KnX to cancel). The digits entered
// (`razryd`) and the cursor persist while the scene lives, even across a cancel. When a
// key springs back and the display holds 4, 1, 7 the door opens, the intercom is solved,
// the achievement is reported and the keypad closes for good.
//
// `cifra` holds one sprite per digit (index = digit); a display position shows a digit by
// taking on that sprite's look.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_1/Golovolomka_1.h"

class Golovolomka_1_big : public hw::Script {
 public:
  static constexpr int32_t kPositions = 3;

  std::vector<int32_t> razryd;                // the digits entered, by position
  std::vector<hw::Ref<hw::GameObject>> razr;  // the display positions
  std::vector<hw::Ref<hw::Sprite>> cifra;     // the digit sprites
  int32_t kursor_G1 = 0;                      // the next position, 0..2
  bool Dver_otkryta = false;                  // the code is right
  hw::Ref<hw::Animator> animator_dver;
  hw::Ref<hw::GameObject> Dver_;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Golovolomka_1> gol_1;

  void on_start() override;
  void on_frame() override;
  void Zaderzhka();

  // Whether the display holds the code.
  bool kod_veren() const;
};

// Shows digit `digit` of `cifra` on the display position `position`. An index outside
// the lists is logged and shows nothing: the keys and the display are scene data.
void pokazat_cifru(hw::Engine& engine, const std::vector<hw::Ref<hw::GameObject>>& razr,
                   const std::vector<hw::Ref<hw::Sprite>>& cifra, int32_t position,
                   int32_t digit);
