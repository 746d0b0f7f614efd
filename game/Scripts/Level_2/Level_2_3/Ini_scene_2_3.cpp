/*
 * Starts the level's ending if the final goal is already set when the scene starts; otherwise the
 * scene is left untouched.
 */
#include "game/Scripts/Level_2/Level_2_3/Ini_scene_2_3.h"

#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kEndDelay = 5.0f;
}  // namespace

void Ini_scene_2_3::on_start() {
  if (!Game_data::L2_Gol_6_OK) return;
  Scenatii_end->set_active(true);
  invoke(&Ini_scene_2_3::End_level_2, kEndDelay);
}

void Ini_scene_2_3::End_level_2() {}

HW_SCRIPT(Ini_scene_2_3, HW_FIELD(Scenatii_end) HW_METHOD(End_level_2))
