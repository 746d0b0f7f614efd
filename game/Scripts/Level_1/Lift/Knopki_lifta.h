// The lift's call buttons: vverh_1_etahz (floor 1, up) and vniz_2_etahz, vverh_2_etahz
// (floor 2, down and up) in scene 4, vniz_3_etahz (floor 3, down) in scene 5.
//
// A button answers only while the player stands in its floor's door area and is not
// frozen. It swallows the tap (0.2 s handshake), lights up, and opens its floor's doors if
// they are shut. If the player also stands in the cabin, it takes him: the doors close and
// lock, he is frozen and tap-locked, his path agent and the doors' obstacles are off, he
// is drawn behind the scenery (order -9), and every frame his height follows the cabin's
// point `tochka_v_cab` that the ride clip carries.
//
// Rides within scene 4 end by the button itself, on the lift's timetable: at 1.9 s the
// arrival doors open and the agent and obstacles come back, at 2 s he is free and walks
// out to `tochka_v_cab_2`, at 2.1 s he has taps again and his draw order is back to 1.
// Rides between floors 2 and 3 end when the cabin carries him into the entry point that
// loads the other scene.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Lift/etazh.h"
#include "game/Scripts/Level_1/Lift/kab_lifta.h"
#include "game/Scripts/Obshchie_polya.h"

// What the four buttons share, their common fields among it; `Knopka` is the button
// class, which declares its cabin and floor (their names differ from button to button),
// and says which states it plays.
template <class Knopka>
class Knopka_lifta : public hw::Script {
 public:
  hw::Ref<hw::Animator> animator;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> pra_dv;
  hw::Ref<hw::GameObject> lev_dv;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> tochka_v_cab;
  bool idet_podnytie = false;
  bool AgScr_Otkluchit_lev_kn = false;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;

  void on_start() override;
  void on_press() override;
  void on_frame() override;

  void AgScr_Otkluchit_lev_kn_false();
  // The end of a ride within scene 4 (vverh_1_etahz, vniz_2_etahz).
  void Zaderhzka();
  void Zaderhzka_2();
  void Zaderhzka_3();

 protected:
  Knopka& self() { return static_cast<Knopka&>(*this); }
  // Starts the ride from the press.
  void poezdka();
};

class vverh_1_etahz : public Knopka_lifta<vverh_1_etahz> {
 public:
  static constexpr const char* kDveri = "1_etahz";
  static constexpr const char* kKnopka = "etahz_1_vverh";
  static constexpr const char* kOtkr = "etahz_1_otkr";
  static constexpr const char* kZakr = "etahz_1_zakr";
  static constexpr const char* kCabina = "etahz_1_cabina";
  static constexpr const char* kPribytie = "etahz_2_otkr";

  hw::Ref<kab_lifta> kab_lifta_;
  hw::Ref<etazh_1> etazh_1_;
  hw::Ref<hw::GameObject> Stenka_2_;
  hw::Ref<hw::GameObject> tochka_v_cab_2;

  hw::Ref<kab_lifta>& kabina() { return kab_lifta_; }
  hw::Ref<etazh_1>& dveri() { return etazh_1_; }
  void svoi_shagi();
  void v_konce();
};

class vniz_2_etahz : public Knopka_lifta<vniz_2_etahz> {
 public:
  static constexpr const char* kDveri = "2_etahz";
  static constexpr const char* kKnopka = "etahz_2_vniz";
  static constexpr const char* kOtkr = "etahz_2_otkr";
  static constexpr const char* kZakr = "etahz_2_zakr";
  static constexpr const char* kCabina = "etahz_1_cabina_vniz";
  static constexpr const char* kPribytie = "etahz_1_otkr";

  hw::Ref<kab_lifta> kab_lifta_;
  hw::Ref<etazh_2> etazh_2_;
  hw::Ref<hw::GameObject> Stenka_2_;
  hw::Ref<hw::GameObject> tochka_v_cab_2;

  hw::Ref<kab_lifta>& kabina() { return kab_lifta_; }
  hw::Ref<etazh_2>& dveri() { return etazh_2_; }
  void svoi_shagi();
  void v_konce() {}
};

class vverh_2_etahz : public Knopka_lifta<vverh_2_etahz> {
 public:
  static constexpr const char* kDveri = "2_etahz";
  static constexpr const char* kKnopka = "etahz_2_vverh";
  static constexpr const char* kOtkr = "etahz_2_otkr";
  static constexpr const char* kZakr = "etahz_2_zakr";
  static constexpr const char* kCabina = "etahz_2_cabina";

  hw::Ref<kab_lifta> kab_lifta_;
  hw::Ref<etazh_2> etazh_2_;

  hw::Ref<kab_lifta>& kabina() { return kab_lifta_; }
  hw::Ref<etazh_2>& dveri() { return etazh_2_; }
  void svoi_shagi() {}  // the entry point to scene 5 ends the ride
};

class vniz_3_etahz : public Knopka_lifta<vniz_3_etahz> {
 public:
  static constexpr const char* kDveri = "3_etahz";
  static constexpr const char* kKnopka = "etahz_3_vniz";
  static constexpr const char* kOtkr = "etahz_3_otkr";
  static constexpr const char* kZakr = "etahz_3_zakr";
  static constexpr const char* kCabina = nullptr;  // played by "Zaderzhka", once shut

  hw::Ref<kab_lifta_3etahz> kab_lifta_3etahz_;
  hw::Ref<etazh_3> etazh_3_;

  hw::Ref<kab_lifta_3etahz>& kabina() { return kab_lifta_3etahz_; }
  hw::Ref<etazh_3>& dveri() { return etazh_3_; }
  void svoi_shagi();  // the entry point to scene 4 ends the ride
  void Zaderzhka();
};

// The base's fields, for each button's registration.
// clang-format off
#define KNOPKA_LIFTA_POLYA                                                                 \
  HW_BASE_FIELD(animator) HW_BASE_FIELD(AgScr) HW_BASE_FIELD(pra_dv) HW_BASE_FIELD(lev_dv) \
  HW_BASE_FIELD(Player) HW_BASE_FIELD(tochka_v_cab) HW_BASE_FIELD(idet_podnytie)           \
  HW_BASE_FIELD(AgScr_Otkluchit_lev_kn) HW_BASE_FIELD(myFx) HW_BASE_FIELD(Zvuk)            \
  HW_BASE_FIELD(Zvuk_2) HW_BASE_FIELD(Zvuk_3)
// clang-format on
