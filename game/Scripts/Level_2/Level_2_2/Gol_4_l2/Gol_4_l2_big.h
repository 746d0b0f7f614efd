// Wire puzzle 2, the close-up opened at its box in scene 8 (Gol_4_l2_start): the wire
// board of level 2 (Provoda.h), whose border tears the wire that touches it. Solved with
// the booth's devil asleep (`L2_Gol_3_OK`): `L2_Gol_4_OK`, "ACHIEVEMENT_2st_LEVEL_ELECTR",
// the driver sets off, and the board closes after 0.2 s releasing the player (who is then
// held 0.2 s more, as after every close of this board). Solved with him awake: he wakes up
// angry (game over and reload) and the board closes leaving the player stopped. Either
// way the conveyor starts and brings the car in.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"

class Gol_4_l2;
class Chert_2_all;
class Pers_2_b;

class Gol_4_l2_big : public provoda::Doska<Gol_4_l2_big> {
 public:
  static constexpr std::string_view kKopiya = "Gol_4_l2_big(Clone)";
  static constexpr bool kGranica_zamykanie = false;

  hw::Ref<AgentScript> AgScr;
  hw::Ref<Gol_4_l2> gol_4_L2;
  hw::Ref<Chert_2_all> chert_2_All;
  hw::Ref<hw::GameObject> Granicy;
  int32_t i = 0;
  hw::Ref<Pers_2_b> pers_2_B;

  void on_start() override;

  void Pobeda();
  void Exit_Gol1_l2();
};
