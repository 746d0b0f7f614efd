// The older script of the start screen's load button. It keeps a pause flag of
// its own, which it clears when it starts; the button's work is Korpus_start's.
#pragma once

#include "engine/core/script.h"

class Knopka_1 : public hw::Script {
 public:
  bool GameIsPaused = false;

  void on_start() override;
};
