/*
 * Turns taps on the booth's box and its two doors into guarded actions. Each action first checks
 * which side of the box's height the player is on and how near he is, then plays a sound, holds
 * him and starts an animation or the close-up. Dver_otkryta decides which way the first door moves
 * next, while the lasting result of the puzzle is read from Game_data.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2_start.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "game/Scripts/Menu/Game_data.h"

void Gol_3_l2_start::on_start() {
  AgScr = find_AgentScript(engine());
  anim = game_object().get_component<hw::Animator>();
  Dver_otkryta = false;
  if (Game_data::L2_Gol_3_OK) {
    hw::set_active(Chert_2_lezhit.get(), true);
    hw::set_active(Krutilka.get(), true);
  }
}

// Heights are compared strictly, so a player exactly level with the box fails both variants.
bool Gol_3_l2_start::player_ryadom(bool vyshe) const {
  if (!AgScr) return false;
  const float y = transform().position().y;
  const float player_y = AgScr->transform().position().y;
  if (vyshe ? !(y < player_y) : !(y > player_y)) return false;
  return player_within(game_object(), AgScr->game_object(), kOwnReach);
}

// Takes only the size from the wall's outline, because the open door carries the wall away, and
// centres that size on Proem_dver. With a wall 0.4 wide and an agent radius of 0.3, he is inside
// while his x is less than 0.2 + 0.3 = 0.5 from the centre, and y has to pass the same test. A
// missing doorway, wall or player gives false, so the door may then close.
bool Gol_3_l2_start::player_v_proeme() const {
  if (!AgScr) return false;
  const hw::GameObject* proem = game_object().find_child("Proem_dver");
  const hw::GameObject* stena = game_object().find_child("Dver/Dver_stena");
  const auto* wall = stena ? stena->get_component<hw::NavObstacle>() : nullptr;
  if (!proem || !wall) return false;
  // The wall's size (wherever the open door has it now), around the doorway.
  float lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
  for (const hw::Vec2 v : wall->world_outline()) {
    lo_x = std::min(lo_x, v.x);
    hi_x = std::max(hi_x, v.x);
    lo_y = std::min(lo_y, v.y);
    hi_y = std::max(hi_y, v.y);
  }
  // An outline without points leaves lo_x at plus infinity and hi_x at minus infinity; this
  // catches it before a size is computed.
  if (lo_x > hi_x) return false;
  const auto* agent = AgScr->game_object().get_component<hw::NavAgent>();
  const float r = agent ? agent->radius : 0.0f;
  const hw::Vec3 c = proem->transform().position();
  const hw::Vec3 p = AgScr->transform().position();
  return std::fabs(p.x - c.x) < 0.5f * (hi_x - lo_x) + r &&
         std::fabs(p.y - c.y) < 0.5f * (hi_y - lo_y) + r;
}

void Gol_3_l2_start::zvuk(const hw::SoundRef& clip) {
  if (myFx) myFx->play_one_shot(clip);
}

void Gol_3_l2_start::Start_gol_3_l2() {
  if (!AgScr || player_locked(*AgScr, Lock::Moves) || Game_data::L2_Gol_3_OK) return;
  if (!player_ryadom(false)) return;
  // Without its board or its place the close-up cannot open: the player stays free.
  if (!Gol_3_l2_big || !tochka) return;
  zvuk(Zvuk);
  lock_player(*AgScr);
  engine().instantiate(Gol_3_l2_big, tochka->transform().position());
}

void Gol_3_l2_start::Dver() {
  if (!AgScr || player_locked(*AgScr, Lock::Moves)) return;
  if (!player_ryadom(false)) return;
  // Closed over him, the door would leave him inside it, free to step out either side.
  if (Dver_otkryta && player_v_proeme()) return;
  zvuk(Zvuk_2);
  AgScr->Stop_player_true_false_time(kStop_dver);
  if (Dver_otkryta) {
    if (anim) anim->play("Gol_3_l2_dver_minus");
    Dver_otkryta = false;
  } else {
    if (anim) anim->play("Gol_3_l2_dver");
    Dver_otkryta = true;
  }
}

void Gol_3_l2_start::Dver_budka() {
  // player_ryadom also returns false without AgScr, which is why AgScr can be used below with no
  // test of its own.
  if (!player_ryadom(true) || !Game_data::L2_Gol_3_OK) return;
  AgScr->Stop_player_true_false_time(kStop_dver);
  zvuk(Zvuk_2);
  if (anim) anim->play("Gol_3_l2_dver_budka");
  hw::set_active(Krutilka.get(), true);
  hw::set_active(stenka_dver.get(), false);
}

void Gol_3_l2_start::Chert_2_spit() { hw::set_active(Chert_2_lezhit.get(), true); }

// clang-format off
HW_SCRIPT(Gol_3_l2_start,
    HW_FIELD(AgScr) HW_FIELD(Gol_3_l2_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(Zvuk_2) HW_FIELD(anim) HW_FIELD(Dver_otkryta) HW_FIELD(dver_budka_)
    HW_FIELD(stenka_dver) HW_FIELD(Chert_2_lezhit) HW_FIELD(Krutilka)
    HW_METHOD(Start_gol_3_l2) HW_METHOD(Dver) HW_METHOD(Dver_budka) HW_METHOD(Chert_2_spit))
// clang-format on
