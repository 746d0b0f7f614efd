// The in-game menu's root script on "Menu_start". For now it carries only the pause flag
// that the player controller reads; the menu itself (pause, save and load panels,
// options) owns and sets it.
#pragma once

#include "engine/core/script.h"

class Menu_start : public hw::Script {
 public:
  // True while the in-game menu has the game paused: the player controller stands still.
  bool GameIsPaused = false;
};
