// A room of the game loaded for a benchmark: the real content, after level 1's first
// arrival, with its data in a fresh temporary folder that goes with it. `setup` may write
// the progress record the room is entered with (spawn index, flags).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Menu/Game_data.h"

struct Level1Room {
  explicit Level1Room(int build_index, void (*setup)() = nullptr) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "hw-room-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    Game_data::reset();
    Game_data::L1_pervyi_zapusk = 1;
    if (setup) setup();
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(dir);
    engine.load_scene_now(build_index);
    engine.run_frame(1.0f / 60.0f);
  }
  ~Level1Room() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Game_data::reset();
  }
  std::string dir;
  hw::ContentSource source{hw::default_content_dir()};
  hw::Engine engine;
};
