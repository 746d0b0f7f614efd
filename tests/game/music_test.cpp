// The music position across a level change: a scene that begins a new level sets
// Game_data.Fon_music_time to 0 and asks for the next scene in the same frame; the old
// scene's music must not store its own position over that 0 before it goes, whatever the
// phase of its 0.2 s store is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"

// Leaves for the closing screen after a number of frames, as a new level's exit does.
class Fx_new_level_exit : public hw::Script {
 public:
  int frames_left = 0;
  void on_frame() override {
    if (--frames_left != 0) return;
    Game_data::Fon_music_time = 0.0f;
    engine().load_scene(Scenes::kClosing);
  }
};
HW_SCRIPT(Fx_new_level_exit, HW_FIELD(frames_left))

namespace fs = std::filesystem;

namespace {

TEST(Music, ANewLevelStartsItsMusicFromTheBeginningInEveryPhaseOfTheStore) {
  std::string pattern = (fs::temp_directory_path() / "hw-music-XXXXXX").string();
  const std::string data = mkdtemp(pattern.data());
  hw::ContentSource source(hw::default_content_dir());
  // The store runs every 12 frames at 1/60 s: leaving on each of 12 frames in a row meets
  // it in every phase.
  for (int phase = 0; phase < 12; ++phase) {
    SCOPED_TRACE("phase " + std::to_string(phase));
    Game_data::reset();
    Game_data_sounds::reset();
    hw::Engine engine;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(data);
    engine.load_scene_now(Scenes::kTutorial);
    hw::GameObject* ini = engine.find("Ini_education");
    ASSERT_NE(ini, nullptr);
    hw::add_script<Fx_new_level_exit>(*ini).frames_left = 120 + phase;
    for (int f = 0; f < 200 && engine.build_index() != Scenes::kClosing; ++f)
      engine.run_frame(1.0f / 60.0f);
    ASSERT_EQ(engine.build_index(), Scenes::kClosing);
    hw::GameObject* music = engine.find("Muzyka");
    ASSERT_NE(music, nullptr);
    EXPECT_LT(music->get_component<hw::AudioSource>()->time(), 0.05f);
  }
  Game_data::reset();
  Game_data_sounds::reset();
  std::error_code ec;
  fs::remove_all(data, ec);
}

}  // namespace
