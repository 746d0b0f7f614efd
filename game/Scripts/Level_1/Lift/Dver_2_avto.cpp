/*
 * Plays the door's opening and closing states on trigger contacts and, independently, keeps the
 * mask in step with the player's side in every frame. Entering and leaving both pass through one
 * helper, which filters by tag, lock and devil's stage, so the two directions share the same 0.2 s
 * lock.
 */
#include "game/Scripts/Level_1/Lift/Dver_2_avto.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kBlokirovka = 0.2f;
constexpr int32_t kChertVDushe = 5;
}  // namespace

void Dver_2_avto::on_start() {
  // References already set in the scene win; the lookups only fill empty ones.
  if (!animator) animator = game_object().get_component<hw::Animator>();
  if (!player) player = engine().find_with_tag("Player");
}

void Dver_2_avto::on_frame() {
  if (!maska || !player) return;
  // Equal x counts as left: with the door at 3.0, a player at 3.0 gets the mask and one at 3.1
  // does not.
  const bool sleva = !(player->transform().position().x > transform().position().x);
  if (maska->active_self() != sleva) maska->set_active(sleva);
}

void Dver_2_avto::on_contact_enter(hw::GameObject& other) { dvizhenie(other, "Dver_2_avto"); }

void Dver_2_avto::on_contact_exit(hw::GameObject& other) { dvizhenie(other, "Dver_2_avto_vniz"); }

void Dver_2_avto::dvizhenie(hw::GameObject& other, const char* state) {
  if (!other.compare_tag("Player") && !other.compare_tag("Chert")) return;
  if (blokirovka || Game_data::L1_Gol_4_Chert_1_etap == kChertVDushe) return;
  if (animator) animator->play(state);
  if (myFx) myFx->play_one_shot(Zvuk);
  blokirovka = true;
  invoke(&Dver_2_avto::Blokirovka_false, kBlokirovka);
}

void Dver_2_avto::Blokirovka_false() { blokirovka = false; }

// clang-format off
HW_SCRIPT(Dver_2_avto,
    HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(blokirovka) HW_FIELD(maska)
    HW_FIELD(player) HW_METHOD(Blokirovka_false))
// clang-format on
