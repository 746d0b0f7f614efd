/*
 * Chooses how the player enters the scene from two Game_data values and, on a first visit, flies
 * him in frame by frame. on_start either places him or raises Razreschit_polet, which lets
 * on_frame run the flight until the landing clears it. Both ways end by giving AgentScript a point
 * to walk to.
 */
#include "game/Scripts/Level_2/Ini_scene_2.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/sprite.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kStenkaDelay = 0.2f;
constexpr float kFlightSpeed = 3.0f;
constexpr float kLanded = 0.2f;
constexpr float kFacingRight = 0.85f;
constexpr int32_t kZaborBehind = -1;
constexpr int32_t kZaborInFront = 10;
constexpr float kNevidimka = 0.1f;
constexpr float kPlaceDelay = 0.1f;
constexpr float kFadeStep = 0.2f;
constexpr float kFadePause = 0.05f;
}  // namespace

void Ini_scene_2::on_start() {
  invoke(&Ini_scene_2::Stenka_on, kStenkaDelay);
  AgScr = find_AgentScript(engine());
  Razreschit_polet = false;
  etap = 0;
  speed = kFlightSpeed;

  // The lookup of AgScr above must come first, since the lock here and the walks below use it.
  // Razreschit_polet is raised last, so a missing path agent, which throws, leaves the flight off.
  if (Game_data::L2_pervyi_zapusk == 0) {
    lock_player(*AgScr, Lock::Taps);
    Agent_vkl(false);
    Order_vse(*Zabor, kZaborBehind);
    Razreschit_polet = true;
    return;
  }
  if (Game_data::L2_pervyi_zapusk != 1) return;
  switch (Game_data::Gde_poyavitca) {
    case 1:
      Player_v_tochku(*Tochka_3);
      Dvizh_k_tochke(*Tochka_5);
      break;
    case 2:
      anim->play("Dver_l2_2_minus");
      myFx->play_one_shot(Zvuk_2);
      AgScr->Nevidimka(kNevidimka);
      // The walk to Tochka_2 is ordered in the delayed call, together with the placing, so it
      // starts from the doorway.
      invoke(&Ini_scene_2::Player_v_tochk, kPlaceDelay);
      break;
    default:  // the player stays where the scene put him
      break;
  }
}

void Ini_scene_2::on_frame() {
  if (!Razreschit_polet) return;
  hw::Transform& t = Player->transform();
  // The first flight frame places player and cloud at Tochka_4, then goes straight on to the first
  // step of the move.
  if (etap == 0) {
    Player_v_tochku(*Tochka_4);
    Oblako->transform().set_position(t.position());
    etap = 1;
  }
  if (etap != 1) return;

  hw::Vec3 s = t.local_scale();
  s.x = kFacingRight;
  t.set_local_scale(s);
  const hw::Vec3 cel = Tochka_3->transform().position();
  // Scaling by the frame time keeps the speed independent of the frame rate: 3 units per second is
  // 0.06 in a 0.02 s frame.
  hw::Vec3 p = hw::move_towards(t.position(), cel, speed * engine().delta_time());
  t.set_position(p);
  Oblako->transform().set_position(p);

  if (hw::distance_xy(p, cel) >= kLanded) return;
  // The agent is switched back on before the walk is ordered at the end. Clearing Razreschit_polet
  // makes this block run once.
  Agent_vkl(true);
  Order_vse(*Zabor, kZaborInFront);
  Razreschit_polet = false;
  release_player(*AgScr, Lock::Taps);
  Game_data::L2_pervyi_zapusk = 1;
  Game_data::Gde_poyavitca = 1;
  start_routine(Zatuhanie());
  myFx->play_one_shot(Zvuk);
  Dvizh_k_tochke(*Tochka_5);
}

void Ini_scene_2::Stenka_on() { stenka->set_active(true); }

void Ini_scene_2::Player_v_tochk() {
  Player_v_tochku(*Tochka_1);
  Dvizh_k_tochke(*Tochka_2);
}

hw::Routine Ini_scene_2::Zatuhanie() {
  hw::Sprite* sr = Oblako ? Oblako->get_component<hw::Sprite>() : nullptr;
  if (!sr) co_return;
  hw::Color c = sr->color;
  // From alpha 1 this takes about five steps of 0.2, some 0.25 s in all. The clamp stops a
  // rounding remainder from pushing alpha below zero.
  while (c.a > 0.0f) {
    c.a = std::clamp(c.a - kFadeStep, 0.0f, 1.0f);
    sr->color = c;
    co_await hw::wait_seconds(kFadePause);
  }
  c.a = 0.0f;
  sr->color = c;
}

void Ini_scene_2::Player_v_tochku(const hw::GameObject& Tochka) {
  Player->transform().set_position(Tochka.transform().position());
}

// Only sets the target and raises the flag; the walk itself is left to AgentScript.
void Ini_scene_2::Dvizh_k_tochke(const hw::GameObject& Tochka) {
  AgScr->targetPosition = Tochka.transform().position();
  AgScr->immiLevKnopka = true;
}

void Ini_scene_2::Agent_vkl(bool vkl) {
  hw::NavAgent* a = Player->get_component<hw::NavAgent>();
  if (!a) throw hw::MissingReferenceError("the player has no path agent");
  a->set_enabled(vkl);
}

// clang-format off
HW_SCRIPT(Ini_scene_2,
    HW_FIELD(AgScr) HW_FIELD(Player) HW_FIELD(Zabor) HW_FIELD(Oblako) HW_FIELD(Razreschit_polet)
    HW_FIELD(etap) HW_FIELD(speed) HW_FIELD(Tochka_1) HW_FIELD(Tochka_2) HW_FIELD(Tochka_3)
    HW_FIELD(Tochka_4) HW_FIELD(Tochka_5) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(anim) HW_FIELD(stenka) HW_METHOD(Stenka_on) HW_METHOD(Player_v_tochk))
// clang-format on
