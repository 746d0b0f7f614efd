/*
 * Handles the outcome of the wire board, while the shared provoda code does its setup. A win is
 * recorded, passed on to the pillar and followed by a delayed close.
 */
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

void Gol_1_l2::on_start() {
  gol_1_L2_Start = engine().find_component<Gol_1_l2_start>("Gol_1_l2_start");
  AgScr = find_AgentScript(engine());
  provoda::Start(*this);
}

// The pillar releases the player (Gol_1_l2_OK).
void Gol_1_l2::Pobeda() {
  Game_data::L2_Gol_1_OK = true;
  report_achievement(engine(), "ACHIEVEMENT_1st_LEVEL_ELECTR");
  Korotkoe_zamykanie_odin_raz = true;
  myFx->play_one_shot(Zvuk_3);
  // The pillar's script times the release itself, so it does not depend on this board still being
  // there.
  if (gol_1_L2_Start) gol_1_L2_Start->Gol_1_l2_OK();
  invoke(&Gol_1_l2::Exit_Gol1_l2_var_2, kVyhod);
}

void Gol_1_l2::Exit_Gol1_l2() {
  Osvobozhdenie();
  provoda::Razrushenie(*this);
}

// clang-format off
HW_SCRIPT(Gol_1_l2,
    PROVODA_POLYA_DOSKI HW_FIELD(gol_1_L2_Start) HW_FIELD(AgScr) HW_FIELD(Granicy) HW_FIELD(i)
    PROVODA_METODY_DOSKI HW_METHOD(Exit_Gol1_l2) HW_FINDS("Gol_1_l2_start"))
// clang-format on
