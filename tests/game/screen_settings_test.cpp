// The screen settings on the real scenes: the display's own size recorded at the first
// start, and the chosen resolution kept through mode switches and a restart.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/app/headless.h"
#include "engine/core/engine.h"
#include "engine/render/display.h"
#include "engine/scene/content_source.h"
#include "engine/ui/dropdown.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Menu_controls.h"
#include "game/Scripts/Menu/Save_data_sounds.h"

namespace fs = std::filesystem;

namespace {

class ScreenSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_data_sounds::reset();
    std::string pattern = (fs::temp_directory_path() / "hw-screen-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    Game_data_sounds::reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A new run of the game: settings as at process start, the display of that size, then
  // the start screen.
  void start(hw::Engine& engine, hw::ContentSource& source, int own_w, int own_h) {
    Game_data_sounds::reset();
    std::string error;
    ASSERT_TRUE(hw::set_up_engine(engine, source, hw::default_content_dir(), dir_, 1, false, error))
        << error;
    engine.log().set_echo(false);
    engine.service<hw::Display>().set_own_size(own_w, own_h);
    engine.load_scene_now(0);
  }
  std::string dir_;
};

TEST_F(ScreenSettings, TheFirstStartRecordsTheDisplaysOwnSizeNotTheWindows) {
  hw::ContentSource source(hw::default_content_dir());
  hw::Engine engine;
  start(engine, source, 2560, 1440);
  EXPECT_EQ(Game_data_sounds::Screen_Width_Auto, 2560);
  EXPECT_EQ(Game_data_sounds::Screen_Height_Auto, 1440);
  // Choice 0 (the own size), full screen: the frame is the display's size.
  EXPECT_EQ(engine.screen().width, 2560);
  EXPECT_EQ(engine.screen().height, 1440);
  EXPECT_TRUE(engine.screen().fullscreen);
}

// A resolution chosen in full screen is the size in full screen, stays when leaving it and
// coming back, and after writing the settings it comes back with the next start. Picking
// the value already chosen changes nothing.
TEST_F(ScreenSettings, TheChosenResolutionHoldsInBothModesAndAcrossARestart) {
  hw::ContentSource source(hw::default_content_dir());
  {
    hw::Engine engine;
    start(engine, source, 1920, 1080);
    hw::Dropdown dropdown;
    dropdown.set_entries({"own", "840", "1280", "1366", "1920", "2160", "2560", "2960", "3840"});
    dropdown.set_value(3);  // 1366 x 768
    for (int again = 0; again < 2; ++again) {
      choose_resolution(engine, dropdown, "test");
      EXPECT_EQ(engine.screen().width, 1366);
      EXPECT_EQ(engine.screen().height, 768);
      EXPECT_TRUE(engine.screen().fullscreen);
    }
    for (bool on : {false, true, false}) {
      switch_full_screen(engine, on);
      EXPECT_EQ(engine.screen().width, 1366) << "full screen " << on;
      EXPECT_EQ(engine.screen().height, 768) << "full screen " << on;
      EXPECT_EQ(engine.screen().fullscreen, on);
      EXPECT_EQ(Game_data_sounds::Full_Screen_off, !on);
    }
    Save_data_sounds::write_settings(engine.data_dir());  // as the menu does on closing
  }
  hw::Engine engine;
  start(engine, source, 1920, 1080);
  EXPECT_EQ(Game_data_sounds::Screen_N_dropdown, 3);
  EXPECT_EQ(engine.screen().width, 1366);
  EXPECT_EQ(engine.screen().height, 768);
  EXPECT_FALSE(engine.screen().fullscreen);
  EXPECT_EQ(Game_data_sounds::Screen_Width_Auto, 1920) << "recorded at the first start";
}

}  // namespace
