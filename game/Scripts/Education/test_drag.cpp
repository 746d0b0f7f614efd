/*
 * Keeps no state: each Set_Drag call hands this object to the shared move_to_pointer helper.
 */
#include "game/Scripts/Education/test_drag.h"

#include "game/Scripts/Inventory_item.h"

void test_drag::Set_Drag() { move_to_pointer(engine(), game_object(), 0.0f); }

HW_SCRIPT(test_drag, HW_METHOD(Set_Drag))
