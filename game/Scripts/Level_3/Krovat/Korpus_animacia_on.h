// The bed panel's casing, on "Korpus_gol_4_0": `animacia_on` is set while the casing's
// open or close animation plays. The animation clips write it; no script does.
#pragma once

#include "engine/core/script.h"

class Korpus_animacia_on : public hw::Script {
 public:
  bool animacia_on = false;
};
