// A container of the scales puzzle (the template "Element_Konteiner", tag "Predmet_1").
// At start it finds the puzzle on "Gol_5_l2_3" and binds its own pointer events to it:
// pointer down marks the start of a drag (`Blokirovka_begin_drag`), and the begin, every
// step and the end of a drag go to the puzzle with this container.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Level_2/Level_2_3/Gol_5_l2_3.h"

class Konteiner : public hw::Script {
 public:
  hw::Ref<Gol_5_l2_3> gol_5_L2_3;

  void on_start() override;
};
