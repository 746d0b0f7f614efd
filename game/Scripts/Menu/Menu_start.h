// The pause owner on the scene object "Menu_start", present in every game scene. Escape
// (the back key) pauses the game and opens the in-game menu over the frozen scene; the
// same key closes it again:
//
//   open   the audio listener paused (sources that ignore the pause, such as the music and
//          the menu's own clicks, play on), time scale 0, GameIsPaused set, and `Menu_2`
//          copied from the menu template `Menu_` at the origin
//   close  the open menu writes the settings file, the listener plays again, time scale 1,
//          GameIsPaused cleared, the menu copy destroyed
//
// The menu's resume button closes it the same way (Menu::Menu_exit). The player controller
// does nothing while GameIsPaused is set. A scene without "Player" works the same.
#pragma once

#include "engine/core/object_template.h"
#include "engine/core/script.h"

class AgentScript;

class Menu_start : public hw::Script {
 public:
  hw::TemplateRef Menu_;           // the menu
  hw::Ref<hw::GameObject> Menu_2;  // the menu copy currently open
  // True while the in-game menu has the game paused: the player controller stands still.
  bool GameIsPaused = false;
  hw::Ref<AgentScript> AgScr;           // the controller of "Player", if the scene has one
  bool AgScr_Otkluchit_lev_kn = false;  // saved tap lock; nothing sets it
  bool No_player = false;               // the scene has no "Player"

  void on_start() override;
  void on_frame() override;

  // Clears the player's tap lock unless the saved value is set.
  void AgScr_Otkluchit_lev_kn_false();
};
