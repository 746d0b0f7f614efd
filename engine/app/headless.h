// The headless main loop: no window and no sound device, a fixed frame time of 1/60 s
// and a seeded random source, so that a run is repeatable.
#pragma once

#include <cstdint>
#include <string>

namespace hw {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

struct HeadlessOptions {
  std::string content_dir;
  std::string data_dir;
  int build_index = 0;
  long long frames = -1;  // -1: until the game quits
  uint64_t seed = 1;
  std::string screenshot;  // non-empty: render the last frame to this PNG file
};

// Loads the scene and runs frames; the exit status (non-zero when the scene fails to load).
int run_headless(const HeadlessOptions& options);

}  // namespace hw
