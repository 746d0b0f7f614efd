// The level's entry points: trigger areas that, when the player steps in, write the spawn
// index the next scene's initialiser expects and load that scene at once. The two at the
// lift cabins (Tochka_vhoda_2_3, Tochka_vhoda_3) are armed only 1 s after the scene
// starts (`vkl`, set by "Vkl_tochka_vhoda"): a lift arrival puts the player inside them,
// and the contact of that arrival must not send him straight back.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "game/Scripts/Menu/Game_data.h"

template <int32_t kSpawn, int kScene, bool kArmedLater>
class Tochka_vhoda : public hw::Script {
 public:
  static constexpr bool kArmedAfterStart = kArmedLater;

  bool vkl = !kArmedLater;

  void on_start() override {
    if constexpr (kArmedLater) invoke(&Tochka_vhoda::Vkl_tochka_vhoda, 1.0f);
  }

  void on_contact_enter(hw::GameObject& other) override {
    if (!vkl || !other.compare_tag("Player")) return;
    Game_data::Gde_poyavitca = kSpawn;
    engine().load_scene(kScene);
  }

  void Vkl_tochka_vhoda() { vkl = true; }
};

class Tochka_vhoda_1 : public Tochka_vhoda<1, Scenes::kLevel1Second, false> {};
class Tochka_vhoda_1_2 : public Tochka_vhoda<1, Scenes::kLevel1First, false> {};
class Tochka_vhoda_2 : public Tochka_vhoda<2, Scenes::kLevel1Second, false> {};
class Tochka_vhoda_2_2 : public Tochka_vhoda<2, Scenes::kLevel1First, false> {};
class Tochka_vhoda_2_3 : public Tochka_vhoda<1, Scenes::kLevel1Third, true> {};
class Tochka_vhoda_3 : public Tochka_vhoda<3, Scenes::kLevel1Second, true> {};
class Tochka_vhoda_3_2 : public Tochka_vhoda<1, Scenes::kLevel1Fourth, false> {};
class Tochka_vhoda_4_1 : public Tochka_vhoda<2, Scenes::kLevel1Third, false> {};
