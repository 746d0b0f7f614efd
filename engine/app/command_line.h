// The program's command line: play, headless runs, scenarios and the content check.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hw {

// A run the command line hands to the test harness.
struct HarnessRun {
  std::string content_dir;
  uint64_t seed = 1;
  bool verbose = false;
  bool keep_data = false;   // scenarios: keep each file's data folder and say where
  long long frames = 0;     // the monkey: frames per scene
  std::vector<int> scenes;  // the monkey: the scenes in turn
};

// The test harness's entry points (harness/), which the engine itself cannot name: the
// game's main program gives them. Each returns the exit status; an empty one makes its
// option fail with a message.
struct Harness {
  std::function<int(int argc, char** argv)> save;  // `save dump|write ...`, after "save"
  std::function<int(const std::vector<std::string>& files, const HarnessRun& run)> scenarios;
  std::function<int(const HarnessRun& run)> monkey;
};

// Runs the program as the command line asks; returns the exit status.
int run_command_line(int argc, char** argv, const Harness& harness = {});

}  // namespace hw
