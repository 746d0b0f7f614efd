// The program's command line: play, headless runs, scenarios and the content check.
#pragma once

namespace hw {

// Runs the program as the command line asks; returns the exit status.
int run_command_line(int argc, char** argv);

}  // namespace hw
