/*
 * Resets the music position and spawn index before requesting the load, for level 3 to read.
 */
#include "game/Scripts/Level_2/Level_2_3/Load_scene_10.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Load_scene_10::on_start() {
  Game_data::Fon_music_time = 0.0f;
  Game_data::Gde_poyavitca = 0;
  engine().load_scene(Scenes::kLevel3);
}

HW_SCRIPT(Load_scene_10)
