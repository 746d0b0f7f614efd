// What the overhead crane of scenes 8 and 9 has in common: the trolley `Motor` that runs
// along the track between `Lev_ogran` and `Pra_ogran`, the grab `Greifer` hanging from it
// between `Verh_ogran` and `Niz_ogran` with its hook point `Tochka_zacepa`, and the four
// control buttons (right, left, grab, exit) whose pointer down and up the scene binds to
// the crane script, each passing its own button object. A button shows its pressed look
// while held and its released look afterwards; every button does nothing while
// `Blokirovka` is set (a grab cycle runs).
//
//   Deystvie      0 idle, 1 driving right, 2 driving left, 3 grab cycle running
//   Deystvie_Gre  the step of the grab cycle (each scene has its own table)
//
// A crane script K derives from Kran_most_obshchee and provides the scene's own rules: how
// the release of each drive button ends the drive (given to the constructor), and
//   bool Greifer_v_zone() const    whether the grab may be lowered where it is now
//   void Knopka_exit_Up(button)
// and registers its fields in its own order with KRAN_POLE / KRAN_METOD (below), since
// the two scenes list the shared fields among different ones of their own.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

namespace kran {
constexpr float kSpeed = 1.0f;     // trolley and grab, units per second
constexpr float kPriehal = 0.1f;   // closer than this to a track end or grab limit: there
constexpr int32_t kStoit = 0;      // Deystvie: idle
constexpr int32_t kVpravo = 1;     //           driving right
constexpr int32_t kVlevo = 2;      //           driving left
constexpr int32_t kGreifer = 3;    //           grab cycle
constexpr int32_t kPusto = 0;      // L2_Konteiner_v_greifere: the container lies in scene 8
constexpr int32_t kKonteiner = 1;  //   the container hangs in the grab
constexpr int32_t kSnyat = 2;      //   the grab is empty after a delivery or an installed part
// Shows `look` on the sprite of `button` (a button's pressed or released picture, the
// grab open or closed). Missing objects or looks change nothing.
void Vid(hw::GameObject* button, const hw::Sprite* look);
// What a scene's initialiser shows of a part hanging in the grab (L2_Konteiner_v_greifere
// 3 engine, 4 seat, 5 tank, 6 steering wheel): the grab closed and that part's hanging
// copy on, `detali` in that order. Any other value shows nothing.
void Detal_v_greifere(int32_t gruz, hw::GameObject* greifer, const hw::Sprite* close,
                      const std::array<hw::GameObject*, 4>& detali);
}  // namespace kran

class Kran_most_obshchee : public hw::Script {
 public:
  hw::Ref<hw::Sprite> Sr_knopka_pra_on;
  hw::Ref<hw::Sprite> Sr_knopka_lev_on;
  hw::Ref<hw::Sprite> Sr_knopka_gre_on;
  hw::Ref<hw::Sprite> Sr_knopka_exit_on;
  hw::Ref<hw::Sprite> Sr_knopka_pra_off;
  hw::Ref<hw::Sprite> Sr_knopka_lev_off;
  hw::Ref<hw::Sprite> Sr_knopka_gre_off;
  hw::Ref<hw::Sprite> Sr_knopka_exit_off;
  hw::Ref<hw::Sprite> Sr_Greifer_open;
  hw::Ref<hw::Sprite> Sr_Greifer_close;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // button click
  hw::SoundRef Zvuk_2;  // motor running
  hw::SoundRef Zvuk_3;  // motor stopping
  hw::SoundRef Zvuk_4;  // grab starting
  hw::SoundRef Zvuk_5;  // the grab catches its load
  hw::Ref<hw::GameObject> Motor;
  hw::Ref<hw::GameObject> Greifer;
  hw::Ref<hw::GameObject> Knopka_gre;
  float speed = 0.0f;
  hw::Ref<hw::GameObject> Lev_ogran;
  hw::Ref<hw::GameObject> Pra_ogran;
  hw::Ref<hw::GameObject> Pra_ogran_gre;
  hw::Ref<hw::GameObject> Niz_ogran;
  hw::Ref<hw::GameObject> Verh_ogran;
  int32_t Deystvie = 0;
  int32_t Deystvie_Gre = 0;
  bool Blokirovka = false;
  hw::Ref<hw::GameObject> Konteiner;
  hw::Ref<hw::GameObject> Tochka_zacepa;
  bool Zvuk_motora_vykl = false;

