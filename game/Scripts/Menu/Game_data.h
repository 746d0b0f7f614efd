// The process-wide progress record: every flag, counter and stage of the game, the scene
// of the last save, the spawn index, the inventory's item codes and the music position.
// Nothing resets it but loading a save. The script of this name on "Menu_start" is only a
// handle through which scenes reach the record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/managed_list.h"
#include "engine/core/script.h"

// Scenes by build index; scenes are loaded by build index only.
namespace Scenes {
constexpr int kStartScreen = 0;
constexpr int kIntroduction = 1;
constexpr int kTutorial = 2;
constexpr int kLevel1First = 3;
constexpr int kLevel1Second = 4;
constexpr int kLevel1Third = 5;
constexpr int kLevel1Fourth = 6;
constexpr int kLevel2First = 7;
constexpr int kLevel2Second = 8;
constexpr int kLevel2Third = 9;
constexpr int kLevel3 = 10;
constexpr int kLevel4First = 11;
constexpr int kLevel4Labyrinth = 12;
constexpr int kClosing = 13;
constexpr int kCount = 14;
}  // namespace Scenes

class Game_data : public hw::Script {
 public:
  // Fields in declaration order: the member order of the save record.
  static inline int32_t Scene = 0;
  static inline int32_t Gde_poyavitca = 0;
  static inline std::shared_ptr<hw::ManagedIntList> Inventar_spisok_N;
  static inline float Fon_music_time = 0.0f;
  static inline int32_t L1_pervyi_zapusk = 0;
  static inline int32_t L1_Gol_1 = 0;
  static inline int32_t L1_Gol_2_rychag = 0;
  static inline int32_t L1_Gol_2_X = 0;
  static inline int32_t L1_Gol_2_Y = 0;
  static inline bool L1_Gol_3_OK = false;
  static inline bool L1_Gol_4_probka_vykl = false;
  static inline bool L1_Gol_4_probka_na_dush_vkl = false;
  static inline bool L1_Gol_4_kran_na_dush_vkl = false;
  static inline bool L1_Gol_4_kran_na_dush_slom = false;
  static inline int32_t L1_Gol_4_kran_open = 0;
  static inline bool L1_Gol_4_schkaf_open = false;
  static inline int32_t L1_Gol_4_Chert_1_etap = 0;
  static inline bool L1_Gol_4_kran_vykl = false;
  static inline int32_t L1_pervyi_zapusk_1_2 = 0;
  static inline int32_t L1_pervyi_zapusk_1_3 = 0;
  static inline int32_t L1_pervyi_zapusk_1_4 = 0;
  static inline bool L1_knopka_1_vkl = false;
  static inline bool L1_knopka_2_vkl = false;
  static inline bool L1_knopka_3_vkl = false;
  static inline bool L1_knopka_4_vkl = false;
  static inline bool L1_Monitor_razbit = false;
  static inline bool L1_Pers_1_prikuril = false;
  static inline int32_t L2_pervyi_zapusk = 0;
  static inline bool L2_Gol_1_OK = false;
  static inline bool L2_Gol_2_OK = false;
  static inline bool L2_Gol_3_OK = false;
  static inline bool L2_Gol_4_OK = false;
  static inline int32_t L2_Konteiner_v_greifere = 0;
  static inline int32_t L2_Dvig = 0;
  static inline int32_t L2_Kreslo = 0;
  static inline int32_t L2_Bak = 0;
  static inline int32_t L2_Rul = 0;
  static inline bool L2_Gol_vesy_OK = false;
  static inline bool L2_Gol_5_OK = false;
  static inline bool L2_Gol_6_OK = false;
  static inline bool L2_kluch_vykl = false;
  static inline bool L2_kluch_v_avto = false;
  static inline int32_t L3_pervyi_zapusk = 0;
  static inline bool L3_Gol_1_OK = false;
  static inline bool L3_Gol_2_OK = false;
  static inline bool L3_Gol_3_OK = false;
  static inline bool L3_Gol_4_OK = false;
  static inline bool L3_perchatka_snyta = false;
  static inline bool L3_skrutka_on = false;
  static inline bool L3_Chert_zahvachen = false;
  static inline bool L3_Lampa_0_vykl = false;
  static inline bool L3_Lampa_1_vykl = false;
  static inline int32_t L3_L_0_mesto_ustanovki = 0;
  static inline int32_t L3_L_1_mesto_ustanovki = 0;
  static inline int32_t L4_pervyi_zapusk = 0;
  static inline bool L4_Gol_0_OK = false;
  static inline bool L4_Labirint_OK = false;

  // Back to the values at process start: every number 0, every flag false, no list.
  static void reset();

  // Reads the save file at `path` (a Save_data record) and copies all of its members into
  // the fields; the list is taken over as the object read from the file. The whole file is
  // checked first: when it is missing, unreadable, damaged or another record, nothing
  // changes and it throws (hw::FileError or hw::NrbfError, naming the path). Called
  // through the handle on "Menu_start" or directly; it loads no scene.
  static void Load_data(const std::string& path);
};
