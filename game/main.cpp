// Hellworks: the game's program. Everything it does is chosen by the command line; the
// test harness (scenarios, the monkey, the save tool) learns the game's names here.
#include "engine/app/command_line.h"
#include "game/harness_names.h"
#include "harness/harness.h"

int main(int argc, char** argv) {
  return hw::run_command_line(argc, argv,
                              hw::make_harness(game::harness_names(), game::monkey_rules()));
}
