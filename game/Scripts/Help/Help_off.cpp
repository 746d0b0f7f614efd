/*
 * Finds the button's object at start unless the scene bound it, then toggles it as objects tagged
 * "Player" enter and leave.
 */
#include "game/Scripts/Help/Help_off.h"

#include "engine/core/engine.h"

void Help_off::on_start() {
  if (!Help) Help = engine().find("Help");
}

void Help_off::on_contact_enter(hw::GameObject& other) {
  if (Help && other.compare_tag("Player")) Help->set_active(false);
}

void Help_off::on_contact_exit(hw::GameObject& other) {
  if (Help && other.compare_tag("Player")) Help->set_active(true);
}

HW_SCRIPT(Help_off, HW_FIELD(Help))
