// The hydraulic arm beside the skull, worked from the panel in front of its chair
// (Gol_L3_1_1_start). A vertical piston (`Cilindr_1`) carries a boom of two segments
// (`Cilindr_2`, `Cilindr_3`; the hand rides on `Cilindr_3`) that extends to the left. The
// boom's extension is the distance between `Cilindr_1` and `Cilindr_3`; the piston is at
// the bottom within 0.05 of `Tochka_vniz`, its position at scene start.
//
// The four arrows move it while held (`Knopka_nazhata` 1 up, 2 down, 3 left, 4 right), one
// step per physics step, and halt it at its limits with the stop sound:
// - up, toward `Tochka_verh`, only while the extension is below 5.5 with the glove on or
//   6.5 with it off;
// - the obstacle between the heights `Tochka_niz_prep` and `Tochka_verh_prep` lets the boom
//   out no further than 0.4 there, and stops the piston at either height while it is out
//   further;
// - left up to 6.4 at the bottom (where the clamp is) and with the glove off, 5.3 elsewhere
//   with the glove on; right down to 0.3.
// Any move with the glove on puts the four cups back at rest. The grip button (0) sets
// the cups on their grip points; released with the piston at the bottom and the boom past
// 6.4 the clamp pulls the glove off and carries it back (L3_perchatka_snyta). The release
// button (1) puts the cups back. With the glove off the hand opens (2) and closes (3);
// closing it on the devil while he waits at the screw (the skull's `Etap` 10) catches him
// (L3_Chert_zahvachen): the skull stops its trip for good, and the grate by its shaft
// (`block_1`, which keeps the player off the lowered skull's mouth while the devil is
// free) is taken away. The leave button (4) stands the player up and gives the camera
// back to him.
//
// A glove already off at scene start is hidden and left with the clamp, off the arm: the
// devil looks for the glove even hidden, and riding on the hand it would give the bare
// hand away.
//
// Only the glove and the catch persist; the arm's pose starts from the scene's layout on
// every load.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

class Camera_for_Player;
class Cherep;
class Zahvat_Cherta;

class Gol_level_3_1_1 : public hw::Script {
 public:
  static constexpr float kSpeed = 2.0f;
  static constexpr float kSpeed_2 = 8.0f;
  static constexpr float kShag_strely = 0.02f;  // boom step per physics step
  static constexpr float kNiz = 0.05f;          // "at the bottom", "at a height"
  static constexpr float kVverh_bez = 6.5f;     // up limit, glove off
  static constexpr float kVverh_s = 5.5f;       // up limit, glove on
  static constexpr float kStrela_niz = 6.4f;    // boom limit at the bottom and glove off
  static constexpr float kStrela_s = 5.3f;      // boom limit off the bottom, glove on
  static constexpr float kStrela_prep = 0.4f;   // boom allowed out at the obstacle
  static constexpr float kStrela_min = 0.3f;    // boom fully in
  static constexpr float kZazhim_doma = 0.1f;   // the clamp has backed away

