#include "game/Scripts/Level_3/Teleport_1.h"

#include "engine/core/engine.h"

void Teleport_1::on_start() {
  AgScr = find_AgentScript(engine());
  if (!Tochka_teleport_1) engine().log().error(game_object().name() + ": no destination point");
}

void Teleport_1::on_contact_enter(hw::GameObject& other) {
  if (other.tag() != "Player" || !AgScr || !Tochka_teleport_1) return;
  AgScr->Player_v_tochku(Tochka_teleport_1.get());
  // The walk that led into the area ends here: carried on from the destination point it
  // would lead straight back into the area.
  AgScr->targetPosition = AgScr->transform().position();
  if (AgScr->navMeshAgent) AgScr->navMeshAgent->reset_path();
}

HW_SCRIPT(Teleport_1, HW_FIELD(AgScr) HW_FIELD(Tochka_teleport_1))