  void Knopka_pra_Down(hw::GameObject* button);
  void Knopka_lev_Down(hw::GameObject* button);
  void Knopka_pra_Up(hw::GameObject* button);
  void Knopka_lev_Up(hw::GameObject* button);
  void Knopka_gre_Down(hw::GameObject* button);
  void Knopka_gre_Up(hw::GameObject* button);
  void Knopka_exit_Down(hw::GameObject* button);

 protected:
  // How the release of a drive button ends the drive: with a click or not, and whether the
  // trolley may already have stopped by itself at that end of the track
  // (`Zvuk_motora_vykl`: then the motor is not stopped a second time).
  struct Otpusk {
    bool klik;
    bool mozhet_stoyat;
  };
  Kran_most_obshchee(Otpusk vpravo, Otpusk vlevo) : vpravo_(vpravo), vlevo_(vlevo) {}

  virtual bool Greifer_v_zone() const = 0;

  void Igrat(const hw::SoundRef& clip);
  // Stops the sound source (the running motor and every one-shot on it) and plays the
  // motor's stop.
  void Motor_stop();
  // One move-towards step of `kto` (the trolley or the grab) to a point at `speed` times
  // `skorost`; returns the distance left in x and y (very far when the objects are
  // missing, so that a crane without its points never arrives anywhere).
  float Shag(const hw::Ref<hw::GameObject>& kto, const hw::Ref<hw::GameObject>& cel,
             float skorost = 1.0f);
  // The end of a grab cycle: the buttons free again, the grab button's released look, the
  // click, the crane idle with the cycle back at its first step.
  void Konec_cikla();
  // Hangs `gruz` (the container or a part) at the hook point.
  void Na_kryuk(hw::GameObject* gruz);
  float Ot_kryuka(const hw::GameObject* chto) const;

 private:
  void Otpustit_hod(hw::GameObject* button, const hw::Sprite* look, Otpusk kak);
  Otpusk vpravo_;
  Otpusk vlevo_;
};

// Registration of the shared members in a derived crane's own field order.
#define KRAN_POLE(f) .field(#f, static_cast<decltype(Self::f) Self::*>(&Self::f))
#define KRAN_METOD(m) .method(#m, static_cast<void (Self::*)(hw::GameObject*)>(&Self::m))
#define KRAN_SPRAITY                                                                        \
  KRAN_POLE(Sr_knopka_pra_on)                                                               \
  KRAN_POLE(Sr_knopka_lev_on)                                                               \
  KRAN_POLE(Sr_knopka_gre_on)                                                               \
  KRAN_POLE(Sr_knopka_exit_on) KRAN_POLE(Sr_knopka_pra_off) KRAN_POLE(Sr_knopka_lev_off)    \
      KRAN_POLE(Sr_knopka_gre_off) KRAN_POLE(Sr_knopka_exit_off) KRAN_POLE(Sr_Greifer_open) \
          KRAN_POLE(Sr_Greifer_close)
#define KRAN_KNOPKI                                                               \
  KRAN_METOD(Knopka_pra_Down)                                                     \
  KRAN_METOD(Knopka_pra_Up)                                                       \
  KRAN_METOD(Knopka_lev_Down)                                                     \
  KRAN_METOD(Knopka_lev_Up) KRAN_METOD(Knopka_gre_Down) KRAN_METOD(Knopka_gre_Up) \
      KRAN_METOD(Knopka_exit_Down) KRAN_METOD(Knopka_exit_Up)
