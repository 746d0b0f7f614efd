/*
 * Both buttons run the same press, nazhatie, and differ in animation names, release delay and
 * where the animator comes from. The press locks the player and schedules Vkl_player, which
 * unlocks him.
 */
#include "game/Scripts/Level_2/Knopka_l2.h"

#include <string_view>

#include "engine/core/engine.h"

namespace {
constexpr float kOsvobozhdenie_1 = 0.5f;
constexpr float kOsvobozhdenie_2 = 1.0f;
}  // namespace

// Does nothing without AgScr or player, but needs myFx and anim set. Perekluchatel picks the state
// before it flips: from false the first tap plays `otkr`, the next one `zakr`.
void Knopka_dveri_l2::nazhatie(std::string_view otkr, std::string_view zakr, float osvobozhdenie) {
  if (!AgScr || !player) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Moves)) return;
  myFx->play_one_shot(Zvuk);
  myFx->play_one_shot(Zvuk_2);
  lock_player(*AgScr);
  anim->play(Perekluchatel ? zakr : otkr);
  Perekluchatel = !Perekluchatel;
  invoke(&Knopka_dveri_l2::Vkl_player, osvobozhdenie);
}

void Knopka_dveri_l2::Vkl_player() {
  if (AgScr) release_player(*AgScr);
}

void Knopka_1_l2::on_start() {
  player = engine().find_with_tag("Player");
  AgScr = find_AgentScript(engine());
  anim = game_object().get_component<hw::Animator>();
  Perekluchatel = false;
}

void Knopka_1_l2::on_press() { nazhatie("Dver_l2_2", "Dver_l2_2_minus", kOsvobozhdenie_1); }

// Leaves anim and Perekluchatel alone, as both come from the scene.
void Knopka_2_l2::on_start() {
  player = engine().find_with_tag("Player");
  AgScr = find_AgentScript(engine());
}

void Knopka_2_l2::on_press() { nazhatie("Dver_l2_N2", "Dver_l2_N2_minus", kOsvobozhdenie_2); }

// clang-format off
HW_SCRIPT(Knopka_1_l2,
    KNOPKA_DVERI_L2_POLYA HW_FIELD(Dver_N2_1) HW_FIELD(Dver_N2_2) HW_BASE_METHOD(Vkl_player))
HW_SCRIPT(Knopka_2_l2, KNOPKA_DVERI_L2_POLYA HW_BASE_METHOD(Vkl_player))
// clang-format on
