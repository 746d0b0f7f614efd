/*
 * Clears the settings record, fills it from its file and registers its 11 static fields by
 * address. It works as Game_data does, but stays apart from it, so a new game or a loaded save
 * leaves the settings alone.
 */
#include "game/Scripts/Menu/Game_data_sounds.h"

#include "game/Scripts/Menu/Save_data_sounds.h"

void Game_data_sounds::reset() {
  Sound_level = 0.0f;
  Music_level = 0.0f;
  // Zero stands for a level never set; Menu::on_start counts it as 1 and so avoids dividing by
  // zero.
  Light_level = 0.0f;
  Sound_level_off = false;
  Music_level_off = false;
  Full_Screen_off = false;
  Screen_Width_Auto = 0;
  Screen_Height_Auto = 0;
  Screen_N_dropdown = 0;
  Poslednia_scena = 0;
  Pokazanna_scena = 0;
}

void Game_data_sounds::Load_data(const std::string& path) {
  // Copying begins only once read_file has returned, so an exception from it leaves the fields
  // untouched.
  Save_data_sounds::read_file(path).copy_to_game_data_sounds();
}

namespace {
// Runs during static initialisation; a new setting needs a line here, one in reset and one in the
// class.
const bool kRecordRegistered = [] {
  hw::ClassInfo info;
  info.name = "Game_data_sounds";
  info.reset = &Game_data_sounds::reset;
  info.fields.push_back(hw::make_static_field("Sound_level", &Game_data_sounds::Sound_level));
  info.fields.push_back(hw::make_static_field("Music_level", &Game_data_sounds::Music_level));
  info.fields.push_back(hw::make_static_field("Light_level", &Game_data_sounds::Light_level));
  info.fields.push_back(hw::make_static_field("Sound_level_off", &Game_data_sounds::Sound_level_off));
  info.fields.push_back(hw::make_static_field("Music_level_off", &Game_data_sounds::Music_level_off));
  info.fields.push_back(hw::make_static_field("Full_Screen_off", &Game_data_sounds::Full_Screen_off));
  info.fields.push_back(hw::make_static_field("Screen_Width_Auto", &Game_data_sounds::Screen_Width_Auto));
  info.fields.push_back(hw::make_static_field("Screen_Height_Auto", &Game_data_sounds::Screen_Height_Auto));
  info.fields.push_back(hw::make_static_field("Screen_N_dropdown", &Game_data_sounds::Screen_N_dropdown));
  info.fields.push_back(hw::make_static_field("Poslednia_scena", &Game_data_sounds::Poslednia_scena));
  info.fields.push_back(hw::make_static_field("Pokazanna_scena", &Game_data_sounds::Pokazanna_scena));
  hw::ClassRegistry::instance().add_record(std::move(info));
  return true;
}();
}  // namespace
