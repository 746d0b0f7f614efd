/*
 * Shows or hides the hint button by comparing the player's x with this object's own, once on
 * entering and once on leaving.
 */
#include "game/Scripts/Help/Help_off_on.h"

#include "engine/core/engine.h"

void Help_off_on::on_start() {
  if (!AgScr) AgScr = find_AgentScript(engine());
  if (!Help) Help = engine().find("Help");
}

void Help_off_on::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Player") || !Help || !AgScr) return;
  Help->set_active(AgScr->transform().position().x >= transform().position().x);
}

void Help_off_on::on_contact_exit(hw::GameObject& other) {
  (void)other;
  if (!Help || !AgScr) return;
  // The reverse of entering: with the zone at x 5, leaving at 6 hides the button and leaving at 4
  // shows it.
  Help->set_active(AgScr->transform().position().x <= transform().position().x);
}

HW_SCRIPT(Help_off_on, HW_FIELD(Help) HW_FIELD(AgScr))
