// The game's names the scenario driver needs, given by the game (game/main.cpp tells the
// program's harness; the game's tests give them to their own runs): the player's tag
// (`walk` waits for him to stand still), and the progress record and its field holding the
// inventory's list of item codes (`inventory ==`). A command that needs an empty one fails
// with a message.
#pragma once

#include <string>

namespace hw {

struct GameNames {
  std::string player_tag;       // "Player" in the game
  std::string progress_record;  // "Game_data"
  std::string inventory_field;  // "Inventar_spisok_N"
};

}  // namespace hw
