/*
 * Eases the camera toward one height per frame and then moves the attached objects from the
 * camera's new position. The start handler records the distances that the late frame handler adds
 * back, so the objects must stand at their intended places when the scene starts.
 */
#include "game/Scripts/Level_3/Camera_for_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace {

// A missing object counts as height 0; `set_y` ignores it, so optional riders may stay unassigned.
float y_of(const hw::GameObject* o) { return o ? o->transform().position().y : 0.0f; }

void set_y(hw::GameObject* o, float y) {
  if (!o) return;
  hw::Vec3 p = o->transform().position();
  p.y = y;
  o->transform().set_position(p);
}

}  // namespace

void Camera_for_Player::on_start() {
  if (!target || !Down_camera || !Up_camera)
    engine().log().error(game_object().name() + ": the camera has no player or band to follow");
  X_const = transform().position();
  const float cam = X_const.y;
  // These two distances keep their sign: a camera at 2 and a button at 5 give 3, and at camera
  // height 10 the button goes to 13. The panel distances are positive and are subtracted instead.
  RaznizaY_help = y_of(help.get()) - cam;
  RaznizaY_zamok = y_of(zamok.get()) - cam;
  RaznizaY_pult = kPult;
  RaznizaY_pult_cherep = kPult_cherep;
  RaznizaY_fon = std::fabs(y_of(fon.get()) - cam);
}

// With the default 0.125 a gap of 8 shrinks to 7 in one frame and to 6.125 in the next. The share
// is per frame, not per second, so the pace depends on the frame rate.
void Camera_for_Player::k_vysote(float y) {
  desiredPosition = hw::Vec3(X_const.x, y, X_const.z);
  const float s = std::clamp(smoothSpeed, 0.0f, 1.0f);
  const hw::Vec3 p = transform().position();
  transform().set_position(p + (desiredPosition - p) * s);
  const float cam = transform().position().y;
  set_y(help.get(), cam + RaznizaY_help);
  set_y(zamok.get(), cam + RaznizaY_zamok);
}

void Camera_for_Player::on_late_frame() {
  if (otkluchit_slezhenie_cam) return;
  if (Gol_1_ON) {
    if (!target_cilindr) return;
    k_vysote(y_of(target_cilindr.get()));
    const float cam = transform().position().y;
    set_y(pult.get(), cam - RaznizaY_pult);
    set_y(fon.get(), RaznizaY_fon + cam * kFon);
    return;
  }
  // Placed before the band check, because the return there would otherwise leave the panel behind.
  if (pult_cherep && pult_cherep->active_in_hierarchy())
    set_y(pult_cherep.get(), transform().position().y - RaznizaY_pult_cherep);
  if (!target || !Down_camera || !Up_camera) return;
  const float y = y_of(target.get());
  if (!(y > y_of(Down_camera.get()) && y < y_of(Up_camera.get()))) return;
  k_vysote(y);
  const float cam = transform().position().y;
  set_y(fon.get(), RaznizaY_fon + cam * kFon);
  set_y(Fon_perednii.get(), RaznizaY_fon + cam * kFon_perednii);
}

// clang-format off
HW_SCRIPT(Camera_for_Player,
    HW_FIELD(target) HW_FIELD(target_cilindr) HW_FIELD(help) HW_FIELD(zamok) HW_FIELD(pult)
    HW_FIELD(pult_cherep) HW_FIELD(smoothSpeed) HW_FIELD(desiredPosition) HW_FIELD(Down_camera)
    HW_FIELD(Up_camera) HW_FIELD(X_const) HW_FIELD(RaznizaY_help) HW_FIELD(RaznizaY_zamok)
    HW_FIELD(RaznizaY_pult) HW_FIELD(RaznizaY_pult_cherep) HW_FIELD(RaznizaY_fon)
    HW_FIELD(Gol_1_ON) HW_FIELD(fon) HW_FIELD(Fon_perednii) HW_FIELD(otkluchit_slezhenie_cam))
// clang-format on
