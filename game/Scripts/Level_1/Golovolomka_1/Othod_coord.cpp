/*
 * Releases the tap lock when the player enters its trigger, provided an AgentScript was found at
 * start.
 */
#include "game/Scripts/Level_1/Golovolomka_1/Othod_coord.h"

#include "engine/core/engine.h"

void Othod_coord::on_start() { AgScr = find_AgentScript(engine()); }

void Othod_coord::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player") && AgScr) release_player(*AgScr, Lock::Taps);
}

HW_SCRIPT(Othod_coord, HW_FIELD(AgScr))
