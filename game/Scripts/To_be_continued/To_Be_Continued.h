// The closing screen's countdown: its text shows 10, 9, ..., 1, each for one second, and
// 10 s after the screen appeared the game returns to the start screen. It never shows 0.
#pragma once

#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/ui/text.h"

class To_Be_Continued : public hw::Script {
 public:
  hw::Ref<hw::Text> TimeText;

  void on_start() override;

 private:
  hw::Routine Zagruzka_sceny();
};
