// The crane of scene 8 (on "Kran"), driven from the cabin in the booth. The right and left
// buttons drive the trolley while held; at the left end it stops by itself, and at the
// right end the crane carries on into scene 9 (spawn index 2: the player still sits in the
// cabin). The grab button lowers the grab, only while the grab is at or left of
// `Pra_ogran_gre`, and raises it again:
//   Deystvie_Gre  0 down; a hook point within 0.2 of the container lying in the scene
//                   catches it (L2_Konteiner_v_greifere 0 -> 1)
//                 1 the grab closes if it holds the container
//                 2 up
//                 3 done: buttons free again
// The container is not a child of the grab: while it is held the crane hangs it at the
// hook point at every move. A part brought from scene 9 hangs in the grab as its child
// and is installed by the car it is lowered into. The exit button seats the player out:
// standing in the cabin, taps and the inventory strip back, spawn index 1.
#pragma once

#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Kran_most_obshchee.h"

class Kran_most : public Kran_most_obshchee {
 public:
  hw::Ref<hw::GameObject> Knopki;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Stenka;
  hw::Ref<hw::GameObject> Kreslo_maska;
  hw::Ref<hw::GameObject> Tochka_stoit;
  hw::Ref<hw::GameObject> Inventar;
  hw::Ref<hw::GameObject> player;  // not read

  // Both releases click; the trolley stops by itself at the left end.
  Kran_most() : Kran_most_obshchee({true, false}, {true, true}) {}

  void on_start() override;
  void on_frame() override;

  void Knopka_exit_Up(hw::GameObject* button);
  // Switches the cabin wall on and the seat's mask off, after the player has stood up.
  void Stenka_set_active();

 protected:
  bool Greifer_v_zone() const override;

 private:
  void Cikl_greifera();
  void Konteiner_na_kryuk();
};
