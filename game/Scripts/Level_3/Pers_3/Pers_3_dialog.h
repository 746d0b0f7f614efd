// The speech bubble of the bouncing character. Pers_3_dialog is a trigger area beside the
// bed: the player (tag "Player") stepping in puts a copy of the bubble `info_3` here, at
// the scene root, and no other bubble comes for 2.5 s ("Block_off"). The bubble's own
// Pers_3_dialog1 removes it 1.5 s after it appears ("Destroy_game_obj").
#pragma once

#include "engine/core/script.h"

class Pers_3_dialog : public hw::Script {
 public:
  static constexpr float kBlock = 2.5f;

  hw::TemplateRef info_3;
  bool block = false;

  void on_contact_enter(hw::GameObject& other) override;

  void Block_off();
};

class Pers_3_dialog1 : public hw::Script {
 public:
  static constexpr float kZhizn = 1.5f;

  void on_start() override;

  void Destroy_game_obj();
};
