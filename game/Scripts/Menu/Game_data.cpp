/*
 * Clears the progress record, fills it from a save file and describes it to the class registry.
 * The values are static, so reset and Load_data work on the one copy that the whole process
 * shares. The registry entry is made during static initialisation and holds the address of each
 * field and of reset, so whoever uses the registry reaches the same storage. Declaration, reset
 * and registration each list the same 57 fields in the same order, and a new field has to be added
 * to all three.
 */
#include "game/Scripts/Menu/Game_data.h"

#include "game/Scripts/Menu/Save_data.h"

// Assigns every field by hand; nothing here derives the list from the class. A field left out
// would compile and carry its value from the previous game into a new one, since start_new_game
// relies on this method alone to clear the record.
void Game_data::reset() {
  // Index 0 is the start screen. start_new_game does not read it back but names the introduction
  // itself.
  Scene = 0;
  Gde_poyavitca = 0;
  // Gives up this record's share of the list; another holder of the pointer keeps the list alive.
  // The result is no list rather than an empty one, so code that reads the inventory after a reset
  // has to expect null.
  Inventar_spisok_N = nullptr;
  // The next music starts from the beginning of its clip. start_new_game requests a scene right
  // after the reset, and Fon_music's routine stores no position while a scene is requested, so the
  // zero is not overwritten.
  Fon_music_time = 0.0f;
  L1_pervyi_zapusk = 0;
  L1_Gol_1 = 0;
  L1_Gol_2_rychag = 0;
  L1_Gol_2_X = 0;
  L1_Gol_2_Y = 0;
  L1_Gol_3_OK = false;
  L1_Gol_4_probka_vykl = false;
  L1_Gol_4_probka_na_dush_vkl = false;
  L1_Gol_4_kran_na_dush_vkl = false;
  L1_Gol_4_kran_na_dush_slom = false;
  L1_Gol_4_kran_open = 0;
  L1_Gol_4_schkaf_open = false;
  L1_Gol_4_Chert_1_etap = 0;
  L1_Gol_4_kran_vykl = false;
  L1_pervyi_zapusk_1_2 = 0;
  L1_pervyi_zapusk_1_3 = 0;
  L1_pervyi_zapusk_1_4 = 0;
  L1_knopka_1_vkl = false;
  L1_knopka_2_vkl = false;
  L1_knopka_3_vkl = false;
  L1_knopka_4_vkl = false;
  L1_Monitor_razbit = false;
  L1_Pers_1_prikuril = false;
  L2_pervyi_zapusk = 0;
  L2_Gol_1_OK = false;
  L2_Gol_2_OK = false;
  L2_Gol_3_OK = false;
  L2_Gol_4_OK = false;
  L2_Konteiner_v_greifere = 0;
  L2_Dvig = 0;
  L2_Kreslo = 0;
  L2_Bak = 0;
  L2_Rul = 0;
  L2_Gol_vesy_OK = false;
  L2_Gol_5_OK = false;
  L2_Gol_6_OK = false;
  L2_kluch_vykl = false;
  L2_kluch_v_avto = false;
  L3_pervyi_zapusk = 0;
  L3_Gol_1_OK = false;
  L3_Gol_2_OK = false;
  L3_Gol_3_OK = false;
  L3_Gol_4_OK = false;
  L3_perchatka_snyta = false;
  L3_skrutka_on = false;
  L3_Chert_zahvachen = false;
  L3_Lampa_0_vykl = false;
  L3_Lampa_1_vykl = false;
  L3_L_0_mesto_ustanovki = 0;
  L3_L_1_mesto_ustanovki = 0;
  L4_pervyi_zapusk = 0;
  L4_Gol_0_OK = false;
  L4_Labirint_OK = false;
}

// The field list is empty because an instance holds no values of its own: the fields are static
// and are registered as a record below.
HW_SCRIPT(Game_data, )

void Game_data::Load_data(const std::string& path) { Save_data::read_file(path).copy_to_game_data(); }

