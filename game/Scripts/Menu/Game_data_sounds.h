// The process-wide settings record: effect and music volume, light level, mute switches,
// screen resolution and two scene markers. It lives in its own file, never in a save.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/script.h"

class Game_data_sounds : public hw::Script {
 public:
  // Fields in declaration order: the member order of the settings file.
  static inline float Sound_level = 0.0f;
  static inline float Music_level = 0.0f;
  static inline float Light_level = 0.0f;
  static inline bool Sound_level_off = false;
  static inline bool Music_level_off = false;
  static inline bool Full_Screen_off = false;
  static inline int32_t Screen_Width_Auto = 0;
  static inline int32_t Screen_Height_Auto = 0;
  static inline int32_t Screen_N_dropdown = 0;
  static inline int32_t Poslednia_scena = 0;
  static inline int32_t Pokazanna_scena = 0;

  static void reset();

  // Reads the settings file at `path` (a Save_data_sounds record) and copies all of its
  // members into the fields. As Game_data::Load_data: on any failure nothing changes and
  // it throws.
  static void Load_data(const std::string& path);
};
