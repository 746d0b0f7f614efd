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
#include "game/Scripts/Obshchie_polya.h"

// What both maps share: the camera and the vehicle with its marker, the map's size and
// sound, and the steps of start, fixed step and press.
class Mini_karta_osnova : public hw::Script {
 public:
  hw::Ref<hw::GameObject> main_camera;
  hw::Ref<hw::GameObject> mehanizm;
  hw::Ref<hw::GameObject> marker_mehanizm;
  bool mimikarta_small = true;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  float camera_smeshenie_x = 6.0f;
  float camera_smeshenie_y = -2.8f;
  float k;
  float start_mehanizm_x = 0.0f;
  float start_mehanizm_y = 0.0f;
  float start_marker_mehanizm_x = 0.0f;
  float start_marker_mehanizm_y = 0.0f;

 protected:
  explicit Mini_karta_osnova(float masshtab_karty) : k(masshtab_karty) {}
  // Start: where the vehicle and its marker stand, the scale `masshtab_karty`, the map small.
  void nachalo(float masshtab_karty);
  // Every fixed step: the map at the camera, the vehicle's marker after the vehicle.
  void shag();
  // A press: the sound, and the map small or large.
  void pereklyuchit();
};

class Mini_karta : public Mini_karta_osnova {
 public:
  hw::Ref<hw::GameObject> rak;
  hw::Ref<hw::GameObject> marker_rak;
  float start_rak_x = 0.0f;
  float start_rak_y = 0.0f;
  float start_marker_rak_x = 0.0f;
  float start_marker_rak_y = 0.0f;

  Mini_karta() : Mini_karta_osnova(8.4f) {}
  void on_start() override;
  void on_fixed_step() override;

  void On_Point_Down();
};

class Mini_karta_0 : public Mini_karta_osnova {
 public:
  hw::Ref<hw::GameObject> Ukaz_2;

  Mini_karta_0() : Mini_karta_osnova(5.0f) {}
  void on_start() override;
  void on_fixed_step() override;

  void On_Point_Down();
};

// The base's fields, for each map's registration.
// clang-format off
#define MINI_KARTA_POLYA                                                               \
  HW_BASE_FIELD(main_camera) HW_BASE_FIELD(mehanizm) HW_BASE_FIELD(marker_mehanizm)    \
  HW_BASE_FIELD(mimikarta_small) HW_BASE_FIELD(myFx) HW_BASE_FIELD(Zvuk)               \
  HW_BASE_FIELD(camera_smeshenie_x) HW_BASE_FIELD(camera_smeshenie_y) HW_BASE_FIELD(k) \
  HW_BASE_FIELD(start_mehanizm_x) HW_BASE_FIELD(start_mehanizm_y)                      \
  HW_BASE_FIELD(start_marker_mehanizm_x) HW_BASE_FIELD(start_marker_mehanizm_y)
// clang-format on
