// A script on the menu's volume sliders: Strelka_drag(volume), bound to a slider's change,
// writes the value it receives to the log and does nothing else.
#pragma once

#include "engine/core/script.h"

class Polzunok : public hw::Script {
 public:
  void Strelka_drag(float volume);
};
