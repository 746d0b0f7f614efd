// The initialiser of level 2's second scene (build index 8). It finds the controller and
// the driver, raises the walls 0.3 s after the start ("Stenka_start_on": `Stenka_start`
// always, `Stenka_dver` unless the scene started with the player in the crane cabin
// (spawn 2 or 3), `Stenka_stol` unless he sits in it (spawn 2)) and places the player by
// the spawn index:
//   1  down from scene 7 by the hydraulic lift: at `Tochka_1_vhod`, walking to
//      `Tochka_2_vhod`
//   2  seated in the crane cabin (back from scene 9 by the crane, or a save made seated):
//      the booth door open, frozen and seated at `Tochka_budka` 0.1 s later, the seat's
//      mask and the crane's buttons on, the inventory strip off; out by the exit button
//      before then, he stays standing where it put him
//   3  standing in the cabin (the crane's exit button in scene 9, the scales' failures):
//      the booth door open, free, at `Tochka_budka_stoit` 0.1 s later, the buttons off;
//      the wall around the seat comes back 0.2 s after that
// Any other spawn index leaves him where the scene puts him. Then it rebuilds the machines
// from the record: the container and the grab's load (L2_Konteiner_v_greifere: 1 the
// container at the hook point 0.2 s after start, above 1 the container gone, above 2 the
// part in the grab), the parts installed in the car, and after wire puzzle 2 the car at
// `Tochka_avto`, the barrier at x 5.3 and the driver at `Pers_2_t_1` (or, once the car is
// complete, seated in it). Once wire puzzle 3 is solved (a save made during the ending
// drive) the drive starts again at once.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Level_2_2/Pers_2_b.h"
#include "game/Scripts/Level_2/Level_2_2/Scenarii_end_level_2.h"

class Ini_scene_2_2 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Tochka_1_vhod;
  hw::Ref<hw::GameObject> Tochka_2_vhod;
  hw::Ref<hw::GameObject> Tochka_budka;
  hw::Ref<hw::GameObject> Tochka_budka_stoit;
  hw::Ref<hw::GameObject> Tochka_zacepa;
  hw::Ref<hw::GameObject> Konteiner;
  hw::Ref<hw::Sprite> Sr_Greifer_close;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Pers_2_b> pers_2_B;
  hw::Ref<hw::GameObject> Greifer;
  hw::Ref<hw::GameObject> Stenka_start;
  hw::Ref<hw::GameObject> Stenka_dver;
  hw::Ref<hw::GameObject> Stenka_stol;
  hw::Ref<hw::GameObject> Maska_kreslo;
  hw::Ref<hw::GameObject> Knopki;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Dvig;
  hw::Ref<hw::GameObject> Kreslo;
  hw::Ref<hw::GameObject> Bak;
  hw::Ref<hw::GameObject> Rul;
  hw::Ref<hw::GameObject> Avto_dvig;
  hw::Ref<hw::GameObject> Avto_kreslo;
  hw::Ref<hw::GameObject> Avto_bak;
  hw::Ref<hw::GameObject> Avto_rul;
  hw::Ref<hw::GameObject> Inventar;
  hw::Ref<hw::GameObject> Pers_2_t_1;
  hw::Ref<hw::GameObject> Pers_2;
  hw::Ref<hw::GameObject> Tochka_sidenie;
  hw::Ref<hw::GameObject> Tochka_avto;
  hw::Ref<hw::GameObject> Avto;
  hw::Ref<hw::GameObject> Barer;
  hw::Ref<Scenarii_end_level_2> scenarii_End_Level_2;

  void on_start() override;
  void Stenka_start_on();
  void Player_v();
  void Player_v_2();
  void Stenka_v_budke_inv();
  void Konteiner_position();

 private:
  void V_budke(bool sidit);

  bool v_budke_na_starte_ = false;  // the scene started with him in the cabin (spawn 2 or 3)
};