namespace {
// The lambda is called on the spot, and the constant exists only to have that call made during
// static initialisation. No other code needs to call it, and it runs once per process.
const bool kRecordRegistered = [] {
  hw::ClassInfo info;
  info.name = "Game_data";
  // Only the address is stored; registering the record clears nothing.
  info.reset = &Game_data::reset;
  // The address of a static member is an ordinary pointer that stays valid for the whole run, so
  // later changes to the field show through it. The compiler does not compare the text with the
  // member: a name paired with the wrong field of any accepted type still builds.
  info.fields.push_back(hw::make_static_field("Scene", &Game_data::Scene));
  info.fields.push_back(hw::make_static_field("Gde_poyavitca", &Game_data::Gde_poyavitca));
  // Points to the shared pointer, not to the list it holds, so the entry stays right when a reset
  // or a load replaces the list.
  info.fields.push_back(hw::make_static_field("Inventar_spisok_N", &Game_data::Inventar_spisok_N));
  info.fields.push_back(hw::make_static_field("Fon_music_time", &Game_data::Fon_music_time));
  info.fields.push_back(hw::make_static_field("L1_pervyi_zapusk", &Game_data::L1_pervyi_zapusk));
  info.fields.push_back(hw::make_static_field("L1_Gol_1", &Game_data::L1_Gol_1));
  info.fields.push_back(hw::make_static_field("L1_Gol_2_rychag", &Game_data::L1_Gol_2_rychag));
  info.fields.push_back(hw::make_static_field("L1_Gol_2_X", &Game_data::L1_Gol_2_X));
  info.fields.push_back(hw::make_static_field("L1_Gol_2_Y", &Game_data::L1_Gol_2_Y));
  info.fields.push_back(hw::make_static_field("L1_Gol_3_OK", &Game_data::L1_Gol_3_OK));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_probka_vykl", &Game_data::L1_Gol_4_probka_vykl));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_probka_na_dush_vkl", &Game_data::L1_Gol_4_probka_na_dush_vkl));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_kran_na_dush_vkl", &Game_data::L1_Gol_4_kran_na_dush_vkl));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_kran_na_dush_slom", &Game_data::L1_Gol_4_kran_na_dush_slom));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_kran_open", &Game_data::L1_Gol_4_kran_open));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_schkaf_open", &Game_data::L1_Gol_4_schkaf_open));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_Chert_1_etap", &Game_data::L1_Gol_4_Chert_1_etap));
  info.fields.push_back(hw::make_static_field("L1_Gol_4_kran_vykl", &Game_data::L1_Gol_4_kran_vykl));
  info.fields.push_back(hw::make_static_field("L1_pervyi_zapusk_1_2", &Game_data::L1_pervyi_zapusk_1_2));
  info.fields.push_back(hw::make_static_field("L1_pervyi_zapusk_1_3", &Game_data::L1_pervyi_zapusk_1_3));
  info.fields.push_back(hw::make_static_field("L1_pervyi_zapusk_1_4", &Game_data::L1_pervyi_zapusk_1_4));
  info.fields.push_back(hw::make_static_field("L1_knopka_1_vkl", &Game_data::L1_knopka_1_vkl));
  info.fields.push_back(hw::make_static_field("L1_knopka_2_vkl", &Game_data::L1_knopka_2_vkl));
  info.fields.push_back(hw::make_static_field("L1_knopka_3_vkl", &Game_data::L1_knopka_3_vkl));
  info.fields.push_back(hw::make_static_field("L1_knopka_4_vkl", &Game_data::L1_knopka_4_vkl));
  info.fields.push_back(hw::make_static_field("L1_Monitor_razbit", &Game_data::L1_Monitor_razbit));
  info.fields.push_back(hw::make_static_field("L1_Pers_1_prikuril", &Game_data::L1_Pers_1_prikuril));
  info.fields.push_back(hw::make_static_field("L2_pervyi_zapusk", &Game_data::L2_pervyi_zapusk));
  info.fields.push_back(hw::make_static_field("L2_Gol_1_OK", &Game_data::L2_Gol_1_OK));
  info.fields.push_back(hw::make_static_field("L2_Gol_2_OK", &Game_data::L2_Gol_2_OK));
  info.fields.push_back(hw::make_static_field("L2_Gol_3_OK", &Game_data::L2_Gol_3_OK));
  info.fields.push_back(hw::make_static_field("L2_Gol_4_OK", &Game_data::L2_Gol_4_OK));
  info.fields.push_back(hw::make_static_field("L2_Konteiner_v_greifere", &Game_data::L2_Konteiner_v_greifere));
  info.fields.push_back(hw::make_static_field("L2_Dvig", &Game_data::L2_Dvig));
  info.fields.push_back(hw::make_static_field("L2_Kreslo", &Game_data::L2_Kreslo));
  info.fields.push_back(hw::make_static_field("L2_Bak", &Game_data::L2_Bak));
  info.fields.push_back(hw::make_static_field("L2_Rul", &Game_data::L2_Rul));
  info.fields.push_back(hw::make_static_field("L2_Gol_vesy_OK", &Game_data::L2_Gol_vesy_OK));
  info.fields.push_back(hw::make_static_field("L2_Gol_5_OK", &Game_data::L2_Gol_5_OK));
  info.fields.push_back(hw::make_static_field("L2_Gol_6_OK", &Game_data::L2_Gol_6_OK));
  info.fields.push_back(hw::make_static_field("L2_kluch_vykl", &Game_data::L2_kluch_vykl));
  info.fields.push_back(hw::make_static_field("L2_kluch_v_avto", &Game_data::L2_kluch_v_avto));
  info.fields.push_back(hw::make_static_field("L3_pervyi_zapusk", &Game_data::L3_pervyi_zapusk));
  info.fields.push_back(hw::make_static_field("L3_Gol_1_OK", &Game_data::L3_Gol_1_OK));
  info.fields.push_back(hw::make_static_field("L3_Gol_2_OK", &Game_data::L3_Gol_2_OK));
  info.fields.push_back(hw::make_static_field("L3_Gol_3_OK", &Game_data::L3_Gol_3_OK));
  info.fields.push_back(hw::make_static_field("L3_Gol_4_OK", &Game_data::L3_Gol_4_OK));
  info.fields.push_back(hw::make_static_field("L3_perchatka_snyta", &Game_data::L3_perchatka_snyta));
  info.fields.push_back(hw::make_static_field("L3_skrutka_on", &Game_data::L3_skrutka_on));
  info.fields.push_back(hw::make_static_field("L3_Chert_zahvachen", &Game_data::L3_Chert_zahvachen));
  info.fields.push_back(hw::make_static_field("L3_Lampa_0_vykl", &Game_data::L3_Lampa_0_vykl));
  info.fields.push_back(hw::make_static_field("L3_Lampa_1_vykl", &Game_data::L3_Lampa_1_vykl));
  info.fields.push_back(hw::make_static_field("L3_L_0_mesto_ustanovki", &Game_data::L3_L_0_mesto_ustanovki));
  info.fields.push_back(hw::make_static_field("L3_L_1_mesto_ustanovki", &Game_data::L3_L_1_mesto_ustanovki));
  info.fields.push_back(hw::make_static_field("L4_pervyi_zapusk", &Game_data::L4_pervyi_zapusk));
  info.fields.push_back(hw::make_static_field("L4_Gol_0_OK", &Game_data::L4_Gol_0_OK));
  info.fields.push_back(hw::make_static_field("L4_Labirint_OK", &Game_data::L4_Labirint_OK));
  // Has to follow the last push_back, because info is moved into the call and must not be used for
  // its contents afterwards.
  hw::ClassRegistry::instance().add_record(std::move(info));
  // The value carries no information; the constant needs something to be initialised with.
  return true;
}();
}  // namespace