  hw::Ref<hw::Sprite> Sr_strelka_u_down;
  hw::Ref<hw::Sprite> Sr_strelka_u_up;
  hw::Ref<hw::Sprite> Sr_strelka_d_down;
  hw::Ref<hw::Sprite> Sr_strelka_d_up;
  hw::Ref<hw::Sprite> Sr_strelka_l_down;
  hw::Ref<hw::Sprite> Sr_strelka_l_up;
  hw::Ref<hw::Sprite> Sr_strelka_r_down;
  hw::Ref<hw::Sprite> Sr_strelka_r_up;
  hw::Ref<hw::Sprite> Sr_knopka_0_down;
  hw::Ref<hw::Sprite> Sr_knopka_0_up;
  hw::Ref<hw::Sprite> Sr_knopka_1_down;
  hw::Ref<hw::Sprite> Sr_knopka_1_up;
  hw::Ref<hw::Sprite> Sr_knopka_2_down;
  hw::Ref<hw::Sprite> Sr_knopka_2_up;
  hw::Ref<hw::Sprite> Sr_knopka_3_down;
  hw::Ref<hw::Sprite> Sr_knopka_3_up;
  hw::Ref<hw::Sprite> Sr_knopka_4_down;
  hw::Ref<hw::Sprite> Sr_knopka_4_up;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  hw::SoundRef Zvuk_5;
  hw::SoundRef Zvuk_6;
  hw::SoundRef Zvuk_7;
  hw::SoundRef Zvuk_8;
  int32_t Knopka_nazhata = 0;
  float speed = kSpeed;
  float speed_2 = kSpeed_2;
  hw::Ref<hw::GameObject> Tochka_verh;
  hw::Ref<hw::GameObject> Tochka_prisoska_0;
  hw::Ref<hw::GameObject> Tochka_prisoska_1;
  hw::Ref<hw::GameObject> Tochka_prisoska_2;
  hw::Ref<hw::GameObject> Tochka_prisoska_3;
  hw::Ref<hw::GameObject> Tochka_niz_prep;
  hw::Ref<hw::GameObject> Tochka_verh_prep;
  hw::Ref<hw::GameObject> tochka_zazhim_nazad;
  hw::Vec3 Tochka_prisoska_0_nach;
  hw::Vec3 Tochka_prisoska_1_nach;
  hw::Vec3 Tochka_prisoska_2_nach;
  hw::Vec3 Tochka_prisoska_3_nach;
  hw::Vec3 Tochka_vniz;
  hw::Ref<hw::GameObject> Cilindr_1;
  hw::Ref<hw::GameObject> Cilindr_2;
  hw::Ref<hw::GameObject> Cilindr_3;
  hw::Ref<hw::GameObject> Prisoska_0;
  hw::Ref<hw::GameObject> Prisoska_1;
  hw::Ref<hw::GameObject> Prisoska_2;
  hw::Ref<hw::GameObject> Prisoska_3;
  hw::Ref<hw::GameObject> Pult;
  hw::Ref<hw::GameObject> Perchatka;
  hw::Ref<hw::GameObject> Kist_otkr;
  hw::Ref<hw::GameObject> Kist_zakr;
  hw::Ref<hw::GameObject> Kist_plus_Chert;
  hw::Ref<hw::GameObject> Chert_dvig;
  hw::Ref<hw::GameObject> Zazhim;
  hw::Ref<hw::GameObject> Kreslo_mask;
  hw::Ref<hw::GameObject> block_1;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Camera_for_Player> camera_For_Player;
  hw::Ref<Cherep> cherep;
  hw::Ref<Zahvat_Cherta> zahvat_cherta;
  hw::Ref<hw::Animator> anim;
  bool perchatka_snyata = false;

  void on_start() override;
  void on_fixed_step() override;

  void Strelka_u_down(hw::GameObject* obj);
  void Strelka_u_up(hw::GameObject* obj);
  void Strelka_d_down(hw::GameObject* obj);
  void Strelka_d_up(hw::GameObject* obj);
  void Strelka_l_down(hw::GameObject* obj);
  void Strelka_l_up(hw::GameObject* obj);
  void Strelka_r_down(hw::GameObject* obj);
  void Strelka_r_up(hw::GameObject* obj);
  void Knopka_0_down(hw::GameObject* obj);
  void Knopka_0_up(hw::GameObject* obj);
  void Knopka_1_down(hw::GameObject* obj);
  void Knopka_1_up(hw::GameObject* obj);
  void Knopka_2_down(hw::GameObject* obj);
  void Knopka_2_up(hw::GameObject* obj);
  void Knopka_3_down(hw::GameObject* obj);
  void Knopka_3_up(hw::GameObject* obj);
  void Knopka_4_down(hw::GameObject* obj);
  void Knopka_4_up(hw::GameObject* obj);

  void Zahvat_cherta();

  // The boom's extension and whether the piston sits at the bottom.
  float Vydvizhenie() const;
  bool Vnizu() const;

 private:
  void strelka_down(hw::GameObject* obj, const hw::Sprite* vid, int32_t knopka, bool vertikal);
  void strelka_up(hw::GameObject* obj, const hw::Sprite* vid, bool vertikal);
  void knopka_down(hw::GameObject* obj, const hw::Sprite* vid);
  void ostanovit(const hw::SoundRef& clip);  // halt with a clip
  void prisoski_na_mesto();                  // reset the cups while the glove is on
  void prisoski_na_zahvat();
  void strela(float dx);
  void snyat_perchatku();
  hw::Routine Otezd_zazhim();
};

// The trigger around the arm's hand: tells it whether the walking devil ("Chert") stands
// beside it.
class Zahvat_Cherta : public hw::Script {
 public:
  bool Chert_vozle_kisti = false;

  void on_contact_enter(hw::GameObject& other) override;
  void on_contact_exit(hw::GameObject& other) override;
};
