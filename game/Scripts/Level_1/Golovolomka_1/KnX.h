// The keypad's cancel key: a press dips its label and 0.25 s later ("Vyhod") the display
// shows zeros, the cursor goes back to the first position, the player is freed and the
// close-up closes. The digits stored in the keypad stay; the next ones overwrite them
// from the first position on.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Golovolomka_1/G1_knopka_1.h"
#include "game/Scripts/Level_1/Golovolomka_1/Golovolomka_1_big.h"

class KnX : public Knopka_domofona {
 public:
  hw::Ref<hw::GameObject> Gl1;  // the close-up
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_press() override;
  void Vyhod();
};
