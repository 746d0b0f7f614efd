// The level-4 camera: it keeps the player (seated in the vehicle or on foot) in the middle
// of the screen while he is strictly inside the box of the four markers, and stands still
// while he is on its edge or outside. The inventory strip and the hint button ride along
// at their offsets from the camera; `fon` stays on the camera, and the two background
// layers `fon_0` and `fon_1` scroll slower than it by their parallax factors. The script
// moves the scene's "Main Camera".
#pragma once

#include "engine/core/script.h"

class Camera_for_Player_L4 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> player;
  hw::Ref<hw::GameObject> inventar;
  hw::Ref<hw::GameObject> help;
  float RaznizaX_help = 0.0f;
  float RaznizaX_inventar = 0.0f;
  float RaznizaY_help = 0.0f;
  float RaznizaY_inventar = 0.0f;
  hw::Ref<hw::GameObject> Down_camera;
  hw::Ref<hw::GameObject> Up_camera;
  hw::Ref<hw::GameObject> Left_camera;
  hw::Ref<hw::GameObject> Right_camera;
  hw::Ref<hw::GameObject> fon;
  hw::Ref<hw::GameObject> fon_0;
  hw::Ref<hw::GameObject> fon_1;
  float parallax = 0.0f;
  float paralax_1 = 0.0f;
  float startposX = 0.0f;
  float startposY = 0.0f;
  float startposX_1 = 0.0f;
  float startposY_1 = 0.0f;

  void on_start() override;
  void on_fixed_step() override;

  void Parallax();

 private:
  hw::Ref<hw::GameObject> kamera_;
};
