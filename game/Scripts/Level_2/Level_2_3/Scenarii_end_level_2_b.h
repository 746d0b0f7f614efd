// The car leaving scene 9 at the end of level 2, on the ending object "Scenatii_end"
// (switched on by the initialiser once wire puzzle 3 is solved), so it starts with it. At
// start the player's sprites are drawn 40 higher, the car's engine runs ("Dvig_avto"),
// the driver sits ("Pers_2_b_sidit") and so does the player ("Player_sidit_2"); 1 s later
// "Achievement_steam" reports "ACHIEVEMENT_GOT_A_CAR_LICENSE". Every frame the car is kept
// on `Tochka_avto`, which the ending's animation drives out of the scene before it
// switches on the way into level 3.
//
// The player of scene 9 normally works the crane from scene 8's cabin: he stands off-screen
// with his body hidden and his controller fresh. For the ride he is shown, seated, frozen
// and kept on the car's seat point "Tochka_sidenie_player".
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"

class Scenarii_end_level_2_b : public hw::Script {
 public:
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Avto;
  hw::Ref<hw::GameObject> Tochka_avto;
  hw::Ref<hw::GameObject> pers_2;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::Animator> anim_2;
  hw::Ref<hw::Animator> anim_3;

  void on_start() override;
  void on_frame() override;

  void Achievement_steam();

 private:
  void Posadit_playera();

  hw::Ref<hw::GameObject> tochka_sidenie_;
};
