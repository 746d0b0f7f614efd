#include "game/Scripts/Level_1/Ini_scene_1_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Tochki.h"
#include "game/Scripts/Menu/Game_data.h"

void Ini_scene_1_3::on_start() {
  AgScr = find_AgentScript(engine());

  if (Game_data::L1_pervyi_zapusk_1_3 == 0) {
    Game_data::L1_pervyi_zapusk_1_3 = 1;
    pribytie_liftom();
  } else if (Game_data::L1_pervyi_zapusk_1_3 == 1) {
    if (Game_data::Gde_poyavitca == 1) {
      pribytie_liftom();
    } else if (Game_data::Gde_poyavitca == 2) {
      Player_v_tochku(*Player, *Tochka_poyvlenia_2);
      Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_2_2);
    }
  }
}

// In the cabin, doors closing behind him.
void Ini_scene_1_3::pribytie_liftom() {
  Player_v_tochku(*Player, *Tochka_poyvlenia_1);
  myFx->play_one_shot(Zvuk);
  animator->play("etahz_3_zakr");
}

// clang-format off
HW_SCRIPT(Ini_scene_1_3,
    HW_FIELD(AgScr) HW_FIELD(Player) HW_FIELD(animator) HW_FIELD(Tochka_poyvlenia_1)
    HW_FIELD(Tochka_poyvlenia_1_2) HW_FIELD(Tochka_poyvlenia_2) HW_FIELD(Tochka_poyvlenia_2_2)
    HW_FIELD(myFx) HW_FIELD(Zvuk))
// clang-format on
