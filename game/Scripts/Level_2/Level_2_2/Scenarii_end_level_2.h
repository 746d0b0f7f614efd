// The level's ending drive in scene 8, on the scene object "Scenarii_end". Scenarii()
// (wire puzzle 3 solved, or the scene loaded with it solved) seats the player in the car:
// his path agent off, his sprites drawn 40 higher, frozen in the second sitting pose,
// facing right, at `Tochka_sidenie_player`. It may come before this script's start has
// found the controller: it then tries again every 0.01 s, 20 attempts at most, and gives
// up with "Ошибка сценария конца". Seated, the next frame starts the drive: "Dvig_avto"
// on the car (`anim_2`) and the choreography "Scenarii_end" on this object (`anim_3`),
// which moves the four points `Tochka_avto`, `Tochka_player`, `Tochka_pers_2` and
// `Tochka_barer` over 8.3 s; the car, the player, the driver and the barrier are kept on
// them every frame, and after 8.3 s "Load_level" loads scene 9.
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Scenarii_end_level_2 : public hw::Script {
 public:
  hw::Ref<hw::GameObject> Player;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Tochka_sidenie_player;
  hw::Ref<hw::Animator> anim;
  hw::Ref<hw::Animator> anim_2;
  hw::Ref<hw::Animator> anim_3;
  int32_t i = 0;
  int32_t Etap = 0;
  hw::Ref<hw::GameObject> Avto;
  hw::Ref<hw::GameObject> Barer;
  hw::Ref<hw::GameObject> Pers_2;
  hw::Ref<hw::GameObject> Tochka_avto;
  hw::Ref<hw::GameObject> Tochka_barer;
  hw::Ref<hw::GameObject> Tochka_player;
  hw::Ref<hw::GameObject> Tochka_pers_2;

  void on_start() override;
  void on_frame() override;

  void Scenarii();
  void Load_level();
};
