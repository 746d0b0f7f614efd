/*
 * Runs the exit ride as a small state machine driven by `Etap`. The contact handler only moves it
 * from 0 to 1; the frame handler does the set-up, steps the player from point to point and
 * schedules the level load on the way.
 */
#include "game/Scripts/Level_3/Vyhod_l3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Level_3_obshchee.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

void Vyhod_l3::on_start() {
  AgScr = find_AgentScript(engine());
  Etap = 0;
  speed = kSpeed;
  N_tochki = 0;
  invoke(&Vyhod_l3::Achievement_steam, kAchievement);
}

void Vyhod_l3::Achievement_steam() { report_achievement(engine(), "ACHIEVEMENT_THE_HOLIDAY"); }

void Vyhod_l3::on_contact_enter(hw::GameObject& other) {
  // Once the ride has begun, further contacts change nothing, since only the start handler sets 0
  // again.
  if (other.tag() != "Player" || Etap != 0) return;
  if (inventar_) inventar_->set_active(false);
  Etap = 1;
}

void Vyhod_l3::on_frame() {
  if (!AgScr) return;
  if (Etap == 1) {
    lock_player(*AgScr, Lock::Taps);
    if (AgScr->navMeshAgent) AgScr->navMeshAgent->set_enabled(false);
    anim = AgScr->game_object().get_component<hw::Animator>();
    if (anim) anim->play("Player");
    Etap = 2;
    N_tochki = 0;
  }
  if (Etap != 2) return;
  // Also catches an empty path, which ends the ride in its first frame.
  if (N_tochki < 0 || N_tochki >= static_cast<int32_t>(tochki.size())) {
    N_tochki = 0;
    Etap = 3;
    return;
  }
  hw::GameObject* tochka = tochki[static_cast<size_t>(N_tochki)].get();
  if (!tochka) {
    engine().log().error(game_object().name() + ": path point " + std::to_string(N_tochki) +
                         " is missing");
    Etap = 3;
    return;
  }
  hw::Vec3 cel = tochka->transform().position();
  cel.z = 0.0f;
  // The index advances only when under 0.1 is left, so at most one point is passed per frame.
  if (level3::shag_k(AgScr->game_object(), cel, speed * engine().delta_time()) >= kBlizko) return;
  ++N_tochki;
  // The index is already raised here: 5 means that the point at index 4 was just reached. With
  // exactly five points the ride ends below in this same frame, but the load is already scheduled.
  if (N_tochki == kTochka_truba) {
    if (anim) anim->play("Player Idle");
    if (truba_mask) truba_mask->set_active(true);
    speed = kSpeed_truba;
    if (myFx) myFx->play_one_shot(Zvuk);
    invoke(&Vyhod_l3::Load_level_4, kZagruzka);
  }
  if (N_tochki > static_cast<int32_t>(tochki.size()) - 1) {
    N_tochki = 0;
    Etap = 3;
  }
}

void Vyhod_l3::Load_level_4() {
  Game_data::Fon_music_time = 0.0f;
  Game_data::Gde_poyavitca = 0;
  engine().load_scene(Scenes::kLevel4First);
}

// clang-format off
HW_SCRIPT(Vyhod_l3,
    HW_FIELD(AgScr) HW_FIELD(Etap) HW_FIELD(anim) HW_FIELD(tochki) HW_FIELD(speed)
    HW_FIELD(N_tochki) HW_FIELD(truba_mask) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(inventar_)
    HW_METHOD(Achievement_steam) HW_METHOD(Load_level_4))
// clang-format on
