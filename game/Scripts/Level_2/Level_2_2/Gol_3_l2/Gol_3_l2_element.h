// One lamp of the lamp-row board: a press hands the lamp to the close-up's script, found
// at start on the object tagged "Golovolomka" (the open close-up).
#pragma once

#include "engine/core/script.h"

class Gol_3_l2;

class Gol_3_l2_element : public hw::Script {
 public:
  hw::Ref<Gol_3_l2> gol_3_L2;

  void on_start() override;
  void on_press() override;
};
