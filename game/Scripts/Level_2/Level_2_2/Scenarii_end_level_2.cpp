/*
 * Plays the ending in three stages: Scenarii(), called from outside, prepares the player and sets
 * Etap to kPusk; the next on_frame starts both animations and the timer; from then on every frame
 * copies the animated points onto the actors until Load_level. The player's seated pose is guarded
 * separately through Player_sidit_2, so it holds in every stage.
 */
#include "game/Scripts/Level_2/Level_2_2/Scenarii_end_level_2.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr int32_t kPopytok = 20;
constexpr float kPovtor = 0.01f;
constexpr float kPoezdka = 8.3f;
constexpr int32_t kVyshe = 40;

constexpr int32_t kPusk = 1;
constexpr int32_t kEdet = 2;

void Na_tochku(hw::GameObject* o, const hw::GameObject* tochka) {
  if (o && tochka) o->transform().set_position(tochka->transform().position());
}
}  // namespace

void Scenarii_end_level_2::on_start() {
  AgScr = find_AgentScript(engine());
  if (AgScr) anim = AgScr->game_object().get_component<hw::Animator>();
  anim_3 = game_object().get_component<hw::Animator>();
  // Zeroing the counter gives retries already under way a fresh count.
  i = 0;
  Etap = 0;
}

void Scenarii_end_level_2::Scenarii() {
  // Counts calls, including the first. With retries 0.01 s apart, twenty calls may wait for the
  // references and the twenty-first, after about 0.2 s, logs the error and schedules nothing more.
  ++i;
  if (i > kPopytok) {
    engine().log().write("Ошибка сценария конца");
    return;
  }
  if (!AgScr || !Player) {
    invoke(&Scenarii_end_level_2::Scenarii, kPovtor);
    return;
  }
  // A running path agent could move him away from the position that on_frame writes during the
  // drive.
  if (auto* agent = Player->get_component<hw::NavAgent>()) agent->set_enabled(false);
  // A relative change, so it stands after the retry exit: failed attempts must not add 40 each.
  Order_plus(*Player, kVyshe);
  lock_player(*AgScr);
  AgScr->Player_sidit = false;
  AgScr->Player_sidit_2 = true;
  Na_tochku(Player.get(), Tochka_sidenie_player.get());
  hw::Vec3 s = Player->transform().local_scale();
  if (s.x <= 0.0f) {
    s.x = -s.x;
    Player->transform().set_local_scale(s);
  }
  Etap = kPusk;
}

void Scenarii_end_level_2::on_frame() {
  // Acts only when another animation has taken over. Player_sidit is cleared again because
  // Kran_start::on_frame would otherwise put its own seated pose back, and the two scripts would
  // keep replacing each other's animation.
  if (AgScr && AgScr->Player_sidit_2 && anim && anim->current_state_name() != "Player_sidit_2") {
    anim->play("Player_sidit_2");
    lock_player(*AgScr, Lock::Moves);
    AgScr->Player_sidit = false;
    AgScr->Player_sidit_2 = true;
  }
  if (Etap == kPusk) {
    if (anim_2) anim_2->play("Dvig_avto");
    if (anim_3) anim_3->play("Scenarii_end");
    // Leaving kPusk here keeps the animations and the load timer from starting again on the next
    // frame; the block below already runs in this one.
    Etap = kEdet;
    invoke(&Scenarii_end_level_2::Load_level, kPoezdka);
  }
  if (Etap == kEdet) {
    Na_tochku(Avto.get(), Tochka_avto.get());
    Na_tochku(Player.get(), Tochka_player.get());
    Na_tochku(Pers_2.get(), Tochka_pers_2.get());
    Na_tochku(Barer.get(), Tochka_barer.get());
  }
}

// The spawn index stays as it is.
void Scenarii_end_level_2::Load_level() { engine().load_scene(Scenes::kLevel2Third); }

// clang-format off
HW_SCRIPT(Scenarii_end_level_2,
    HW_FIELD(Player) HW_FIELD(AgScr) HW_FIELD(Tochka_sidenie_player) HW_FIELD(anim)
    HW_FIELD(anim_2) HW_FIELD(anim_3) HW_FIELD(i) HW_FIELD(Etap) HW_FIELD(Avto) HW_FIELD(Barer)
    HW_FIELD(Pers_2) HW_FIELD(Tochka_avto) HW_FIELD(Tochka_barer) HW_FIELD(Tochka_player)
    HW_FIELD(Tochka_pers_2)
    HW_METHOD(Scenarii) HW_METHOD(Load_level))
// clang-format on
