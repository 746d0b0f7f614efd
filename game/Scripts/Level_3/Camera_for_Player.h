// The level-3 camera, on "Main Camera": the scene is a tall interior that it scrolls only
// vertically. Its late frame handler, when following is on (`otkluchit_slezhenie_cam`
// clear; the bed panel switches it off for its sequences):
// - arm-panel mode (`Gol_1_ON`): eases toward the arm cylinder's height, wherever the
//   player stands; the hint button, `zamok` and the arm panel ride along, the background
//   layer scrolls at 0.12 of the camera, the foreground layer stays;
// - otherwise the skull panel, while shown, rides 2.5 below the camera; and only while the
//   player's height lies strictly between `Down_camera` and `Up_camera` the camera eases
//   toward his height, the hint button and `zamok` ride along, the background layer
//   scrolls at 0.12 and the foreground layer at 0.5 of the camera.
// Easing moves by `smoothSpeed` (clamped to 0..1) of the gap each frame; x and z stay at
// the camera's start values. Riders keep their own x and z.
#pragma once

#include "engine/core/script.h"

class Camera_for_Player : public hw::Script {
 public:
  static constexpr float kPult = 3.2f;
  static constexpr float kPult_cherep = 2.5f;
  static constexpr float kFon = 0.12f;
  static constexpr float kFon_perednii = 0.5f;

  hw::Ref<hw::GameObject> target;
  hw::Ref<hw::GameObject> target_cilindr;
  hw::Ref<hw::GameObject> help;
  hw::Ref<hw::GameObject> zamok;
  hw::Ref<hw::GameObject> pult;
  hw::Ref<hw::GameObject> pult_cherep;
  float smoothSpeed = 0.125f;
  hw::Vec3 desiredPosition;
  hw::Ref<hw::GameObject> Down_camera;
  hw::Ref<hw::GameObject> Up_camera;
  hw::Vec3 X_const;
  float RaznizaY_help = 0.0f;
  float RaznizaY_zamok = 0.0f;
  float RaznizaY_pult = 0.0f;
  float RaznizaY_pult_cherep = 0.0f;
  float RaznizaY_fon = 0.0f;
  bool Gol_1_ON = false;
  hw::Ref<hw::GameObject> fon;
  hw::Ref<hw::GameObject> Fon_perednii;
  bool otkluchit_slezhenie_cam = false;

  void on_start() override;
  void on_late_frame() override;

 private:
  void k_vysote(float y);
};
