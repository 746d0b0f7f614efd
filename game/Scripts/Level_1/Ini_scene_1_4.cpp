/*
 * Gives the room its solved look when L1_Gol_3_OK is set, then brings the player in through the
 * AgentScript on the first visit or for spawn index 1. In other cases he stays where the scene put
 * him.
 */
#include "game/Scripts/Level_1/Ini_scene_1_4.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kZep_y = 4.7f;  // the bare chains once the packs are down
}  // namespace

void Ini_scene_1_4::on_start() {
  AgScr = find_AgentScript(engine());
  if (Game_data::L1_Gol_3_OK) {
    for (const auto* p : {&pachka_1, &pachka_2, &pachka_3}) (*p)->set_active(false);
    for (const auto* z : {&zep_1, &zep_2, &zep_3}) {
      // Only the height changes: a chain at (2, 1, 0) ends up at (2, 4.7, 0).
      hw::Transform& t = (*z)->transform();
      const hw::Vec3 pos = t.position();
      t.set_position(hw::Vec3(pos.x, kZep_y, pos.z));
    }
  }

  // Remembers the first visit, because the flag already holds 1 by the time the placement is
  // decided below.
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
    HW_FIELD(AgScr) HW_FIELD(Player) HW_FIELD(pachka_1) HW_FIELD(pachka_2) HW_FIELD(pachka_3)
    HW_FIELD(zep_1) HW_FIELD(zep_2) HW_FIELD(zep_3) HW_FIELD(Tochka_poyvlenia_1)
    HW_FIELD(Tochka_poyvlenia_1_2))
// clang-format on
