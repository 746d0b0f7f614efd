// The driver in scene 8, on the scene object "Pers_2". His head (`Golova`) looks left at
// the player while the player stands on his left within 1.7, until wire puzzle 3 is
// solved. His state `Etap`:
//   0   standing                      11  sits down in the car: "Pers_2_b_sidit", placed
//   1   sent off by wire puzzle 2:         at `Tochka_sidenie`; then 12
//       "Zaderzhka" in 7 s sets 2;    12  seated in the car, for good
//       meanwhile 0
//   2   sets off: "Pers_2_b_speed_idet", drawn 100 higher (in front of the belt), steps
//   3   walks to `Tochka_0`, then 4 in the same frame
//   4   walks to `Tochka_1`; there the steps stop, "Pers_2_b" (standing), 0
// A tap within 3 while the player is free: standing, he says `Dialog_0` for 2 s; seated,
// with the key in the car (`L2_kluch_v_avto`) he opens wire puzzle 3 (a copy of
// `gol_6_l2_big` at `tochka_gol_6`), freezes the player and hides the inventory strip,
// which the puzzle's exit button brings back (Inventar_on); without the key he says
// `Dialog_1` for 2 s. Wire puzzle 2 sets `Etap` 1, the car (complete) and the scene's
// initialiser set 11.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Pers_2_b : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Golova;
  hw::Ref<hw::GameObject> Player;
  int32_t Etap = 0;
  float speed = 0.0f;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Tochka_0;
  hw::Ref<hw::GameObject> Tochka_1;
  hw::Ref<hw::GameObject> Tochka_sidenie;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Dialog_0;
  hw::Ref<hw::GameObject> Dialog_1;
  hw::TemplateRef gol_6_l2_big;
  hw::Ref<hw::GameObject> tochka_gol_6;
  hw::Ref<hw::GameObject> Inventar;

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void Zaderzhka();
  void Dialog_0_off();
  void Dialog_1_off();
  // Switches the inventory strip on again (wire puzzle 3's exit button).
  void Inventar_on();

 private:
  void Golova_k_igroku();
  // One move-towards step at `speed`; true when he is then closer than 0.1 to the point.
  bool Shag(const hw::GameObject& tochka);
};
