/*
 * Sets up the scene from the Game_data flags in a single pass: doors and wall first, then the
 * devil's room, then the player's position. Two delayed methods finish the work 0.2 s later by
 * switching on the remaining walls, so those appear only after the player has been placed.
 */
#include "game/Scripts/Level_1/Ini_scene_1_2.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_obstacle.h"
#include "game/Scripts/Level_1/Tochki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kWallDelay = 0.2f;
constexpr int32_t kChertVDushe = 5;
}  // namespace

void Ini_scene_1_2::on_start() {
  AgScr = find_AgentScript(engine());
  // These three are used without a null test, so the scene must set them; the devil, his door, the
  // tap and the drips are tested and may be left empty.
  prav_dver_1->set_active(true);
  lev_dver_1->set_active(true);
  stenka->set_active(true);

  // The obstacle is enabled before the stage check, which may then switch the whole door off; in
  // that order stage 5 has the last word.
  if (Dver_Chert_1 && Dver_Chert_1->active_self()) {
    if (auto* o = Dver_Chert_1->get_component<hw::NavObstacle>()) o->set_enabled(true);
  }
  if (Game_data::L1_Gol_4_Chert_1_etap == kChertVDushe) {
    if (Chert_1) Chert_1->set_active(false);
    if (Dver_Chert_1) Dver_Chert_1->set_active(false);
    if (Kaply) Kaply->set_active(true);
  }
  if (Game_data::L1_Gol_4_kran_vykl && kran) kran->set_active(false);

  // The first visit does not look at the spawn index: flag 0 with index 3 still starts at the
  // first point, while flag 1 with index 3 starts in the cabin.
  if (Game_data::L1_pervyi_zapusk_1_2 == 0) {
    Game_data::L1_pervyi_zapusk_1_2 = 1;
    Player_v_tochku(*Player, *Tochka_poyvlenia_1);
    Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_1_2);
  } else if (Game_data::L1_pervyi_zapusk_1_2 == 1) {
    switch (Game_data::Gde_poyavitca) {
      case 1:
        Player_v_tochku(*Player, *Tochka_poyvlenia_1);
        Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_1_2);
        break;
      case 2:
        animator->play("etahz_1_cabina_s");
        Player_v_tochku(*Player, *Tochka_poyvlenia_2);
        Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_2_2);
        // `stenka_2` is switched on for spawn indexes 2 and 3 only; the other arrivals leave it as
        // the scene has it.
        invoke(&Ini_scene_1_2::Zaderhzka_2_2, kWallDelay);
        break;
      case 3:
        animator->play("etahz_1_cabina_s");
        Player_v_tochku(*Player, *Tochka_poyvlenia_3);
        invoke(&Ini_scene_1_2::Zaderhzka_2_2, kWallDelay);
        myFx->play_one_shot(Zvuk);
        animator->play("etahz_2_zakr");
        break;
      default:  // the player stays where the scene put him
        break;
    }
  }
  // Outside the branches, so `stenka_dver` comes on whichever way the player arrived.
  invoke(&Ini_scene_1_2::Zaderhzka_dver, kWallDelay);
}

void Ini_scene_1_2::Zaderhzka_2_2() { stenka_2->set_active(true); }

void Ini_scene_1_2::Zaderhzka_dver() { stenka_dver->set_active(true); }

// clang-format off
HW_SCRIPT(Ini_scene_1_2,
    HW_FIELD(AgScr) HW_FIELD(Player) HW_FIELD(prav_dver_1) HW_FIELD(lev_dver_1) HW_FIELD(stenka)
    HW_FIELD(stenka_2) HW_FIELD(stenka_dver) HW_FIELD(animator) HW_FIELD(Tochka_poyvlenia_1)
    HW_FIELD(Tochka_poyvlenia_1_2) HW_FIELD(Tochka_poyvlenia_2) HW_FIELD(Tochka_poyvlenia_2_2)
    HW_FIELD(Tochka_poyvlenia_3) HW_FIELD(Tochka_poyvlenia_3_2) HW_FIELD(Chert_1)
    HW_FIELD(Dver_Chert_1) HW_FIELD(kran) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Kaply)
    HW_METHOD(Zaderhzka_2_2) HW_METHOD(Zaderhzka_dver))
// clang-format on
