// The labyrinth's minimap (Mini_karta) and the simpler one of scene 11 (Mini_karta_0,
// the vehicle only). The map rides with the camera: small (half size) in the lower right
// corner at the camera plus (6, -2.8), or, after a press on it (On_Point_Down), large in
// the middle of the screen; another press makes it small again. Each marker stands, within
// the map, where it stood at start plus its object's way since start divided by `k` (8.4
// world units per map unit in the labyrinth, 5 in scene 11). Enlarging the map of scene 11
// also takes away the pointer hint `Ukaz_2` that points at it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Mini_karta : public hw::Script {
 public:
  hw::Ref<hw::GameObject> main_camera;
  hw::Ref<hw::GameObject> mehanizm;
  hw::Ref<hw::GameObject> marker_mehanizm;
  hw::Ref<hw::GameObject> rak;
  hw::Ref<hw::GameObject> marker_rak;
  bool mimikarta_small = true;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  float camera_smeshenie_x = 6.0f;
  float camera_smeshenie_y = -2.8f;
  float k = 8.4f;
  float start_mehanizm_x = 0.0f;
  float start_mehanizm_y = 0.0f;
  float start_marker_mehanizm_x = 0.0f;
  float start_marker_mehanizm_y = 0.0f;
  float start_rak_x = 0.0f;
  float start_rak_y = 0.0f;
  float start_marker_rak_x = 0.0f;
  float start_marker_rak_y = 0.0f;

  void on_start() override;
  void on_fixed_step() override;

  void On_Point_Down();
};

class Mini_karta_0 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> main_camera;
  hw::Ref<hw::GameObject> mehanizm;
  hw::Ref<hw::GameObject> marker_mehanizm;
  bool mimikarta_small = true;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  float camera_smeshenie_x = 6.0f;
  float camera_smeshenie_y = -2.8f;
  float k = 5.0f;
  float start_mehanizm_x = 0.0f;
  float start_mehanizm_y = 0.0f;
  float start_marker_mehanizm_x = 0.0f;
  float start_marker_mehanizm_y = 0.0f;
  hw::Ref<hw::GameObject> Ukaz_2;

  void on_start() override;
  void on_fixed_step() override;

  void On_Point_Down();
};
