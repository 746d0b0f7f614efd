// Diagnostic: when it starts, writes the last scene of the settings record
// (`Poslednia_scena`) and the spawn index (`Gde_poyavitca`) to the log, one line each.
#pragma once

#include "engine/core/script.h"

class Test_udalit : public hw::Script {
 public:
  void on_start() override;
};
