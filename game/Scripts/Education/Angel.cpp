/*
 * Drives the angel as a state machine on `etap`. The frame handler performs the flights, but two
 * stages are entered from elsewhere: 1 is set by the lever socket and 8 by a timer that
 * on_contact_enter starts. Presses and contacts count only in stage 7, where the two item flags
 * decide what is asked for and when the waiting ends. The second item locks the player's moves
 * again, and from then on both the press handler and the unlock timer check the flags and leave
 * that lock alone.
 */
#include "game/Scripts/Education/Angel.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "game/Scripts/Inventory_item.h"
#include "game/Scripts/Item_magnit.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kAskedFor = 2.0f;
constexpr float kAskFreeze = 0.5f;
constexpr float kLeaveAfter = 2.0f;
}  // namespace

void Angel::on_start() {
  etap = 0;
  speed = 2.5f;
  speed_2 = 5.0f;
  speed_3 = 4.0f;
  if (!animator) animator = game_object().get_component<hw::Animator>();
  animator->play("Angel_pautina");
  animator->play("Angel_krylo_vykl");
  animator->play("Angel_ochki_vykl");
  animator->play("Angel_ulybka_vykl");
  Player = engine().find_with_tag("Player");
  player = &Player->transform();
  AgScr = find_AgentScript(engine());
  block = false;
  krylo_OK = false;
  ochki_OK = false;
  i = 0;
}

// The step is speed times frame time, so the pace does not depend on the frame rate: at 2.5 and a
// frame of 0.02 s it is at most 0.05. Arrival is judged on x and y alone.
bool Angel::fly_to(const hw::Vec3& target, float v) {
  hw::Transform& t = transform();
  hw::Vec3 p = hw::move_towards(t.position(), target, v * engine().delta_time());
  t.set_position(p);
  return hw::distance_xy(p, target) < kArrived;
}

// Taking the absolute value before choosing the sign lets this run every frame without flipping
// back and forth. The scale is positive with the player to the left and negative with him to the
// right; at equal x the head keeps its side.
void Angel::turn_head() {
  hw::Transform& h = golova->transform();
  hw::Vec3 s = h.local_scale();
  const float hx = h.position().x;
  const float px = player->position().x;
  if (hx > px) s.x = std::abs(s.x);
  if (hx < px) s.x = -std::abs(s.x);
  h.set_local_scale(s);
}

void Angel::on_frame() {
  if (etap == 1) {
    animator->play("Angel_vniz");
    etap = 2;
  }
  if (etap == 2 && fly_to(Tochka_1->transform().position(), speed)) etap = 3;
  if (etap == 3 && fly_to(Tochka_2->transform().position(), speed_2)) etap = 4;
  if (etap == 4 && fly_to(Tochka_3->transform().position(), speed_2)) etap = 5;
  if (etap == 5 && fly_to(Tochka_4->transform().position(), speed_2)) etap = 6;
  if (etap == 6) {
    animator->play("Angel_pautina_pusto");
    animator->play("Pustota");
    animator->play("Angel_stoit_bez_2");
    animator->play("Angel_ulybka_vkl");
    turn_head();
    // No branch here handles 7, so the angel rests until etap_8 moves the stage on.
    etap = 7;
  }
  if (etap == 8) {
    turn_head();
    // A loop of fewer points than planned ends at its last point.
    const int32_t points =
        std::min<int32_t>(kLoopPoints, static_cast<int32_t>(tochka_poleta.size()));
    // The bound is tested first, so the list is never indexed past its end.
    if (i < points &&
        fly_to(tochka_poleta[static_cast<size_t>(i)]->transform().position(), speed_3))
      ++i;
    // With 3 points, `i` becomes 3 on the third arrival and the loop ends in that same frame; an
    // empty list ends it at once.
    if (i >= points) etap = 9;
  }
  if (etap == 9) {
    zvuk_gitara->set_active(true);
    etap = 10;
  }
  if (etap == 10) {
    turn_head();
    if (fly_to(player->position(), speed_3)) {
      // From stage 11 on the player's position is written directly, so his own navigation must not
      // steer him as well.
      if (hw::NavAgent* a = Player->get_component<hw::NavAgent>()) a->set_enabled(false);
      etap = 11;
    }
  }
  if (etap == 11) {
    const bool out = fly_to(Tochka_exit->transform().position(), speed_3);
    // Copied after the angel's step, so the player is at the angel's new place rather than one
    // frame behind.
    player->set_position(transform().position());
    if (out) {
      Game_data::Fon_music_time = 0.0f;
      engine().load_scene(Scenes::kLevel1First);
      // A stage without a branch: further frames cannot request the scene again.
      etap = 12;
    }
  }
}

