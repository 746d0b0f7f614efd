/*
 * Closes the open plate in two steps, the sound first and the release with the removal, so the
 * player stays held while the plate is still on screen.
 */
#include "game/Scripts/Level_4/Level_4_1/Podskazka_4_1_0.h"

#include "engine/core/engine.h"

namespace {
constexpr float kZaderzhka = 0.2f;
}  // namespace

void Podskazka_4_1_0::on_start() { AgScr = find_AgentScript(engine()); }

void Podskazka_4_1_0::on_press() {
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Podskazka_4_1_0::Destroy_game_obj, kZaderzhka);
}

void Podskazka_4_1_0::Destroy_game_obj() {
  // Without an AgentScript the plate is still removed.
  if (AgScr) {
    AgScr->Stop_player = false;
    AgScr->Otkluchit_lev_kn = false;
  }
  engine().destroy(game_object());
}

HW_SCRIPT(Podskazka_4_1_0,
          HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
