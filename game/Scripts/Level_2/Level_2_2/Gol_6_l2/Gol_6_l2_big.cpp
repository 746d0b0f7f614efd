/*
 * Ties the last wire board to the level's ending: Pobeda records the win, stops the player, starts
 * the ending and then schedules the closing.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_6_l2/Gol_6_l2_big.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_2/Pers_2_b.h"
#include "game/Scripts/Level_2/Level_2_2/Scenarii_end_level_2.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

void Gol_6_l2_big::on_start() {
  pers_2_B = engine().find_component<Pers_2_b>("Pers_2");
  AgScr = find_AgentScript(engine());
  scenarii_End_Level_2 = engine().find_component<Scenarii_end_level_2>("Scenarii_end");
  provoda::Start(*this);
}

void Gol_6_l2_big::Pobeda() {
  Game_data::L2_Gol_6_OK = true;
  report_achievement(engine(), "ACHIEVEMENT_3st_LEVEL_ELECTR");
  Korotkoe_zamykanie_odin_raz = true;
  myFx->play_one_shot(Zvuk_3);
  // He has to stay stopped during the ending, so the close below goes through Exit_Gol1_l2_var_2
  // and not Exit_Gol1_l2, which releases him.
  if (AgScr) lock_player(*AgScr, Lock::Moves);
  if (scenarii_End_Level_2)
    scenarii_End_Level_2->Scenarii();
  else
    engine().log().error("Gol_6_l2_big: no ending \"Scenarii_end\" to start");
  invoke(&Gol_6_l2_big::Exit_Gol1_l2_var_2, kVyhod);
}

// Holds only what the exit button adds; it does not close the board itself.
void Gol_6_l2_big::Vyhod_knopkoi() {
  if (pers_2_B) pers_2_B->Inventar_on();
}

void Gol_6_l2_big::Exit_Gol1_l2() {
  Osvobozhdenie();
  provoda::Razrushenie(*this);
}

// clang-format off
HW_SCRIPT(Gol_6_l2_big,
    PROVODA_POLYA_DOSKI HW_FIELD(pers_2_B) HW_FIELD(AgScr) HW_FIELD(Granicy) HW_FIELD(i)
    HW_FIELD(scenarii_End_Level_2)
    PROVODA_METODY_DOSKI HW_METHOD(Exit_Gol1_l2)
    HW_FINDS("Pers_2") HW_FINDS("Scenarii_end"))
// clang-format on
