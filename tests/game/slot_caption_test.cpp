// The words under a save slot's picture: when the save was written (the file's time, as
// local time) and where it was made, or "Empty".
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Menu_slots.h"
#include "game/Scripts/Menu/Save_data.h"
#include "tests/game/temp_dir.h"

namespace {

// Local time is UTC for the test's length, so that a fixed file time reads the same
// everywhere.
class SlotCaption : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = getenv("TZ")) {
      saved_tz_ = tz;
      had_tz_ = true;
    }
    setenv("TZ", "UTC", 1);
    tzset();
    Game_data::reset();
  }
  void TearDown() override {
    if (had_tz_)
      setenv("TZ", saved_tz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    Game_data::reset();
  }
  // The slot's save file dated `unix_seconds`.
  void date(const std::string& dir, const std::string& slot, long long unix_seconds) {
    const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(unix_seconds));
    std::filesystem::last_write_time(
        Save_data::slot_file(dir, slot),
        std::chrono::file_clock::from_sys(
            std::chrono::time_point_cast<std::chrono::file_clock::duration>(at)));
  }

 private:
  std::string saved_tz_;
  bool had_tz_ = false;
};

TEST_F(SlotCaption, TellsTheFileTimeAndTheSavedScenesLevel) {
  TempDir dir;
  EXPECT_EQ(slot_caption_of(dir.path(), "Slot_1"), "Empty");

  // 1799041020: 4 Jan 2027 05:37 UTC; 1767225600: 1 Jan 2026 00:00 UTC.
  struct Case {
    int scene;
    long long when;
    const char* caption;
  };
  const Case cases[] = {
      {Scenes::kLevel2Second, 1799041020, "4 Jan 2027 05:37 \xc2\xb7 Level 2"},
      {Scenes::kLevel1First, 1767225600, "1 Jan 2026 00:00 \xc2\xb7 Level 1"},
      {Scenes::kLevel1Fourth, 1767225600, "1 Jan 2026 00:00 \xc2\xb7 Level 1"},
      {Scenes::kLevel3, 1767225600 + 11 * 3600 + 9 * 60, "1 Jan 2026 11:09 \xc2\xb7 Level 3"},
      {Scenes::kLevel4Labyrinth, 1767225600, "1 Jan 2026 00:00 \xc2\xb7 Level 4"},
      {Scenes::kTutorial, 1767225600, "1 Jan 2026 00:00 \xc2\xb7 Tutorial"},
  };
  for (const Case& c : cases) {
    Game_data::Scene = c.scene;
    Save_data::save_slot(dir.path(), "Slot_2");
    date(dir.path(), "Slot_2", c.when);
    EXPECT_EQ(slot_caption_of(dir.path(), "Slot_2"), c.caption) << "scene " << c.scene;
  }
  Save_data::delete_slot(dir.path(), "Slot_2");
  EXPECT_EQ(slot_caption_of(dir.path(), "Slot_2"), "Empty");
}

TEST_F(SlotCaption, ASaveThatCannotBeReadSaysSoWithItsTime) {
  TempDir dir;
  std::ofstream(Save_data::slot_file(dir.path(), "Slot_3")) << "not a save";
  date(dir.path(), "Slot_3", 1799041020);
  EXPECT_EQ(slot_caption_of(dir.path(), "Slot_3"), "4 Jan 2027 05:37 \xc2\xb7 Damaged save");
}

}  // namespace
