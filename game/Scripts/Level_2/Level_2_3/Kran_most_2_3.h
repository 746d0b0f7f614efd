// The crane of scene 9 (on "Kran"), still driven from the cabin of scene 8. The trolley
// comes in from the left; driving back to the left end of the track takes the player to
// scene 8 seated in the cabin (spawn index 2), and the exit button takes him there
// standing in it (spawn index 3). At the right end the trolley stops by itself. The grab
// may be lowered only at or right of `Pra_ogran_gre`; it moves at 1.3 times `speed`, and
// whatever it carries (`Zaceplennyi_obj`) is hung at the hook point at every move.
//
// Grab cycle, by Deystvie_Gre:
//   0  down; at the bottom a part is looked for (Proverka_blizko_detali); on the way down
//      a hook point within 0.3 of container 23 of the scales, with the container in the
//      grab, sets it down there: container 23 shows, the hanging one goes, the grab opens,
//      L2_Konteiner_v_greifere 2, and the delivery goes on at 11
//   1  the grab closes if it holds the container      2  up      3  done
//   11 as 1    22 up; at the top the motor starts for the drive back
//   33 the crane drives back left on its own; 0.7 short of the end: the boom retracts,
//      the scales come down, their lamp and the hint play
//   34 "Deystvie_G" in 3 s    35 waiting    36 scales and crane unlocked, shelf 2 closed,
//      and 2 s later the pointer `Ukaz` shows for 3 s
// Steps 3..10, 12..21 and 23..32 end the cycle.
//
// The search at the bottom (scales solved, nothing but an empty grab, a part still at the
// stand, the hook point within 1.2 of the stand): the part not yet taken that lies nearest
// to the hook point is caught (engine 3, seat 4, tank 5, steering wheel 6 in
// L2_Konteiner_v_greifere; its own field becomes 2).
#pragma once

#include "engine/anim/animator.h"
#include "game/Scripts/Level_2/Kran_most_obshchee.h"
#include "game/Scripts/Level_2/Level_2_3/Gol_5_l2_3.h"

class Kran_most_2_3 : public Kran_most_obshchee {
 public:
  hw::SoundRef Zvuk_6;  // the grab reaches the top
  hw::SoundRef Zvuk_7;  // the boom retracts
  hw::SoundRef Zvuk_8;  // the scales come down
  hw::Ref<Gol_5_l2_3> gol_5_L2_3;
  hw::Ref<hw::Animator> anim_vesy;
  hw::Ref<hw::Animator> anim_help;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Polka_2;
  hw::Ref<hw::GameObject> Chetyre_kontinera;
  hw::Ref<hw::GameObject> Dvig;
  hw::Ref<hw::GameObject> Kreslo;
  hw::Ref<hw::GameObject> Bak;
  hw::Ref<hw::GameObject> Rul;
  hw::Ref<hw::GameObject> Zaceplennyi_obj;
  hw::Ref<hw::GameObject> Ukaz;

  // The right release is silent and the trolley stops by itself at the right end; the left
  // release clicks.
  Kran_most_2_3() : Kran_most_obshchee({false, true}, {true, false}) {}

  void on_start() override;
  void on_frame() override;

  void Knopka_exit_Up(hw::GameObject* button);
  void Deystvie_G();
  void Ukaz_true();
  void Ukaz_false();
  void Proverka_blizko_detali();

 protected:
  bool Greifer_v_zone() const override;

 private:
  void Cikl_greifera();
  // Scripted steps of the delivery (33 to 36); true when nothing more runs this frame.
  bool Dostavka();
  float Greifer_k(const hw::Ref<hw::GameObject>& cel);
};
