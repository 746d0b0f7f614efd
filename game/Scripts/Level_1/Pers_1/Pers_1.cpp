/*
 * Moves the character by one of three behaviours, chosen anew each frame from the progress flags
 * in Game_data: jumping for the packs, wandering, or walking to the light. The behaviours share
 * the same helpers: a step towards a point, then povorot to face the way he moved, then zapomnit
 * to store the position. The stored transX and transY therefore hold the previous position, and
 * during a jump the height of the ground. Pauses and delayed effects run through invoke, whose
 * callbacks reset the flags and stages that the frame code tests.
 */
#include "game/Scripts/Level_1/Pers_1/Pers_1.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kPropusk = 1.0f;
constexpr float kOwnReach = 3.0f;  // he answers a press from closer than this
constexpr float kTapLock = 0.2f;
constexpr float kZadacha = 2.0f;  // his wish stays shown this long
constexpr float kVysota_pryzhka = 0.75f;
constexpr float kPauza_pryzhka = 1.0f;  // from a landing to the next jump
constexpr float kBlizko = 0.2f;
constexpr float kVykl_player = 0.1f;
constexpr float kVkl_player = 3.0f;
constexpr float kExit_level = 2.0f;
// Draw order of his body while he wanders: behind the player while he stands farther back
// than him (his pivot sits this much above his soles), in front of him otherwise.
constexpr float kSdvig_ordera = 0.402f;
constexpr int32_t kOrder_za = 0;
constexpr int32_t kOrder_pered = 12;  // the player's body draws at 10

void vkl(const hw::Ref<hw::GameObject>& o) {
  if (o) o->set_active(true);
}
}  // namespace

void Pers_1::on_start() {
  if (Game_data::L1_pervyi_zapusk == 0) {
    propusk = true;
    invoke(&Pers_1::Propusk, kPropusk);
  }
  player_trans = engine().find_with_tag("Player");
  animator = game_object().get_component<hw::Animator>();
  AgScr = find_AgentScript(engine());
  speed = 1.0f;
  speed_2 = 3.0f;
  speed_pryzhok = 2.0f;
  const hw::Vec3 p = transform().position();
  transX = p.x;
  transY = p.y;
  Pryzhok_razreshen = false;
  Zvuk_1_raz = false;
  pers_idet = false;
  // Differs from both draw orders, so the first call of Order() always reaches the sprites.
  ord_pam = 666;
  Etap_prikur = 0;
  if (Game_data::L1_Gol_3_OK && !Game_data::L1_Pers_1_prikuril) {
    animator->play("Pers_1_sigaret_off");
    vkl(obryvok_1);
    vkl(obryvok_2);
    vkl(obryvok_3);
    vkl(obryvok_4);
    vkl(Topot_zvuk);
  }
  if (Game_data::L1_Pers_1_prikuril) {
    animator->play("Pers_1_sigaret_on");
    animator->play("Pers_1_dym_2");
    vkl(stenka_2);
    vkl(exit_level);
  }
}

void Pers_1::on_frame() {
  // Once the lighting walk has set L1_Pers_1_prikuril, this test ends all movement from the next
  // frame on; the timers already started still do their work.
  if (propusk || Game_data::L1_Pers_1_prikuril) return;
  if (!Game_data::L1_Gol_3_OK) {
    za_pachkami();
  } else if (!Game_data::L1_Monitor_razbit) {
    progulka();
  } else {
    prikurivanie();
  }
}

void Pers_1::on_press() {
  if (pryzhok || blok) return;
  if (!player_trans || !AgScr || !player_reaches(*AgScr, game_object(), kOwnReach)) return;
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  invoke(&Pers_1::AgScr_Otkluchit_lev_kn_false, kTapLock);
  myFx->play_one_shot(Zvuk_2);
  Zadacha->set_active(true);
  // Refuses further presses until Invoke_raznoe hides the wish, so the sound and the timer are not
  // started twice.
  blok = true;
  invoke(&Pers_1::Invoke_raznoe, kZadacha);
}

