// The exits of level 4: trigger areas in the pipes that only the vehicle's outline (tag
// "Kran") sets off; the player on foot never does. Each writes the spawn index the next
// scene expects and loads it at once:
//   Exit_level          scene 11 -> the labyrinth (12), spawn 0
//   Exit_level_v_4_1    scene 12 -> back to scene 11, spawn 1 (seated at the return point)
//   Exit_level_in_4_3   scene 12 -> the closing scene (13), spawn 0; it first records the
//                       last scene reached (Poslednia_scena 13) in the settings file.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "game/Scripts/Menu/Game_data.h"

template <int32_t kSpawn, int kScene>
class Vyhod_L4 : public hw::Script {
 public:
  void on_contact_enter(hw::GameObject& other) override {
    if (!other.compare_tag("Kran")) return;
    pered_vyhodom();
    Game_data::Gde_poyavitca = kSpawn;
    engine().load_scene(kScene);
  }

 protected:
  virtual void pered_vyhodom() {}
};

class Exit_level : public Vyhod_L4<0, Scenes::kLevel4Labyrinth> {};
class Exit_level_v_4_1 : public Vyhod_L4<1, Scenes::kLevel4First> {};

class Exit_level_in_4_3 : public Vyhod_L4<0, Scenes::kClosing> {
 public:
  // Poslednia_scena 13, then the settings file written as the settings store writes it.
  void Save_sounds_levels();

 protected:
  void pered_vyhodom() override { Save_sounds_levels(); }
};
