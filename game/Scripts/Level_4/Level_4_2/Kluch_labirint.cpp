/*
 * Two contact areas that react only to the vehicle's outline: one changes the current scene, the
 * other the saved progress.
 */
#include "game/Scripts/Level_4/Level_4_2/Kluch_labirint.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

void Kluch_labirint::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Kran")) return;
  if (zamok) zamok->set_active(false);
  if (marker_zamok) marker_zamok->set_active(false);
  if (marker_kluch) marker_kluch->set_active(false);
  if (marker_strelki) marker_strelki->set_active(true);
  // The key goes last, so it can be taken only once.
  engine().destroy(game_object());
}

void ACHIEVEMENT_LABYRINTH::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Kran")) return;
  report_achievement(engine(), "ACHIEVEMENT_LABYRINTH");
  // Ini_level_4_2 reads this at the scene's next start; the lock now in the scene is not touched.
  Game_data::L4_Labirint_OK = true;
}

// clang-format off
HW_SCRIPT(Kluch_labirint,
    HW_FIELD(zamok) HW_FIELD(marker_zamok) HW_FIELD(marker_kluch) HW_FIELD(marker_strelki))
HW_SCRIPT(ACHIEVEMENT_LABYRINTH)
// clang-format on