// Behaviour while the packs hang: under the nearest pack, sideways only, and up for it.
void Pers_1::za_pachkami() {
  // A jump in progress must not get as far as zapomnit() below: transY has to stay at the take-off
  // height, because both the top of the jump and the landing are measured from it.
  if (pryzhok) {
    pryzhok_shag();
    return;
  }
  const hw::Vec3 p = transform().position();
  hw::GameObject* cel = Pachka_1.get();
  N_pachki = 1;
  Blizhe = distance_xy(p, Pachka_1->transform().position());
  if (const float d = distance_xy(p, Pachka_2->transform().position()); d < Blizhe) {
    cel = Pachka_2.get();
    N_pachki = 2;
    Blizhe = d;
    if (const float d3 = distance_xy(p, Pachka_3->transform().position()); d3 < Blizhe) {
      cel = Pachka_3.get();
      N_pachki = 3;
      Blizhe = d3;
    }
  }
  const hw::Vec3 pod_pachkoi(cel->transform().position().x, p.y, p.z);
  transform().set_position(hw::move_towards(p, pod_pachkoi, speed * engine().delta_time()));
  povorot();
  // An x equal to the stored one means the last step did not move him, so he already stands under
  // the pack. The exact comparison works because move_towards ends on the target itself: with 0.01
  // left and a step of 0.02 he lands on it, and the next frame finds x unchanged. The stage is 0
  // only when the pause after the last landing is over.
  if (transform().position().x == transX && Etap_pryzhok == 0) {
    animator->play("Pers_1_pryzhok");
    pryzhok = true;
    pryzhok_shag();
  }
  zapomnit();
}

// Does nothing until take-off is allowed. The stages are tested in turn, so one frame can pass
// from one to the next: with a step of 0.04 the 19th rise reaches 0.76, which is over 0.75, and
// the same frame already comes down to 0.72.
void Pers_1::pryzhok_shag() {
  if (!Pryzhok_razreshen) return;
  hw::Transform& t = transform();
  const float dy = speed_pryzhok * engine().delta_time();
  if (Etap_pryzhok == 0) {
    const hw::Vec3 p = t.position();
    t.set_position(hw::Vec3(p.x, p.y + dy, p.z));
    if (t.position().y > transY + kVysota_pryzhka) Etap_pryzhok = 1;
  }
  if (Etap_pryzhok == 1) {
    const hw::Vec3 p = t.position();
    t.set_position(hw::Vec3(p.x, p.y - dy, p.z));
    if (t.position().y < transY) {
      // Putting him back on transY removes the overshoot, which would otherwise lower him a little
      // with every jump.
      t.set_position(hw::Vec3(p.x, transY, p.z));
      Etap_pryzhok = 2;
    }
  }
  // The stage stays at 2 until Ini_pryzhok clears it, which holds back the next jump while he may
  // already walk again. Take-off permission is withdrawn so that the next jump waits for its own
  // animation.
  if (Etap_pryzhok == 2) {
    pryzhok = false;
    Pryzhok_razreshen = false;
    if (!Zvuk_1_raz) {
      Zvuk_1_raz = true;
      myFx->play_one_shot(Zvuk);
    }
    animator->set_trigger("Pryzh");
    invoke(&Pers_1::Ini_pryzhok, kPauza_pryzhka);
  }
}

// Behaviour with cigarettes and no light: a random walk between four points.
void Pers_1::progulka() {
  if (!pers_idet) {
    // The point he stands at may be drawn again; he then counts as arrived on the next frame and a
    // new draw follows.
    napravlenie = engine().random().range(0, 4);
    pers_idet = true;
    return;
  }
  hw::GameObject* tochki[4] = {Tochka_1.get(), Tochka_2.get(), Tochka_3.get(), Tochka_4.get()};
  // Keeps the index inside the array of four whatever value the field holds.
  if (napravlenie < 0 || napravlenie > 3) napravlenie = 0;
  if (shag_k(*tochki[napravlenie], speed_2)) pers_idet = false;
  povorot();
  zapomnit();
  const float y_igroka = player ? player->transform().position().y : 0.0f;
  // At y 1.0 the compared height is 0.598: a player at 0.3 is nearer the viewer and gets him drawn
  // behind, a player at 0.8 gets him drawn in front.
  Order(transform().position().y - kSdvig_ordera > y_igroka ? kOrder_za : kOrder_pered);
}

// Behaviour once the sparks are there: the route to them, and the light.
void Pers_1::prikurivanie() {
  if (Etap_prikur == 0) {
    vkl(stenka_2);
    invoke(&Pers_1::vykl_player, kVykl_player);
    if (shag_k(*Tochka_3, speed_2)) Etap_prikur = 1;
  }
  // The stages are separate tests, not alternatives, so the frame that reaches one point also
  // takes the first step towards the next.
  if (Etap_prikur == 1 && shag_k(*Tochka_2, speed_2)) Etap_prikur = 2;
  if (Etap_prikur == 2 && shag_k(*Tochka_1, speed_2)) Etap_prikur = 3;
  if (Etap_prikur == 3 && shag_k(*Tochka_5, speed_2)) Etap_prikur = 4;
  if (Etap_prikur == 4) {
    animator->play("Pers_1_sigaret_on");
    animator->play("Pers_1_dym_1");
    Etap_prikur = 5;
    invoke(&Pers_1::vkl_player, kVkl_player);
    Game_data::L1_Pers_1_prikuril = true;
    report_achievement(engine(), "ACHIEVEMENT_LIGHTER");
    invoke(&Pers_1::Exit_level_true, kExit_level);
  }
  povorot();
  zapomnit();
}

