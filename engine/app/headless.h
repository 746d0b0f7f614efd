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

class Engine;
class ContentSource;

// Prepares an engine for a run of the game: the data folder (made if missing) with the log
// file in it, the content source, the seed, the picture and sound folders, and with
// `sound_device` an audio device (else silent). False with a message when the data folder
// cannot be made.
bool set_up_engine(Engine& engine, ContentSource& source, const std::string& content_dir,
                   const std::string& data_dir, uint64_t seed, bool sound_device,
                   std::string& error);

// Loads the scene and runs frames; the exit status (non-zero when the scene fails to load).
int run_headless(const HeadlessOptions& options);

}  // namespace hw
