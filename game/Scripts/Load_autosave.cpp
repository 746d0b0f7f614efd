/*
 * Turns the autosave file into a running scene, or picks a fallback. Both loaders go through
 * read_autosave, which fills Game_data only from a record that was read and checked, and then load
 * the scene that Game_data names. They differ in what a failure leads to.
 */
#include "game/Scripts/Load_autosave.h"

#include <exception>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/io/atomic_file.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Save_data.h"

namespace {

constexpr const char* kLoadError = "Ошибка загрузки";

// Game_data from the autosave; false (with the log lines) when it is missing or unreadable.
bool read_autosave(hw::Engine& engine) {
  const std::string path = Save_data::slot_file(engine.data_dir(), Save_data::kAutosaveSlot);
  if (!hw::file_exists(path)) {
    engine.log().write(kLoadError);
    return false;
  }
  try {
    // Read and checked whole before Game_data changes.
    const Save_data save = Save_data::read_file(path);
    // Valid indexes run from 0 to 13, as kCount is 14; a save naming 14 is refused here, before
    // the copy.
    if (save.Scene < 0 || save.Scene >= Scenes::kCount)
      throw hw::FileError(path + ": the save names build index " + std::to_string(save.Scene) +
                          ", which is no scene of the game");
    save.copy_to_game_data();
  } catch (const std::exception& e) {
    engine.log().write(kLoadError);
    engine.log().error(e.what());
    return false;
  }
  return true;
}

}  // namespace

void Load_autosave(hw::Engine& engine) {
  if (!read_autosave(engine)) {
    engine.load_scene(Scenes::kStartScreen);
    return;
  }
  engine.service<hw::Audio>().set_volume(1.0f);
  engine.set_time_scale(1.0f);
  engine.load_scene(Game_data::Scene);
}

bool Continue_autosave(hw::Engine& engine) {
  const std::string path = Save_data::slot_file(engine.data_dir(), Save_data::kAutosaveSlot);
  if (!hw::file_exists(path)) {
    engine.log().write(kLoadError);
    start_new_game(engine);
    return true;
  }
  // The file exists at this point, so false means it could not be used; the current scene stays.
  if (!read_autosave(engine)) return false;
  engine.load_scene(Game_data::Scene);
  return true;
}

void start_new_game(hw::Engine& engine) {
  // Reset comes first, so the introduction starts from the cleared record.
  Game_data::reset();
  engine.load_scene(Scenes::kIntroduction);
}
