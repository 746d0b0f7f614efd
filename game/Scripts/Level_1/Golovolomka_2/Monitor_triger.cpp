/*
 * Runs a one-time chain of effects when the tagged object first touches the trigger area, and
 * records the result in Game_data. The short-circuit objects are switched off again by a timer,
 * while the crack, sparks and lamp sound stay on.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Monitor_triger.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kKorotkoe_zamykanie = 4.0f;
}  // namespace

void Monitor_triger::on_start() {
  animator = game_object().get_component<hw::Animator>();
  AgScr = find_AgentScript(engine());
}

void Monitor_triger::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Predmet_1") || Game_data::L1_Monitor_razbit) return;
  // Set at once so that a second contact returns early. Rychag::vkl_player reads it too, and will
  // not lock the taps again if it runs after the burst.
  Game_data::L1_Monitor_razbit = true;
  Treschina->set_active(true);
  Iskry->set_active(true);
  Zvuk_kz->set_active(true);
  hlopok->set_active(true);
  animator->play("Monitor_stop");
  invoke(&Monitor_triger::zvuk_kz_off, kKorotkoe_zamykanie);
  animator->play("Lampa_mercaet");
  Zvuk_lampa->set_active(true);
  rychag->set_active(false);
  // Nonzero counts as stopped for the other scripts, such as button 3 and the chain puzzle.
  Game_data::L1_Gol_2_rychag = 1;
  release_player(*AgScr, Lock::Taps);
}

void Monitor_triger::zvuk_kz_off() {
  Zvuk_kz->set_active(false);
  hlopok->set_active(false);
}

// clang-format off
HW_SCRIPT(Monitor_triger,
    HW_FIELD(Treschina) HW_FIELD(Iskry) HW_FIELD(Zvuk_kz) HW_FIELD(Zvuk_lampa) HW_FIELD(hlopok)
    HW_FIELD(rychag) HW_FIELD(animator) HW_FIELD(AgScr) HW_METHOD(zvuk_kz_off))
// clang-format on
