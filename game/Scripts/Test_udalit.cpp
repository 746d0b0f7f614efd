/*
 * Reads two static values of the game's records at start and logs them as text, changing neither.
 */
#include "game/Scripts/Test_udalit.h"

#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"

void Test_udalit::on_start() {
  engine().log().write(std::to_string(Game_data_sounds::Poslednia_scena));
  engine().log().write(std::to_string(Game_data::Gde_poyavitca));
}

HW_SCRIPT(Test_udalit, )
