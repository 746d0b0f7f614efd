/*
 * Starts the labyrinth with the player aboard and the vehicle in its standing animations, then
 * applies the saved result of an earlier crossing. Seating needs both the AgentScript and the seat
 * object; the other steps do not depend on it.
 */
#include "game/Scripts/Level_4/Level_4_2/Ini_level_4_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_4/Level_4_1/Mehanizm.h"
#include "game/Scripts/Menu/Game_data.h"

void Ini_level_4_2::on_start() {
  mehanizm_script = find_Mehanizm(engine());
  AgScr = find_AgentScript(engine());
  if (AgScr && player_sidit) Posadit_v_mehanizm(*AgScr, *player_sidit);
  if (mehanizm_script && mehanizm_script->anim) {
    mehanizm_script->anim->play("Mehanizm_stop");
    mehanizm_script->anim->play("Mehanizm_stolknovenie");
  }
  // Before the first crossing the lock and markers stay as the scene has them, and Kluch_labirint
  // makes these same changes when the key is taken.
  if (!Game_data::L4_Labirint_OK) return;
  if (zamok) zamok->set_active(false);
  if (marker_zamok) marker_zamok->set_active(false);
  if (marker_kluch) marker_kluch->set_active(false);
  if (marker_strelki) marker_strelki->set_active(true);
}

// clang-format off
HW_SCRIPT(Ini_level_4_2,
    HW_FIELD(mehanizm_script) HW_FIELD(AgScr) HW_FIELD(player_sidit) HW_FIELD(zamok)
    HW_FIELD(marker_zamok) HW_FIELD(marker_strelki) HW_FIELD(marker_kluch))
// clang-format on
