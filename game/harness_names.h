// The game's names that the test harness needs: the player's tag, the progress record and
// its inventory field for the scenario driver, and for the monkey the player controller's
// flags and what on screen explains a held tap lock. game/main.cpp gives them to the
// program's harness; the game's tests give them to their own runs.
#pragma once

#include "harness/game_names.h"
#include "harness/monkey.h"

namespace game {

inline hw::GameNames harness_names() {
  return {.player_tag = "Player",
          .progress_record = "Game_data",
          .inventory_field = "Inventar_spisok_N"};
}

inline hw::MonkeyRules monkey_rules() {
  hw::MonkeyRules r;
  r.controller = "AgentScript";
  r.tap_lock = "Otkluchit_lev_kn";
  r.freeze = "Stop_player";
  // The menu's pause, the hint angel out, the bag open.
  r.explaining_flags = {{"Menu_start", "GameIsPaused"},
                        {"Help", "Angel_vyletel"},
                        {"Molnia_begunok", "molnia_otkryta"}};
  // Close-ups are copies of the "..._big" templates.
  r.close_up_endings = {"_big(Clone)"};
  r.inventory = "Inventar";
  r.inventory_items = "Inventar_spisok";
  return r;
}

}  // namespace game
