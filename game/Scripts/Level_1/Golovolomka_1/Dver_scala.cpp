/*
 * Watches a flag each frame and, once it is raised, plays the sound and schedules the removal of
 * its own object.
 */
#include "game/Scripts/Level_1/Golovolomka_1/Dver_scala.h"

#include "engine/core/engine.h"

void Dver_scala::on_start() { AgScr = find_AgentScript(engine()); }

void Dver_scala::on_frame() {
  if (!proigrat_zvuk) return;
  // Cleared at once so that one raise gives one sound and one timer.
  proigrat_zvuk = false;
  myFx->play_one_shot(Zvuk);
  invoke(&Dver_scala::Destroy_dver, 1.0f);
}

void Dver_scala::Destroy_dver() { engine().destroy(game_object()); }

HW_SCRIPT(Dver_scala,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(proigrat_zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_dver))
