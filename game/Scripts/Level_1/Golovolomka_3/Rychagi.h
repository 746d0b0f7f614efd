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
#include "game/Scripts/Obshchie_polya.h"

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

// What the three levers share: the handle, the chain and pack 3 that each of them moves,
// the guard, the sounds; the drag, the release and the fixed step. `R` is the lever, which
// adds its other packs, moves its packs (`shag()`) and sets its directions when it starts
// (`napravlenia()`).
template <class R>
class Rychag_zepi : public hw::Script {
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

 private:
  R& self() { return static_cast<R&>(*this); }
};

class Rychag_1 : public Rychag_zepi<Rychag_1> {
 public:
  void napravlenia();
  void shag();
};

class Rychag_2 : public Rychag_zepi<Rychag_2> {
 public:
  hw::Ref<hw::GameObject> zep_1;
  hw::Ref<hw::GameObject> pachka_1;
  hw::Ref<hw::GameObject> zep_2;
  hw::Ref<hw::GameObject> pachka_2;
  float smechenie_2 = 0.17f;
  float smechenie_3 = 0.22f;
  float k_2 = 1.0f;
  float k_3 = -1.0f;

  void napravlenia();
  void shag();
};

class Rychag_3 : public Rychag_zepi<Rychag_3> {
 public:
  hw::Ref<hw::GameObject> zep_1;
  hw::Ref<hw::GameObject> pachka_1;
  float smechenie_2 = 0.2f;
  float k_2 = -1.0f;

  void napravlenia();
  void shag();
};

// The base's fields and methods, for each lever's registration.
// clang-format off
#define RYCHAG_POLYA                                                                             \
  HW_BASE_FIELD(rychag) HW_BASE_FIELD(zep_3) HW_BASE_FIELD(pachka_3) HW_BASE_FIELD(Dvizh_pachki) \
  HW_BASE_FIELD(zaderzhka) HW_BASE_FIELD(smechenie) HW_BASE_FIELD(k) HW_BASE_FIELD(myFx)         \
  HW_BASE_FIELD(Zvuk) HW_BASE_FIELD(Zvuk_zep) HW_BASE_FIELD(Gol_3)
#define RYCHAG_METODY HW_BASE_METHOD(Set_Drag) HW_BASE_METHOD(Zaderhzka)
// clang-format on
