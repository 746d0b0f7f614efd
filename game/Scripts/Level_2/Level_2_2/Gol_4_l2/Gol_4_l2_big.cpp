/*
 * Decides what solving this wire board leads to. Start-up finds the conveyor, devil and driver;
 * Pobeda then signals them by writing their state fields or calling them, and schedules the
 * matching exit after kVyhod.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_4_l2/Gol_4_l2_big.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Chert_2_all.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_4_l2.h"
#include "game/Scripts/Level_2/Level_2_2/Pers_2_b.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr int32_t kVoditel_uhodit = 1;
constexpr int32_t kKonveier_pusk = 1;
constexpr float kPosle_vyhoda = 0.2f;
}  // namespace

void Gol_4_l2_big::on_start() {
  AgScr = find_AgentScript(engine());
  gol_4_L2 = engine().find_component<Gol_4_l2>("Gol_4_l2");
  chert_2_All = engine().find_component<Chert_2_all>("Chert_2_all");
  pers_2_B = engine().find_component<Pers_2_b>("Pers_2");
  provoda::Start(*this);
}

// The exit is chosen along with the outcome: vyhod begins as the one that frees the player and is
// swapped only when there is a devil to wake. L2_Gol_4_OK is set only in the first branch, so
// solving the board with him awake does not count as solved.
void Gol_4_l2_big::Pobeda() {
  void (Gol_4_l2_big::*vyhod)() = &Gol_4_l2_big::Exit_Gol1_l2;
  if (Game_data::L2_Gol_3_OK) {
    Game_data::L2_Gol_4_OK = true;
    report_achievement(engine(), "ACHIEVEMENT_2st_LEVEL_ELECTR");
    if (pers_2_B) pers_2_B->Etap = kVoditel_uhodit;
  } else if (chert_2_All) {
    chert_2_All->Chert_2_zloy_vkl();
    vyhod = &Gol_4_l2_big::Exit_Gol1_l2_var_2;
  } else {
    // No devil in the scene to end the game: the board closes as for a sleeping one, so
    // the player is not left frozen.
    engine().log().error("Gol_4_l2_big: no devil \"Chert_2_all\" to wake");
  }
  if (gol_4_L2) gol_4_L2->etap = kKonveier_pusk;
  Korotkoe_zamykanie_odin_raz = true;
  myFx->play_one_shot(Zvuk_3);
  invoke(vyhod, kVyhod);
}

// The player is released first and held again afterwards, so that the release does not undo the
// short hold.
void Gol_4_l2_big::Exit_Gol1_l2() {
  Osvobozhdenie();
  if (AgScr) AgScr->Stop_player_true_false_time(kPosle_vyhoda);
  provoda::Razrushenie(*this);
}

// clang-format off
HW_SCRIPT(Gol_4_l2_big,
    PROVODA_POLYA_DOSKI HW_FIELD(AgScr) HW_FIELD(gol_4_L2) HW_FIELD(chert_2_All)
    HW_FIELD(Granicy) HW_FIELD(i) HW_FIELD(pers_2_B)
    PROVODA_METODY_DOSKI HW_METHOD(Exit_Gol1_l2)
    HW_FINDS("Gol_4_l2") HW_FINDS("Chert_2_all") HW_FINDS("Pers_2"))
// clang-format on
