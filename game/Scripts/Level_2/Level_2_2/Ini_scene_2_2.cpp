/*
 * Prepares the scene in two stages: the player is placed at once, while the walls follow through a
 * delayed call. Both stages read the same global spawn index, so it must keep its value until the
 * delayed call has run.
 */
#include "game/Scripts/Level_2/Level_2_2/Ini_scene_2_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kStenkaDelay = 0.3f;
constexpr int32_t kSidit_v_budke = 2;
constexpr int32_t kStoit_v_budke = 3;
}  // namespace

void Ini_scene_2_2::on_start() {
  AgScr = find_AgentScript(engine());
  invoke(&Ini_scene_2_2::Stenka_start_on, kStenkaDelay);
  if (Game_data::Gde_poyavitca == 1) {
    // The jump comes before the walk order, so that the walk begins at the entry point.
    AgScr->Player_v_tochku(Tochka_1_vhod.get());
    AgScr->Dvizh_k_tochke(Tochka_2_vhod.get());
  }
}

void Ini_scene_2_2::Stenka_start_on() {
  const int32_t spawn = Game_data::Gde_poyavitca;
  Stenka_start->set_active(true);
  if (spawn != kSidit_v_budke && spawn != kStoit_v_budke) Stenka_dver->set_active(true);
  if (spawn != kSidit_v_budke) Stenka_stol->set_active(true);
}

// clang-format off
HW_SCRIPT(Ini_scene_2_2,
    HW_FIELD(Tochka_1_vhod) HW_FIELD(Tochka_2_vhod) HW_FIELD(AgScr) HW_FIELD(Stenka_start)
    HW_FIELD(Stenka_dver) HW_FIELD(Stenka_stol) HW_METHOD(Stenka_start_on))
// clang-format on
