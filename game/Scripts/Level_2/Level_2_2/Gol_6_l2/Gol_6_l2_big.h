// Wire puzzle 3, the close-up that the seated driver opens in scene 8 once the key is in
// the car (Pers_2_b): the wire board of level 2 (Provoda.h), whose border is live: any
// wire touching it is a short circuit. Solved: `L2_Gol_6_OK`,
// "ACHIEVEMENT_3st_LEVEL_ELECTR", the player stays stopped, the ending drive starts
// (Scenarii_end_level_2 on "Scenarii_end") and the board closes 0.2 s later. The exit
// button also brings back the inventory strip that the driver hid; a short circuit
// closes the board without it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"

class Pers_2_b;
class Scenarii_end_level_2;

class Gol_6_l2_big : public provoda::Doska<Gol_6_l2_big> {
 public:
  static constexpr std::string_view kKopiya = "Gol_6_l2_big(Clone)";
  static constexpr bool kGranica_zamykanie = true;

  hw::Ref<Pers_2_b> pers_2_B;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Granicy;
  int32_t i = 0;
  hw::Ref<Scenarii_end_level_2> scenarii_End_Level_2;

  void on_start() override;

  void Pobeda();
  void Vyhod_knopkoi();
  void Exit_Gol1_l2();
};
