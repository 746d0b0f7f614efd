// The bed panel of level 3, on "Gol_level_3_1_4": it moves the bed on which Pers_3
// bounces. A casing with an open button, an enter button and four toggle buttons, each
// sliding an element. Toggle button N works only while a lamp sits in socket N
// (`L3_L_0_mesto_ustanovki` / `L3_L_1_mesto_ustanovki`); without power it springs back
// 0.5 s later. The panel's six buttons stand in front of the skull lift's floors 0 to 5,
// where the skull's tongue (Jazyk) presses them.
// The combination: casing closed, buttons 2 and 4 on, 1 and 3 off, then enter. With the
// lamp frame solved the bed makes its whole move ("Krovat", then "Krovat_2" 12.2 s
// later), Pers_3 goes and the exit `Vyhod` shows; otherwise the bed stops half-way
// ("Krovat_polovina") and the lamp frame finishes the move when it is solved
// (`Krovat_2_dla_Gol_3_level_3_1`). While a bed sequence runs the panel drives the
// camera (its following is off): the camera follows `pers_3_anim` when
// `slezhenie_dla_gol_3` is set, else stays 2 below the bed. Only the panel's own sequences
// take the camera: following switched off for another reason leaves it alone.
// The six states are not saved; a later load shows the end pose of `L3_Gol_4_OK`.
#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"

class Korpus_animacia_on;
class Camera_for_Player;

class Gol_level_3_1_4 : public hw::Script {
 public:
  static constexpr float kKnopka_smechenie = 0.2f;
  static constexpr float kElement_smechenie = 0.445f;
  static constexpr float kNazad = 0.5f;
  static constexpr float kKrovat_2 = 12.2f;
  static constexpr float kSlezhenie_polnoe = 14.7f;
  static constexpr float kSlezhenie_polovina = 6.0f;
  static constexpr float kKrovat_2_Gol_3 = 9.0f;
  static constexpr float kPod_krovatyu = 2.0f;

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  float Knopka_smechenie = 0.0f;
  float Element_smechenie = 0.0f;
  std::vector<bool> Knopki_sostoynie;  // 0 casing open, 1..4 toggles on, 5 never on
  std::vector<hw::Ref<hw::GameObject>> Knopki;
  std::vector<hw::Ref<hw::GameObject>> Elementy;
  std::vector<hw::Ref<hw::GameObject>> tochki_elementy;
  hw::Ref<Korpus_animacia_on> korpus_Animacia_On;
  hw::Ref<Camera_for_Player> camera_For_Player;
  std::vector<hw::Ref<hw::GameObject>> knopki_ind_lev;
  std::vector<hw::Ref<hw::GameObject>> knopki_ind_pra;
  hw::Ref<hw::GameObject> knopki_ind_open;
  std::vector<hw::Ref<hw::GameObject>> knopki_on;
  std::vector<hw::Ref<hw::GameObject>> cifry_on;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::Animator> anim_krovat;
  hw::Ref<hw::GameObject> pers_3;
  hw::Ref<hw::GameObject> pers_3_anim;
  hw::Ref<hw::GameObject> knopka_enter;
  hw::Ref<hw::GameObject> Pult_cherep;
  hw::Ref<hw::GameObject> krovat;
  hw::Vec3 camera_koord;
  hw::Ref<hw::GameObject> Vyhod;
  bool slezhenie_dla_gol_3 = false;

  void on_start() override;
  void on_frame() override;

  // Button operations with the pressed button's object (tongue or pointer).
  void Knopka_enter(hw::GameObject* obj);
  void Knopka_open(hw::GameObject* obj);
  void Knopka_1(hw::GameObject* obj);
  void Knopka_2(hw::GameObject* obj);
  void Knopka_3(hw::GameObject* obj);
  void Knopka_4(hw::GameObject* obj);

  // Refreshes the power lamps after a lamp moved; unpowered toggles switch off.
  void Otobrazhenie_knopki_on();
  // The lamp frame solved after the half-way move: the rest of the move 9 s later.
  void Krovat_2_dla_Gol_3_level_3_1();

  // Delayed calls.
  void Knopka_enter_nazad();
  void Knopka__1_nazad();
  void Knopka__2_nazad();
  void Knopka__3_nazad();
  void Knopka__4_nazad();
  void Krovat_2();
  void Krovat_2_Gol_3();
  void Otkluchit_slezhenie_cam();

 private:
  void Otobrazhenie_strelok();
  void Knopka_N(int n, hw::GameObject* obj);
  void Knopka_nazad(int n);
  bool animacia() const;
  bool sostoynie(int i) const;
  void zvuk();
  void slezhenie(bool on);
  hw::GameObject* iz(const std::vector<hw::Ref<hw::GameObject>>& v, int i) const;

  bool vedet_kameru_ = false;  // an enter sequence of the bed runs and drives the camera
};
