// The content check's sounds: a clip content names without a file, and a file nothing
// plays, are each named once.
#include "engine/audio/clip_use_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/content_source.h"

namespace {

namespace fs = std::filesystem;

class ClipUse : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("hw_clip_use_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    content = root / "content";
  }
  void TearDown() override { fs::remove_all(root); }
  void write(const std::string& rel, const std::string& text) {
    const fs::path p = content / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void copy_sound(const std::string& rel) {
    fs::create_directories((content / rel).parent_path());
    fs::copy_file(fs::path(HW_TEST_DIR) / "fixtures/audio/clips/beep.wav", content / rel);
  }
  fs::path root, content;
};

TEST_F(ClipUse, NamesEachClipWithoutAFileAndEachFileNothingPlays) {
  // Clips named by script fields (alone and in lists), by audio components (with and
  // without the "sound:" prefix), in scenes and in templates.
  write("scenes/00_a.json", R"({"build_index": 0, "objects": [
    {"name": "Door", "scripts": [{"class": "Dver", "fields": {
      "Zvuk": "sound:Door_open", "Zvuk_2": "sound:Door_lost", "Name": "Door_unused"}}]},
    {"name": "Radio", "audio": {"clip": "Hum", "loop": true},
     "children": [{"name": "Knob", "audio": {"clip": "sound:Knob"}}]},
    {"name": "Player", "scripts": [{"class": "Music", "fields": {
      "tracks": ["sound:Track_a", "sound:Door_lost"]}}]}]})");
  write("templates/Box.json", R"({"name": "Box", "scripts": [{"class": "Pustota",
    "fields": {"Zvuk": "sound:Box_drop"}}]})");
  write("templates/Broken.json", "{ not json");  // the content check reports it, not this
  copy_sound("audio/Door_open.wav");
  copy_sound("audio/effects/Hum.wav");
  copy_sound("audio/effects/Knob.wav");
  copy_sound("audio/effects/Box_drop.wav");
  copy_sound("audio/music/Track_a.wav");
  copy_sound("audio/effects/Door_unused.wav");  // a plain string field is not a clip
  copy_sound("audio/Old.wav");

  const std::vector<std::string> found = hw::check_clip_use(content.string());
  const std::vector<std::string> expected = {
      "content/scenes/00_a.json: objects[0].scripts[0].fields.Zvuk_2: no sound file for the "
      "clip \"Door_lost\" (.ogg or .wav) under content/audio (and 1 more place)",
      "content/audio/Old.wav: no scene or template plays the sound \"Old\"",
      "content/audio/effects/Door_unused.wav: no scene or template plays the sound "
      "\"Door_unused\""};
  EXPECT_EQ(found, expected);

  // With the file made and the stale ones gone, nothing is reported.
  copy_sound("audio/effects/Door_lost.wav");
  fs::remove(content / "audio/Old.wav");
  fs::remove(content / "audio/effects/Door_unused.wav");
  EXPECT_EQ(hw::check_clip_use(content.string()), std::vector<std::string>{});
}

TEST_F(ClipUse, AContentFolderWithoutSoundsNamesEveryClip) {
  write("scenes/00_a.json", R"({"build_index": 0, "objects": [
    {"name": "A", "audio": {"clip": "Hum"}}, {"name": "B", "audio": {"clip": "Hum"}}]})");
  EXPECT_EQ(hw::check_clip_use(content.string()),
            std::vector<std::string>{"content/scenes/00_a.json: objects[0].audio.clip: no "
                                     "sound file for the clip \"Hum\" (.ogg or .wav) under "
                                     "content/audio (and 1 more place)"});
}

// Every clip the game's scenes and templates play has its file, and every file is played.
TEST(ClipUseGame, EveryClipOfTheGameHasItsFileAndEveryFileIsPlayed) {
  EXPECT_EQ(hw::check_clip_use(hw::default_content_dir()), std::vector<std::string>{});
}

}  // namespace
