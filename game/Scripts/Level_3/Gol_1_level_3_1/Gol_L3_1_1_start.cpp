/*
 * Seats the player at the arm's panel and holds him in the seated pose. on_start finds him, his
 * animator and the camera; on_press locks and places him, then leaves Zaderzhka to run later
 * through invoke, while on_frame restores the pose if another animation has replaced it. Nothing
 * here undoes the seating: Knopka_4_up of Gol_level_3_1_1 does that.
 */
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_L3_1_1_start.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Camera_for_Player.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
// The seated player faces the panel on his left.
constexpr hw::Vec3 kSidit_scale{-0.9f, 0.85f, 0.8f};
}  // namespace

void Gol_L3_1_1_start::on_start() {
  AgScr = find_AgentScript(engine());
  if (AgScr) anim = AgScr->game_object().get_component<hw::Animator>();
  if (hw::GameObject* o = engine().find("Main Camera"))
    camera_For_Player = o->get_component<Camera_for_Player>();
  if (!AgScr || !camera_For_Player)
    engine().log().error(game_object().name() + ": no player or level camera for the chair");
}

void Gol_L3_1_1_start::on_frame() {
  if (!AgScr || !anim || !AgScr->Player_sidit) return;
  if (anim->current_state_name() != "Player_sidit") anim->play("Player_sidit");
}

void Gol_L3_1_1_start::on_press() {
  if (!AgScr) return;
  if (Game_data::L3_Gol_1_OK || !Game_data::L3_Gol_2_OK) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Moves, kOwnReach)) return;
  // Tested before lock_player, so a missing seat cannot leave him locked with no panel to free
  // him.
  if (!Tochka_sidit) {
    engine().log().error(game_object().name() + ": the chair has no seat point");
    return;
  }
  lock_player(*AgScr);
  AgScr->Player_sidit = true;
  AgScr->Player_v_tochku(Tochka_sidit.get());
  hw::set_active(Kreslo_mask.get(), true);
  hw::Transform& t = AgScr->transform();
  // Only a right-facing player is mirrored; with x already at -0.9 his scale is left alone.
  if (t.local_scale().x > 0.0f) t.set_local_scale(kSidit_scale);
  invoke(&Gol_L3_1_1_start::Zaderzhka, kZaderzhka);
  hw::set_active(Pult.get(), true);
}

void Gol_L3_1_1_start::Zaderzhka() {
  if (camera_For_Player) camera_For_Player->Gol_1_ON = true;
}

// clang-format off
HW_SCRIPT(Gol_L3_1_1_start,
    HW_FIELD(AgScr) HW_FIELD(camera_For_Player) HW_FIELD(Tochka_sidit) HW_FIELD(Pult)
    HW_FIELD(Kreslo_mask) HW_FIELD(anim) HW_METHOD(Zaderzhka) HW_FINDS("Main Camera"))
// clang-format on
