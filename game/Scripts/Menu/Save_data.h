// The save file's record: one member per Game_data field, with the same name,
// type and order. Making one takes a snapshot of Game_data (the item-code list
// by reference); loading a file checks all of it before Game_data changes at
// all. Also the save-slot files of the persistent data folder: "save " + slot
// name + ".txt" and its screenshot "Screenshot_" + slot name + ".png"; the
// autosave is the slot "autosave".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/nrbf.h"
#include "engine/render/texture.h"

class Save_data {
 public:
  // The snapshot of Game_data.
  Save_data();

  int32_t Scene = 0;
  int32_t Gde_poyavitca = 0;
  hw::IntListRef Inventar_spisok_N;
  float Fon_music_time = 0.0f;
  int32_t L1_pervyi_zapusk = 0;
  int32_t L1_Gol_1 = 0;
  int32_t L1_Gol_2_rychag = 0;
  int32_t L1_Gol_2_X = 0;
  int32_t L1_Gol_2_Y = 0;
  bool L1_Gol_3_OK = false;
  bool L1_Gol_4_probka_vykl = false;
  bool L1_Gol_4_probka_na_dush_vkl = false;
  bool L1_Gol_4_kran_na_dush_vkl = false;
  bool L1_Gol_4_kran_na_dush_slom = false;
  int32_t L1_Gol_4_kran_open = 0;
  bool L1_Gol_4_schkaf_open = false;
  int32_t L1_Gol_4_Chert_1_etap = 0;
  bool L1_Gol_4_kran_vykl = false;
  int32_t L1_pervyi_zapusk_1_2 = 0;
  int32_t L1_pervyi_zapusk_1_3 = 0;
  int32_t L1_pervyi_zapusk_1_4 = 0;
  bool L1_knopka_1_vkl = false;
  bool L1_knopka_2_vkl = false;
  bool L1_knopka_3_vkl = false;
  bool L1_knopka_4_vkl = false;
  bool L1_Monitor_razbit = false;
  bool L1_Pers_1_prikuril = false;
  int32_t L2_pervyi_zapusk = 0;
  bool L2_Gol_1_OK = false;
  bool L2_Gol_2_OK = false;
  bool L2_Gol_3_OK = false;
  bool L2_Gol_4_OK = false;
  int32_t L2_Konteiner_v_greifere = 0;
  int32_t L2_Dvig = 0;
  int32_t L2_Kreslo = 0;
  int32_t L2_Bak = 0;
  int32_t L2_Rul = 0;
  bool L2_Gol_vesy_OK = false;
  bool L2_Gol_5_OK = false;
  bool L2_Gol_6_OK = false;
  bool L2_kluch_vykl = false;
  bool L2_kluch_v_avto = false;
  int32_t L3_pervyi_zapusk = 0;
  bool L3_Gol_1_OK = false;
  bool L3_Gol_2_OK = false;
  bool L3_Gol_3_OK = false;
  bool L3_Gol_4_OK = false;
  bool L3_perchatka_snyta = false;
  bool L3_skrutka_on = false;
  bool L3_Chert_zahvachen = false;
  bool L3_Lampa_0_vykl = false;
  bool L3_Lampa_1_vykl = false;
  int32_t L3_L_0_mesto_ustanovki = 0;
  int32_t L3_L_1_mesto_ustanovki = 0;
  int32_t L4_pervyi_zapusk = 0;
  bool L4_Gol_0_OK = false;
  bool L4_Labirint_OK = false;

  // The file's bytes (MS-NRBF, as BinaryFormatter writes this record).
  std::vector<uint8_t> to_bytes() const;
  // A record read back from a file's bytes; `source` names the file in
  // messages. Throws hw::NrbfError for anything but a complete, well-formed
  // Save_data record.
  static Save_data from_bytes(std::span<const uint8_t> bytes, std::string_view source);
  // Throws hw::FileError or hw::NrbfError; both name the path.
  static Save_data read_file(const std::string& path);
  // Replaces the file in one step (hw::FileError, the old file kept, when it
  // cannot).
  void write_file(const std::string& path) const;
  // Every member into Game_data; the list object becomes Game_data's list.
  void copy_to_game_data() const;

  static const hw::RecordLayout& layout();

  // ---- save slots ----
  static constexpr std::string_view kAutosaveSlot = "autosave";
  // A slot name becomes part of two file names, so it must be a plain name: not
  // empty, at most 200 bytes, without '/', '\\', "..", control characters, and
  // not the name that would make its file the settings file ("sound_levels").
  // Empty when it is fine, else why not.
  static std::string slot_name_problem(std::string_view slot);
  // The files of a slot; throw std::invalid_argument for a bad slot name.
  static std::string slot_file(const std::string& data_dir, std::string_view slot);
  static std::string screenshot_file(const std::string& data_dir, std::string_view slot);
  static bool slot_exists(const std::string& data_dir, std::string_view slot);
  // Writes a snapshot of Game_data (as it is now: the caller sets
  // Game_data::Scene first).
  static void save_slot(const std::string& data_dir, std::string_view slot);
  // Game_data::Load_data of the slot's file; no scene is loaded.
  static void load_slot(const std::string& data_dir, std::string_view slot);
  // Deletes the slot's save and screenshot; missing files are fine.
  static void delete_slot(const std::string& data_dir, std::string_view slot);
  // The slot's screenshot, written whole ("Screenshot_" + slot + ".png").
  static void write_screenshot(const std::string& data_dir, std::string_view slot,
                               const hw::Texture& picture);
  // The slot's screenshot decoded into a texture of the PNG's size; null when the slot has
  // none. A damaged picture, or one larger than any screen (hw::kScreenshotBound), throws
  // hw::PngError naming the file, before its pixels are allocated.
  static hw::TexturePtr read_screenshot(const std::string& data_dir, std::string_view slot);

 private:
  struct Blank {};
  explicit Save_data(Blank) {}
};
