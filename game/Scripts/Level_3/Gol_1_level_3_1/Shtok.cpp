/*
 * Turns the rod's contacts into an outcome for the close-up, either a stop with a return or a
 * solve. It moves nothing itself: it sets flags that the close-up's rod routine polls.
 */
#include "game/Scripts/Level_3/Gol_1_level_3_1/Shtok.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_level_3_1_2.h"

bool koleso_otkryto(const hw::GameObject* koleso) {
  if (!koleso) return false;
  const float r = koleso->transform().rotation();  // in [0, 360)
  // Measured both ways round, so 359.97° is 0.03° off and open, while 11.25° is closed.
  return std::min(r, 360.0f - r) < Shtok::kOtkryto;
}

void Shtok::on_start() {
  if (hw::GameObject* o = engine().find("Gol_level_3_1_2(Clone)"))
    gol_level_3 = o->get_component<Gol_level_3_1_2>();
  if (!gol_level_3) engine().log().error(game_object().name() + ": no wheel-lock close-up");
}

void Shtok::on_contact_enter(hw::GameObject& other) {
  Gol_level_3_1_2* g = gol_level_3.get();
  if (!g) return;
  const bool zakryto_3 = other.compare_tag("Predmet_3") && !koleso_otkryto(g->koleso_3.get());
  const bool zakryto_2 = other.compare_tag("Predmet_2") && !koleso_otkryto(g->koleso_2.get());
  const bool zakryto_1 = other.compare_tag("Predmet_1") && !koleso_otkryto(g->koleso_1.get());
  if (zakryto_3 || zakryto_2 || zakryto_1) {
    g->shtok_stop = true;
    // Set together with the stop; without it the routine would take the stop for a solve and leave
    // the buttons blocked.
    g->shtok_nazad = true;
  } else if (other.compare_tag("Predmet_4")) {
    g->Gol_OK();
  }
}

HW_SCRIPT(Shtok, HW_FIELD(gol_level_3))
