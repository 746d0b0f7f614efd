/*
 * Passes a press on one lamp to the board script, which is looked up by tag once at start; with no
 * board found, a press does nothing.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2_element.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2.h"

void Gol_3_l2_element::on_start() {
  if (hw::GameObject* o = engine().find_with_tag("Golovolomka"))
    gol_3_L2 = o->get_component<Gol_3_l2>();
}

void Gol_3_l2_element::on_press() {
  if (gol_3_L2) gol_3_L2->Element_down(&game_object());
}

// clang-format off
HW_SCRIPT(Gol_3_l2_element, HW_FIELD(gol_3_L2))
// clang-format on
