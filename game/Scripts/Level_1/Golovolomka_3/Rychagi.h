// The three levers of the chain puzzle's close-up, Rychag_1..Rychag_3, each on its handle
// `rychag`. The scene binds the handle's drag event to Set_Drag(the handle); a release
// springs it back to -95 degrees. While a handle is raised above about -34.9 degrees
// (`Dvizh_pachki`), every fixed step moves the lever's packs, each by its own step
// `smechenie..` in its own direction `k..`, at most once every 0.1 s ("Zaderhzka"):
//
//   lever      pack 1 (chain 1)   pack 2 (chain 2)   pack 3 (chain 3)
//   Rychag_1   -                  -                  0.1, +1
//   Rychag_2   0.17, +1           0.22, -1           0.1, +1
//   Rychag_3   0.2, -1            -                  0.1, +1
//
// +1 moves down. A pack above y 3.2 turns down, one below -0.5 turns up, and its chain
// moves with it. Once the puzzle is solved the packs are gone and the levers move the bare
// chains, turning above y 5.5 and below 2.0. Each lever keeps its own directions; they are
// set from the table when the lever starts, the first time the close-up is shown.
#pragma once

#include <initializer_list>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/Level_1/Golovolomka_3/Golovolomka_3.h"

namespace gol_3 {

// One pack a lever moves: its chain, the step and the lever's direction for it.
struct Svyaz {
  hw::GameObject* zep;
  hw::GameObject* pachka;
  float smechenie;
  float* k;
};

// The drag of a handle: raised or not (as it stood before this frame), then turned after
// the pointer's height and kept between -97 and -7 degrees.
void Povorot(hw::Engine& engine, hw::Transform& rychag, bool& Dvizh_pachki);
// The release: the handle springs back and the packs stop.
void Otpustit(hw::Transform& rychag, bool& Dvizh_pachki);
// One step of every linked pack (or bare chain, once solved), in the order given.
void Shag(std::initializer_list<Svyaz> svyazi);

inline constexpr float kZaderzhka = 0.1f;

}  // namespace gol_3

class Rychag_1 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> rychag;
  hw::Ref<hw::GameObject> zep_3;
  hw::Ref<hw::GameObject> pachka_3;
  bool Dvizh_pachki = false;
  bool zaderzhka = false;
  float smechenie = 0.1f;
  float k = 1.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_zep;
  hw::Ref<Golovolomka_3> Gol_3;

  void on_start() override;
  void on_fixed_step() override;
  void on_release() override;

  void Set_Drag(hw::GameObject* obj);
  void Zaderhzka();
};

class Rychag_2 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> rychag;
  hw::Ref<hw::GameObject> zep_3;
  hw::Ref<hw::GameObject> pachka_3;
  hw::Ref<hw::GameObject> zep_1;
  hw::Ref<hw::GameObject> pachka_1;
  hw::Ref<hw::GameObject> zep_2;
  hw::Ref<hw::GameObject> pachka_2;
  bool Dvizh_pachki = false;
  bool zaderzhka = false;
  float smechenie = 0.1f;
  float smechenie_2 = 0.17f;
  float smechenie_3 = 0.22f;
  float k = 1.0f;
  float k_2 = 1.0f;
  float k_3 = -1.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_zep;
  hw::Ref<Golovolomka_3> Gol_3;

  void on_start() override;
  void on_fixed_step() override;
  void on_release() override;

  void Set_Drag(hw::GameObject* obj);
  void Zaderhzka();
};

class Rychag_3 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> rychag;
  hw::Ref<hw::GameObject> zep_3;
  hw::Ref<hw::GameObject> pachka_3;
  hw::Ref<hw::GameObject> zep_1;
  hw::Ref<hw::GameObject> pachka_1;
  bool Dvizh_pachki = false;
  bool zaderzhka = false;
  float smechenie = 0.1f;
  float smechenie_2 = 0.2f;
  float k = 1.0f;
  float k_2 = -1.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_zep;
  hw::Ref<Golovolomka_3> Gol_3;

  void on_start() override;
  void on_fixed_step() override;
  void on_release() override;

  void Set_Drag(hw::GameObject* obj);
  void Zaderhzka();
};
