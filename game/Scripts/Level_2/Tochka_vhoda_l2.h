// The level's exits between its scenes: trigger areas that react only to the player.
// `Tochka_vhoda_l2_1` (scene 7, on the raised hydraulic lift) takes the taps from him,
// shows `mask` over the shaft, walks him to `tochka`, lowers the lift
// ("Gol_2_l2_ok_minus") with him drawn behind the scenery (order -40), and 3 s later
// ("Zaderzhka_2") loads scene 8 with spawn index 1; the taps stay locked until scene 8 has
// placed him. `Tochka_vhoda_l2_2` (scene 8, the stairs up) loads scene 7 with spawn
// index 2 at once; `Tochka_vhoda_l2_3` (scene 8, on the car's way out) loads scene 9 at
// once and leaves the spawn index as it is.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Tochka_vhoda.h"

class Tochka_vhoda_l2_1 : public hw::Script {
 public:
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<hw::GameObject> mask;
  hw::Ref<hw::GameObject> tochka;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;
  void Zaderzhka_2();
};

class Tochka_vhoda_l2_2 : public Tochka_vhoda<2, Scenes::kLevel2First, false> {};

class Tochka_vhoda_l2_3 : public hw::Script {
 public:
  void on_contact_enter(hw::GameObject& other) override;
};
