#include "game/Scripts/Level_2/Knopka_l2.h"

#include <string_view>

#include "engine/core/engine.h"

namespace {
constexpr float kOsvobozhdenie_1 = 0.5f;
constexpr float kOsvobozhdenie_2 = 1.0f;

// The press shared by both buttons; false when the press is refused.
template <class Knopka>
bool Nazhatie(Knopka& k, std::string_view otkr, std::string_view zakr) {
  if (!k.AgScr || !k.player || player_locked(*k.AgScr, Lock::Moves)) return false;
  if (!player_within(k.game_object(), *k.player)) return false;
  k.myFx->play_one_shot(k.Zvuk);
  k.myFx->play_one_shot(k.Zvuk_2);
  lock_player(*k.AgScr);
  k.anim->play(k.Perekluchatel ? zakr : otkr);
  k.Perekluchatel = !k.Perekluchatel;
  return true;
}

void Osvobodit(AgentScript* AgScr) {
  if (!AgScr) return;
  release_player(*AgScr);
}
}  // namespace

void Knopka_1_l2::on_start() {
  player = engine().find_with_tag("Player");
  AgScr = find_AgentScript(engine());
  anim = game_object().get_component<hw::Animator>();
  Perekluchatel = false;
}

void Knopka_1_l2::on_press() {
  if (Nazhatie(*this, "Dver_l2_2", "Dver_l2_2_minus"))
    invoke(&Knopka_1_l2::Vkl_player, kOsvobozhdenie_1);
}

void Knopka_1_l2::Vkl_player() { Osvobodit(AgScr); }

void Knopka_2_l2::on_start() {
  player = engine().find_with_tag("Player");
  AgScr = find_AgentScript(engine());
}

void Knopka_2_l2::on_press() {
  if (Nazhatie(*this, "Dver_l2_N2", "Dver_l2_N2_minus"))
    invoke(&Knopka_2_l2::Vkl_player, kOsvobozhdenie_2);
}

void Knopka_2_l2::Vkl_player() { Osvobodit(AgScr); }

// clang-format off
HW_SCRIPT(Knopka_1_l2,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(player) HW_FIELD(AgScr) HW_FIELD(anim)
    HW_FIELD(Dver_N1) HW_FIELD(Dver_N2_1) HW_FIELD(Dver_N2_2) HW_FIELD(Perekluchatel)
    HW_METHOD(Vkl_player))
HW_SCRIPT(Knopka_2_l2,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(player) HW_FIELD(AgScr) HW_FIELD(anim)
    HW_FIELD(Dver_N1) HW_FIELD(Perekluchatel) HW_METHOD(Vkl_player))
// clang-format on
