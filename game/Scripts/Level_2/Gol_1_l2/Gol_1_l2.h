// Wire puzzle 1, the close-up opened at the pillar of scene 7: drag the red, blue and
// green wires from their connectors to their sockets without two wires touching. A wire
// grows a segment whenever its connector is 0.18 to 0.3 from the wire's end, tears and
// pulls back when dragged farther in one step, when the drag ends short of the socket or
// when it touches the border (on only while a loose wire has more than three segments).
// Three connected wires solve it (`L2_Gol_1_OK`, "ACHIEVEMENT_1st_LEVEL_ELECTR"); the
// pillar releases the player. Two wires touching blacken everything and close the board
// after 1 s ("Exit_Gol1_l2"). The exit button closes it after 0.2 s.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2_start.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"

class Gol_1_l2 : public provoda::Doska<Gol_1_l2> {
 public:
  static constexpr std::string_view kKopiya = "Gol_1_l2_big(Clone)";
  static constexpr bool kGranica_zamykanie = false;

  hw::Ref<Gol_1_l2_start> gol_1_L2_Start;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> Granicy;
  int32_t i = 0;

  void on_start() override;

  void Pobeda();
  void Exit_Gol1_l2();
};
