/*
 * Seats the player at the lock box, opens a copy of the close-up and exchanges the closed lid for
 * the open one. The flag L3_Gol_2_OK decides at scene start whether the closed lid is needed at
 * all. In between, on_press starts the close-up, and Kryshka and Keslo_mask_false are the calls
 * that end the scene from outside.
 */
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_L3_1_2_start.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
// The seated player faces the box on his left.
constexpr hw::Vec3 kSidit_scale{-0.9f, 0.85f, 0.8f};
}  // namespace

void Gol_L3_1_2_start::on_start() {
  if (Game_data::L3_Gol_2_OK) {
    // A different field from the `kryshka_otkr` that Kryshka turns on; the sound object stays
    // untouched here, so a reload does not switch it on.
    if (gol_L3_1_2_kryshka_otkr) gol_L3_1_2_kryshka_otkr->set_active(true);
    engine().destroy(game_object());
    return;
  }
  AgScr = find_AgentScript(engine());
  if (AgScr) anim = AgScr->game_object().get_component<hw::Animator>();
  if (!AgScr) engine().log().error(game_object().name() + ": no player to seat");
}

void Gol_L3_1_2_start::on_frame() {
  if (!AgScr || !anim || !AgScr->Player_sidit) return;
  if (anim->current_state_name() != "Player_sidit") anim->play("Player_sidit");
}

void Gol_L3_1_2_start::on_press() {
  if (!AgScr) return;
  if (Game_data::L3_Gol_2_OK) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Both, kOwnReach)) return;
  // All three are tested before the lock, since the close-up is what the seated player works with.
  if (!Gol_level_3_1_2_big || !tochka || !Tochka_sidit) {
    engine().log().error(game_object().name() + ": the close-up, its point or the seat is missing");
    return;
  }
  lock_player(*AgScr);
  AgScr->Player_sidit = true;
  AgScr->Player_v_tochku(Tochka_sidit.get());
  if (Kreslo_mask) Kreslo_mask->set_active(true);
  hw::Transform& t = AgScr->transform();
  if (t.local_scale().x > 0.0f) t.set_local_scale(kSidit_scale);
  engine().instantiate(Gol_level_3_1_2_big, tochka->transform().position());
}

void Gol_L3_1_2_start::Kryshka() {
  if (kryshka_otkr) kryshka_otkr->set_active(true);
  if (Zvuk_kr_otkr) Zvuk_kr_otkr->set_active(true);
  engine().destroy(game_object());
}

void Gol_L3_1_2_start::Keslo_mask_false() {
  // Takes away the mask only; Player_sidit and the player's lock are not changed here.
  if (Kreslo_mask) Kreslo_mask->set_active(false);
}

void Zvuk_kryshk_otkr::on_start() {
  if (myFx) myFx->play_one_shot(Zvuk);
}

// clang-format off
HW_SCRIPT(Gol_L3_1_2_start,
    HW_FIELD(AgScr) HW_FIELD(Gol_level_3_1_2_big) HW_FIELD(tochka) HW_FIELD(kryshka_otkr)
    HW_FIELD(Tochka_sidit) HW_FIELD(gol_L3_1_2_kryshka_otkr) HW_FIELD(Zvuk_kr_otkr)
    HW_FIELD(Kreslo_mask) HW_FIELD(anim) HW_METHOD(Kryshka) HW_METHOD(Keslo_mask_false))
HW_SCRIPT(Zvuk_kryshk_otkr, HW_FIELD(myFx) HW_FIELD(Zvuk))
// clang-format on