void Angel::on_press() {
  if (etap != 7 || block) return;
  if (!AgScr || !player_reaches(*AgScr, game_object(), kOwnReach)) return;
  // Once both items are in, the player stays frozen until the angel carries him off.
  if (ochki_OK && krylo_OK) return;
  lock_player(*AgScr, Lock::Moves);
  invoke(&Angel::AgScr_stop_player, kAskFreeze);
  dialog->set_active(true);
  (ochki_OK ? dialog_krylo : dialog_ochki)->set_active(true);
  myFx->play_one_shot(Zvuk_2);
  block = true;
  // The bubble outlasts the freeze, 2 s against 0.5 s. `block` is held until the bubble closes, so
  // a second request cannot overlap the first one's timers.
  invoke(&Angel::Dialog_vykl, kAskedFor);
}

void Angel::Dialog_vykl() {
  dialog->set_active(false);
  dialog_ochki->set_active(false);
  dialog_krylo->set_active(false);
  block = false;
}

// This timer may still be pending when the second item arrives: asked at 0 s, item in at 0.3 s,
// timer at 0.5 s. Without the test it would undo the lock that on_contact_enter has just set.
void Angel::AgScr_stop_player() {
  if (ochki_OK && krylo_OK) return;
  release_player(*AgScr, Lock::Moves);
}

void Angel::take(hw::GameObject& item, const char* copy_name, const char* state, bool& flag) {
  magnit_prinyat(engine(), item,
                 {.teg = item.tag(), .Kod_knopki = copy_name, .myFx = myFx.get(), .Zvuk = &Zvuk});
  animator->play(state);
  animator->play("Angel_bluz");
  // Set through the reference, so the caller's test for both items already sees it.
  flag = true;
}

void Angel::on_contact_enter(hw::GameObject& other) {
  if (etap != 7) return;
  if (other.compare_tag("Predmet_2") && !krylo_OK) {
    take(other, "iKrylo(Clone)", "Angel_krylo_vkl", krylo_OK);
  } else if (other.compare_tag("Predmet_3") && !ochki_OK) {
    take(other, "iOchki(Clone)", "Angel_ochki_vkl", ochki_OK);
  } else {
    // Leaving here for other objects and for items already taken keeps the block below from
    // scheduling etap_8 twice.
    return;
  }
  if (krylo_OK && ochki_OK) {
    invoke(&Angel::etap_8, kLeaveAfter);
    lock_player(*AgScr, Lock::Moves);
    // The bag closing now would free the player when its zipper fades out; he must stay
    // still until the angel has carried him off, so the zipper fades without freeing him.
    if (Molnia_begunok* zipper = find_Molnia_begunok(engine()))
      zipper->obhod_blokirivok_cherep = true;
  }
}

void Angel::etap_8() {
  etap = 8;
  animator->play("Angel");
  report_achievement(engine(), "ACHIEVEMENT_RESCUER");
}

// clang-format off
HW_SCRIPT(Angel,
    HW_FIELD(etap) HW_FIELD(speed) HW_FIELD(speed_2) HW_FIELD(speed_3) HW_FIELD(Tochka_1)
    HW_FIELD(Tochka_2) HW_FIELD(Tochka_3) HW_FIELD(Tochka_4) HW_FIELD(tochka_poleta)
    HW_FIELD(Tochka_exit) HW_FIELD(animator) HW_FIELD(inventar) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(Zvuk_2) HW_FIELD(krylo) HW_FIELD(ochki) HW_FIELD(dialog) HW_FIELD(dialog_ochki)
    HW_FIELD(dialog_krylo) HW_FIELD(player) HW_FIELD(Player) HW_FIELD(block) HW_FIELD(block_2)
    HW_FIELD(krylo_OK) HW_FIELD(ochki_OK) HW_FIELD(AgScr) HW_FIELD(transX) HW_FIELD(i)
    HW_FIELD(golova) HW_FIELD(zvuk_gitara) HW_METHOD(etap_8) HW_METHOD(Dialog_vykl)
    HW_METHOD(AgScr_stop_player))
// clang-format on
