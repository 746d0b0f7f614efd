#include "game/Scripts/Level_1/Ini_scene_1_4.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Ini_scene_1_4::on_start() {
  AgScr = find_AgentScript(engine());

  bool pervyi = false;
  if (Game_data::L1_pervyi_zapusk_1_4 == 0) {
    Game_data::L1_pervyi_zapusk_1_4 = 1;
    pervyi = true;
  }
  if (pervyi || Game_data::Gde_poyavitca == 1) {
    AgScr->Player_v_tochku(Tochka_poyvlenia_1.get());
    AgScr->Dvizh_k_tochke(Tochka_poyvlenia_1_2.get());
  }
}

// clang-format off
HW_SCRIPT(Ini_scene_1_4,
    HW_FIELD(AgScr) HW_FIELD(Player) HW_FIELD(Tochka_poyvlenia_1) HW_FIELD(Tochka_poyvlenia_1_2))
// clang-format on
