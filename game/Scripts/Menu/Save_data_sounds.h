// The settings file's record: the 11 fields of Game_data_sounds with their
// names, types and order. Making one takes a snapshot of Game_data_sounds;
// loading checks the whole file before any setting changes. The file is "save
// sound_levels.txt" in the data folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/nrbf.h"

class Save_data_sounds {
 public:
  // The snapshot of Game_data_sounds.
  Save_data_sounds();

  float Sound_level = 0.0f;
  float Music_level = 0.0f;
  float Light_level = 0.0f;
  bool Sound_level_off = false;
  bool Music_level_off = false;
  bool Full_Screen_off = false;
  int32_t Screen_Width_Auto = 0;
  int32_t Screen_Height_Auto = 0;
  int32_t Screen_N_dropdown = 0;
  int32_t Poslednia_scena = 0;
  int32_t Pokazanna_scena = 0;

  std::vector<uint8_t> to_bytes() const;
  // Throws hw::NrbfError for anything but a complete, well-formed
  // Save_data_sounds record.
  static Save_data_sounds from_bytes(std::span<const uint8_t> bytes, std::string_view source);
  static Save_data_sounds read_file(const std::string& path);
  void write_file(const std::string& path) const;
  void copy_to_game_data_sounds() const;

  static const hw::RecordLayout& layout();

  // ---- the settings file ----
  static std::string settings_file(const std::string& data_dir);
  // Writes a snapshot of Game_data_sounds (hw::FileError, the old file kept, on
  // failure).
  static void write_settings(const std::string& data_dir);
  // Game_data_sounds::Load_data of the settings file.
  static void read_settings(const std::string& data_dir);

 private:
  struct Blank {};
  explicit Save_data_sounds(Blank) {}
};
