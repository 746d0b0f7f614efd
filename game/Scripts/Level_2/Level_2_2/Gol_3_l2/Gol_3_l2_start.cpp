#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2_start.h"

#include "engine/core/engine.h"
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

bool Gol_3_l2_start::player_ryadom(bool vyshe) const {
  if (!AgScr) return false;
  const float y = transform().position().y;
  const float player_y = AgScr->transform().position().y;
  if (vyshe ? !(y < player_y) : !(y > player_y)) return false;
  return player_within(game_object(), AgScr->game_object(), kOwnReach);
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
