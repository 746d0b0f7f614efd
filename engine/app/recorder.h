// The recorder: what the player does in the window, frame by frame, written as a scenario
// file that replays the session headless to the same state (`hellworks --record FILE.scn`).
//
// The file starts with the seed and the starting scene (`seed S`, `load K`), and with a
// `copy` line for each file the data folder held when the session began (settings, save
// slots, the autosave), copied into a folder beside it, so that the replay starts from the
// same saves. Then one line per frame that changed the pointer or pressed the back key, in
// world terms: `press X Y`, `move X Y in 1` (the held pointer), `release`, `key escape`,
// and `frames N` for the frames in between. Each of these runs exactly one frame (N for
// `frames`), so the replay sees every frame's input in the same frame.
//
// A recorded session runs at the fixed frame time of the headless runs (1/60 s), and the
// window takes at most one pointer or key change per frame (the rest waits a frame), so
// that every frame is one of the lines above. Pointer moves while the button is up do not
// reach the game through the scenario language and are not written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hw {

// A number written as the scenario language reads it back to the same float (the shortest
// text that does; 0 as "0").
std::string scenario_number(float v);

class Engine;

class Recorder {
 public:
  Recorder(uint64_t seed, int build_index);

  // Copies the data folder's files (not its log, nor temporary files) into
  // `<scenario stem>.data/` beside the scenario file and adds a `copy` line for each.
  // False with a message when a file cannot be copied.
  bool start_from(const std::string& data_dir, const std::string& scenario_path,
                  std::string& error);

  // Takes the input the next frame will see; call right before Engine::run_frame.
  void before_frame(const Engine& engine);

  // The scenario so far (the frames not yet written as `frames N` included).
  std::string text() const;
  bool save(const std::string& path, std::string& error) const;

 private:
  void flush_idle();

  std::vector<std::string> lines_;
  long long idle_ = 0;
  Vec2 last_pointer_;
  bool was_held_ = false;
};

}  // namespace hw
