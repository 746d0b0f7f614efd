#include "game/Scripts/Level_4/Level_4_1/Exit_level.h"

#include <exception>
#include <string>

#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_data_sounds.h"

void Exit_level_in_4_3::Save_sounds_levels() {
  Game_data_sounds::Poslednia_scena = Scenes::kClosing;
  try {
    Save_data_sounds::write_settings(engine().data_dir());
  } catch (const std::exception& e) {
    // The player still reaches the closing scene; only the settings file stays as it was.
    engine().log().error(std::string("Exit_level_in_4_3: the settings were not written: ") +
                         e.what());
  }
}

HW_SCRIPT(Exit_level)
HW_SCRIPT(Exit_level_v_4_1)
HW_SCRIPT(Exit_level_in_4_3, HW_METHOD(Save_sounds_levels))
