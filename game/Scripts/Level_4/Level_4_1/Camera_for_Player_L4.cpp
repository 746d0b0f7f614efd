/*
 * Moves the camera with the player in the fixed step, then places everything that depends on the
 * camera from its new position. Offsets and layer origins are recorded once in on_start and not
 * changed afterwards; each placement is computed from them afresh, so no error builds up over
 * time. When the camera does not move, the step leaves the strip, the button and the layers alone
 * too.
 */
#include "game/Scripts/Level_4/Level_4_1/Camera_for_Player_L4.h"

#include "engine/core/engine.h"

namespace {
// Takes x and y from the camera but keeps the object's own z, and so its depth.
void na_smeshenii(const hw::Ref<hw::GameObject>& o, hw::Vec3 kamera, float dx, float dy) {
  if (!o) return;
  const hw::Vec3 p = o->transform().position();
  o->transform().set_position({kamera.x + dx, kamera.y + dy, p.z});
}

// x0 and y0 are the layer's place for a camera at 0. With k 0.2, x0 3 and the camera at x 10 the
// layer stands at 10 * 0.8 + 3 = 11, so on screen it has slid from 3 to 1 relative to the camera.
// A k of 0 ties it to the camera, a k of 1 fixes it in the world.
void sloi(const hw::Ref<hw::GameObject>& o, hw::Vec3 kamera, float k, float x0, float y0) {
  if (!o) return;
  const hw::Vec3 p = o->transform().position();
  o->transform().set_position({kamera.x * (1.0f - k) + x0, y0 + kamera.y * (1.0f - k), p.z});
}
}  // namespace

void Camera_for_Player_L4::on_start() {
  kamera_ = engine().find("Main Camera");
  player = engine().find("Player");
  inventar = engine().find("Inventar");
  help = engine().find("Help");
  if (!kamera_) {
    engine().log().error(game_object().name() + ": no \"Main Camera\" to move");
    return;
  }
  // The offsets come from where the scene places the objects, so they must be read before the
  // camera first moves.
  const hw::Vec3 k = kamera_->transform().position();
  if (inventar) {
    RaznizaX_inventar = inventar->transform().position().x - k.x;
    RaznizaY_inventar = inventar->transform().position().y - k.y;
  }
  if (help) {
    RaznizaX_help = help->transform().position().x - k.x;
    RaznizaY_help = help->transform().position().y - k.y;
  }
  if (fon_0) {
    startposX = fon_0->transform().position().x;
    startposY = fon_0->transform().position().y;
  }
  if (fon_1) {
    startposX_1 = fon_1->transform().position().x;
    startposY_1 = fon_1->transform().position().y;
  }
  Parallax();
}

void Camera_for_Player_L4::on_fixed_step() {
  if (!kamera_ || !player || !Down_camera || !Up_camera || !Left_camera || !Right_camera) return;
  const hw::Vec3 p = player->transform().position();
  // Both axes are tested together: leaving the box sideways stops vertical following as well.
  const bool v_ramke =
      Down_camera->transform().position().y < p.y && p.y < Up_camera->transform().position().y &&
      Left_camera->transform().position().x < p.x && p.x < Right_camera->transform().position().x;
  if (!v_ramke) return;
  const hw::Vec3 k = kamera_->transform().position();
  kamera_->transform().set_position({p.x, p.y, k.z});
  const hw::Vec3 nov = kamera_->transform().position();
  na_smeshenii(inventar, nov, RaznizaX_inventar, RaznizaY_inventar);
  na_smeshenii(help, nov, RaznizaX_help, RaznizaY_help);
  Parallax();
}

void Camera_for_Player_L4::Parallax() {
  if (!kamera_) return;
  const hw::Vec3 k = kamera_->transform().position();
  sloi(fon_0, k, parallax, startposX, startposY);
  sloi(fon_1, k, paralax_1, startposX_1, startposY_1);
  // Unlike the two layers, this one takes the camera's z too.
  if (fon) fon->transform().set_position(k);
}

// clang-format off
HW_SCRIPT(Camera_for_Player_L4,
    HW_FIELD(player) HW_FIELD(inventar) HW_FIELD(help) HW_FIELD(RaznizaX_help)
    HW_FIELD(RaznizaX_inventar) HW_FIELD(RaznizaY_help) HW_FIELD(RaznizaY_inventar)
    HW_FIELD(Down_camera) HW_FIELD(Up_camera) HW_FIELD(Left_camera) HW_FIELD(Right_camera)
    HW_FIELD(fon) HW_FIELD(fon_0) HW_FIELD(fon_1) HW_FIELD(parallax) HW_FIELD(paralax_1)
    HW_FIELD(startposX) HW_FIELD(startposY) HW_FIELD(startposX_1) HW_FIELD(startposY_1)
    HW_METHOD(Parallax))
// clang-format on
