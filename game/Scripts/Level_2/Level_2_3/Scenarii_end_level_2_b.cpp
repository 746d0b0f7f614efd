/*
 * Seats both characters for the ride out and pins the car and the player to their points on every
 * frame. on_start plays the animations, schedules the achievement and calls Posadit_playera, which
 * looks up the seat point that on_frame then follows.
 */
#include "game/Scripts/Level_2/Level_2_3/Scenarii_end_level_2_b.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr int32_t kVyshe = 40;
constexpr float kAchievement = 1.0f;

// Does nothing when either object is missing, so an unset reference leaves the other one where it
// stands.
void Na_tochku(hw::GameObject* o, const hw::GameObject* tochka) {
  if (o && tochka) o->transform().set_position(tochka->transform().position());
}
}  // namespace

void Scenarii_end_level_2_b::on_start() {
  if (Player) Order_plus(*Player, kVyshe);
  if (anim) anim->play("Dvig_avto");
  anim_2 = pers_2 ? pers_2->get_component<hw::Animator>() : nullptr;
  if (anim_2) anim_2->play("Pers_2_b_sidit");
  anim_3 = Player ? Player->get_component<hw::Animator>() : nullptr;
  if (anim_3) anim_3->play("Player_sidit_2");
  invoke(&Scenarii_end_level_2_b::Achievement_steam, kAchievement);
  Posadit_playera();
}

// Without the freeze and the seated flag his fresh controller would play the idle pose
// over the seated one and walk him off the car on a tap.
void Scenarii_end_level_2_b::Posadit_playera() {
  if (Avto) tochka_sidenie_ = Avto->find_child("Tochka_sidenie_player");
  if (!Player) return;
  if (auto* ag = Player->get_component<AgentScript>()) {
    if (ag->Telo) ag->Telo->set_active(true);
    lock_player(*ag);
    ag->Player_sidit = false;
    ag->Player_sidit_2 = true;
  }
  // The position is written directly on every frame, so the navigation agent must not steer him as
  // well.
  if (auto* agent = Player->get_component<hw::NavAgent>()) agent->set_enabled(false);
  hw::Vec3 s = Player->transform().local_scale();
  // A negative x scale means he is mirrored; -0.8 becomes 0.8, and a positive scale stays as it
  // is.
  if (s.x < 0.0f) {
    s.x = -s.x;
    Player->transform().set_local_scale(s);
  }
  Na_tochku(Player.get(), tochka_sidenie_.get());
}

void Scenarii_end_level_2_b::on_frame() {
  // The car goes first: the seat point is found beneath it, so the player is placed from the car's
  // position of this frame.
  Na_tochku(Avto.get(), Tochka_avto.get());
  Na_tochku(Player.get(), tochka_sidenie_.get());
}

void Scenarii_end_level_2_b::Achievement_steam() {
  report_achievement(engine(), "ACHIEVEMENT_GOT_A_CAR_LICENSE");
}

// clang-format off
HW_SCRIPT(Scenarii_end_level_2_b,
    HW_FIELD(anim) HW_FIELD(Avto) HW_FIELD(Tochka_avto) HW_FIELD(pers_2) HW_FIELD(Player)
    HW_FIELD(anim_2) HW_FIELD(anim_3) HW_METHOD(Achievement_steam)
    HW_FINDS("Tochka_sidenie_player"))
// clang-format on
