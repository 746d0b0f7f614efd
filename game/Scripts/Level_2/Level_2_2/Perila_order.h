// The railing along the front of the landing in scene 8: drawn in front of the player
// while he stands higher than it (on the landing, behind the railing) and behind him
// while he is lower (on the floor in front of it). The player's sprites draw at 9 and 10.
#pragma once

#include <cstdint>

#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Perila_order : public hw::Script {
 public:
  static constexpr int32_t kPered_igrokom = 11;
  static constexpr int32_t kZa_igrokom = -1;

  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Perila;
  hw::Ref<hw::Sprite> myRenderer;

  void on_start() override;
  void on_frame() override;
};