// The step is scaled by frame time, 0.06 at speed 3 and 50 frames per second. Arrival is judged in
// x and y alone, so a difference in z does not hold him up.
bool Pers_1::shag_k(const hw::GameObject& tochka, float v) {
  const hw::Vec3 cel = tochka.transform().position();
  transform().set_position(
      hw::move_towards(transform().position(), cel, v * engine().delta_time()));
  return distance_xy(transform().position(), cel) < kBlizko;
}

// Has to run before zapomnit(), which would wipe out the difference in x. The sign is put on the
// absolute scale, so repeated calls do not flip him back, and standing still keeps his facing.
void Pers_1::povorot() {
  const float x = transform().position().x;
  if (x == transX) return;
  hw::Vec3 s = transform().local_scale();
  s.x = x > transX ? std::abs(s.x) : -std::abs(s.x);
  transform().set_local_scale(s);
}

void Pers_1::zapomnit() {
  const hw::Vec3 p = transform().position();
  transX = p.x;
  transY = p.y;
}

// Writes to the body parts only when the order changes; empty entries and parts without a sprite
// are passed over.
void Pers_1::Order(int32_t ord) {
  if (ord == ord_pam) return;
  for (auto& chast : Chasty_tela) {
    if (!chast) continue;
    if (auto* sp = chast->get_component<hw::Sprite>()) sp->order = ord;
  }
  ord_pam = ord;
}

void Pers_1::Propusk() { propusk = false; }
void Pers_1::vykl_player() { lock_player(*AgScr, Lock::Taps); }
void Pers_1::vkl_player() { release_player(*AgScr, Lock::Taps); }

void Pers_1::Ini_pryzhok() {
  Etap_pryzhok = 0;
  Zvuk_1_raz = false;
}

void Pers_1::Exit_level_true() { vkl(exit_level); }

void Pers_1::Invoke_raznoe() {
  blok = false;
  Zadacha->set_active(false);
}

void Pers_1::AgScr_Otkluchit_lev_kn_false() { unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn); }

// clang-format off
HW_SCRIPT(Pers_1,
    HW_FIELD(player) HW_FIELD(Topot_zvuk) HW_FIELD(Zadacha) HW_FIELD(Chasty_tela)
    HW_FIELD(ord_pam) HW_FIELD(Pachka_1) HW_FIELD(Pachka_2) HW_FIELD(Pachka_3) HW_FIELD(Blizhe)
    HW_FIELD(N_pachki) HW_FIELD(speed) HW_FIELD(speed_2) HW_FIELD(speed_pryzhok)
    HW_FIELD(Tochka_1) HW_FIELD(Tochka_2) HW_FIELD(Tochka_3) HW_FIELD(Tochka_4)
    HW_FIELD(Tochka_5) HW_FIELD(pers_idet) HW_FIELD(napravlenie) HW_FIELD(transX)
    HW_FIELD(transY) HW_FIELD(pryzhok) HW_FIELD(Etap_pryzhok) HW_FIELD(Etap_prikur)
    HW_FIELD(Pryzhok_razreshen) HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(Zvuk_2) HW_FIELD(blok) HW_FIELD(Zvuk_1_raz) HW_FIELD(obryvok_1)
    HW_FIELD(obryvok_2) HW_FIELD(obryvok_3) HW_FIELD(obryvok_4) HW_FIELD(stenka_2)
    HW_FIELD(AgScr) HW_FIELD(player_trans) HW_FIELD(AgScr_Otkluchit_lev_kn) HW_FIELD(propusk)
    HW_FIELD(exit_level)
    HW_METHOD(Propusk) HW_METHOD(vykl_player) HW_METHOD(vkl_player) HW_METHOD(Ini_pryzhok)
    HW_METHOD(Exit_level_true) HW_METHOD(Invoke_raznoe) HW_METHOD(AgScr_Otkluchit_lev_kn_false))
// clang-format on
