// The harness's entry points for the program's command line (engine/app/command_line.h):
// the scenario driver, the monkey and the save tool, on the game's content, with the
// game's names.
#pragma once

#include "engine/app/command_line.h"
#include "harness/monkey.h"
#include "harness/scenario.h"

namespace hw {

Harness make_harness(const GameNames& names, const MonkeyRules& rules);

}  // namespace hw
