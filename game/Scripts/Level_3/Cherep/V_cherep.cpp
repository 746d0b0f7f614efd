/*
 * Tells the skull that the player has gone in, judging by the side of the trigger he is on when
 * the contact ends.
 */
#include "game/Scripts/Level_3/Cherep/V_cherep.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Cherep/Cherep.h"

void V_cherep::on_start() {
  if (cherep) return;
  if (hw::GameObject* o = engine().find("Cherep")) cherep = o->get_component<Cherep>();
}

void V_cherep::on_contact_exit(hw::GameObject& other) {
  if (other.tag() != "Player" || !cherep) return;
  if (other.transform().position().x < transform().position().x) cherep->Vhod_v_cherep();
}

HW_SCRIPT(V_cherep, HW_FIELD(cherep))
