/*
 * Drives the driver by a step machine: other scripts write Etap, on_frame carries out the step and
 * moves Etap on, and on_press answers only in the two resting states, standing and seated.
 * One-time actions such as sounds, animations and the draw-order change sit in steps that leave
 * their state in the same frame. The head is turned separately, whatever the step.
 */
#include "game/Scripts/Level_2/Level_2_2/Pers_2_b.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSpeed = 3.0f;
constexpr float kGolova = 1.7f;
constexpr float kOwnReach = 3.0f;
constexpr float kPrishel = 0.1f;
constexpr float kZhdet = 7.0f;
constexpr float kDialog = 2.0f;
constexpr float kStop = 0.2f;
constexpr int32_t kVyshe = 100;

constexpr int32_t kStoit = 0;
constexpr int32_t kOtpravlen = 1;
constexpr int32_t kTrogaetsy = 2;
constexpr int32_t kIdet_0 = 3;
constexpr int32_t kIdet_1 = 4;
constexpr int32_t kSaditsy = 11;
constexpr int32_t kSidit = 12;
}  // namespace

void Pers_2_b::on_start() {
  speed = kSpeed;
  anim = game_object().get_component<hw::Animator>();
  AgScr = find_AgentScript(engine());
  if (!Player) Player = engine().find("Player");
}

void Pers_2_b::on_frame() {
  Golova_k_igroku();
  // Going straight back to standing arms the timer once instead of every frame. It also means that
  // a tap during the 7 s wait still gets Dialog_0.
  if (Etap == kOtpravlen) {
    invoke(&Pers_2_b::Zaderzhka, kZhdet);
    Etap = kStoit;
  }
  if (Etap == kTrogaetsy) {
    if (anim) anim->play("Pers_2_b_speed_idet");
    // Order_plus is relative, so this step must run once per departure: a second pass would add
    // another 100.
    Order_plus(game_object(), kVyshe);
    if (myFx) myFx->play_one_shot(Zvuk);
    Etap = kIdet_0;
  }
  // The tests are separate ifs, not an else chain, so on reaching Tochka_0 he already takes his
  // first step towards Tochka_1 in this frame.
  if (Etap == kIdet_0 && Tochka_0 && Shag(*Tochka_0)) Etap = kIdet_1;
  if (Etap == kIdet_1 && Tochka_1 && Shag(*Tochka_1)) {
    if (myFx) myFx->stop();
    if (anim) anim->play("Pers_2_b");
    Etap = kStoit;
  }
  if (Etap == kSaditsy) {
    if (anim) anim->play("Pers_2_b_sidit");
    if (Tochka_sidenie) transform().set_position(Tochka_sidenie->transform().position());
    // No step in on_frame handles this state, so he stays seated until something outside writes
    // Etap.
    Etap = kSidit;
  }
}

void Pers_2_b::Golova_k_igroku() {
  if (!Golova || !Player) return;
  const hw::Vec3 ya = transform().position();
  const hw::Vec3 on = Player->transform().position();
  const bool vlevo = ya.x > on.x && hw::distance_xy(ya, on) < kGolova && !Game_data::L2_Gol_6_OK;
  hw::Vec3 s = Golova->transform().local_scale();
  // The sign is set from the absolute value, not flipped, so repeating it every frame is harmless:
  // -1 with the player on the right becomes 1 and stays 1.
  s.x = vlevo ? -std::fabs(s.x) : std::fabs(s.x);
  Golova->transform().set_local_scale(s);
}

// The distance is measured after the step and in x and y only, so a difference in depth cannot
// keep him from arriving. At 60 frames a second a step is 3.0 / 60 = 0.05, half the arrival
// radius.
bool Pers_2_b::Shag(const hw::GameObject& tochka) {
  const hw::Vec3 cel = tochka.transform().position();
  const hw::Vec3 p = hw::move_towards(transform().position(), cel, speed * engine().delta_time());
  transform().set_position(p);
  return hw::distance_xy(p, cel) < kPrishel;
}

void Pers_2_b::on_press() {
  if (!AgScr || !Player) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Moves, kOwnReach)) return;
  // Taps while he walks (Etap 3 or 4) match neither branch and do nothing.
  if (Etap == kStoit) {
    hw::set_active(Dialog_0.get(), true);
    AgScr->Stop_player_true_false_time(kStop);
    invoke(&Pers_2_b::Dialog_0_off, kDialog);
  } else if (Etap == kSidit && !Game_data::L2_Gol_6_OK) {
    // Once puzzle 3 is solved a seated driver no longer answers, so the puzzle cannot be opened a
    // second time.
    if (Game_data::L2_kluch_v_avto) {
      // Without tochka_gol_6 the puzzle opens at the driver's own position.
      const hw::Vec3 gde =
          tochka_gol_6 ? tochka_gol_6->transform().position() : transform().position();
      engine().instantiate(gol_6_l2_big, gde);
      lock_player(*AgScr, Lock::Moves);
      if (myFx) myFx->play_one_shot(Zvuk_2);
      hw::set_active(Inventar.get(), false);
    } else {
      hw::set_active(Dialog_1.get(), true);
      AgScr->Stop_player_true_false_time(kStop);
      invoke(&Pers_2_b::Dialog_1_off, kDialog);
    }
  }
}

void Pers_2_b::Zaderzhka() { Etap = kTrogaetsy; }
void Pers_2_b::Dialog_0_off() { hw::set_active(Dialog_0.get(), false); }
void Pers_2_b::Dialog_1_off() { hw::set_active(Dialog_1.get(), false); }
void Pers_2_b::Inventar_on() { hw::set_active(Inventar.get(), true); }

// clang-format off
HW_SCRIPT(Pers_2_b,
    HW_FIELD(Golova) HW_FIELD(Player) HW_FIELD(Etap) HW_FIELD(speed) HW_FIELD(anim)
    HW_FIELD(Tochka_0) HW_FIELD(Tochka_1) HW_FIELD(Tochka_sidenie) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(Zvuk_2) HW_FIELD(AgScr) HW_FIELD(Dialog_0) HW_FIELD(Dialog_1)
    HW_FIELD(gol_6_l2_big) HW_FIELD(tochka_gol_6) HW_FIELD(Inventar)
    HW_METHOD(Zaderzhka) HW_METHOD(Dialog_0_off) HW_METHOD(Dialog_1_off) HW_METHOD(Inventar_on))
// clang-format on
