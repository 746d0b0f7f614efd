// The autosave on scene entry, the reload after death, the start screen's continue and the
// settings applied at every scene start, run on small fixture scenes
// (tests/fixtures/autosave): scenario files for the behaviour across scene loads, and
// direct checks of the screenshot's pixels.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/script.h"
#include "engine/io/png.h"
#include "engine/render/camera.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/All/Autosave.h"
#include "game/Scripts/Load_autosave.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_data.h"
#include "game/Scripts/Menu/Sound_center.h"
#include "game/harness_names.h"
#include "harness/scenario.h"
#include "tests/game/file_size_limit.h"
#include "tests/game/temp_dir.h"

namespace fs = std::filesystem;

// What the monsters and the start screen's continue button will call, for the fixture
// scenes to call by name.
class Fx_save_calls : public hw::Script {
 public:
  void Umer() { Load_autosave(engine()); }
  void Prodolzhit() { Continue_autosave(engine()); }
  // The game-over screen's state: time stopped, the sound faded.
  void Pauza() {
    engine().set_time_scale(0.0f);
    engine().service<hw::Audio>().set_volume(0.2f);
  }
};
HW_SCRIPT(Fx_save_calls, HW_METHOD(Umer) HW_METHOD(Prodolzhit) HW_METHOD(Pauza))

namespace {

const std::string kFixtures = std::string(HW_TEST_DIR) + "/fixtures/autosave";


void run_fixture_scenario(const std::string& name) {
  hw::ScenarioOptions options;
  options.names = game::harness_names();
  options.make_source = [] {
    return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(kFixtures + "/content"));
  };
  std::ostringstream out;
  const int status = hw::run_scenarios({kFixtures + "/" + name}, options, out);
  EXPECT_EQ(status, 0) << out.str();
}

// A fresh engine on the fixture scenes with an empty data folder.
class AutosaveScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_data::reset();
    Game_data_sounds::reset();
    source_ = std::make_unique<hw::ContentSource>(kFixtures + "/content");
    engine_.log().set_echo(false);
    engine_.set_source(source_.get());
    engine_.set_data_dir(dir_.path());
  }
  std::string file(const char* name) const { return dir_.path() + "/" + name; }

  TempDir dir_{"hw-autosave"};
  std::unique_ptr<hw::ContentSource> source_;
  hw::Engine engine_;
};

}  // namespace

TEST(AutosaveScenarios, EveryEntryButLevel3RewritesTheAutosave) { run_fixture_scenario("entry.scn"); }
TEST(AutosaveScenarios, DeathReloadsTheAutosaveOrFallsBackToTheStartScreen) {
  run_fixture_scenario("death.scn");
}
TEST(AutosaveScenarios, ContinueWithoutAnAutosaveStartsTheIntroduction) {
  run_fixture_scenario("continue.scn");
}
TEST(AutosaveScenarios, EveryStartReadsAndAppliesTheSettingsFile) {
  run_fixture_scenario("settings.scn");
}

TEST_F(AutosaveScene, TheScreenshotIsTheCaptureCamerasSizeAndShowsWhatTheMainCameraSees) {
  engine_.load_scene_now(3);
  const hw::Pixels shot = hw::read_png_file(file("Screenshot_autosave.png"));
  // The capture camera of the fixture is 320x180, not the screen's 1280x720.
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 180);
  ASSERT_EQ(shot.rgba.size(), size_t{320 * 180 * 4});
  // The capture camera starts far from everything; moved to the main camera it sees the
  // red marker in the middle and the dark background in the corner.
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixel(160, 90), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(2, 2), (std::vector<int>{0, 0, 0, 255}));
  hw::GameObject* capture = engine_.find("Camera_screen");
  ASSERT_NE(capture, nullptr);
  EXPECT_FLOAT_EQ(capture->transform().position().x, 2.0f);
  EXPECT_FLOAT_EQ(capture->transform().position().y, 1.0f);
}

TEST_F(AutosaveScene, TheAutosaveHoldsTheStateOnEntryWithTheScene) {
  Game_data::L2_Dvig = 2;
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  Game_data::Inventar_spisok_N->add(4);
  engine_.load_scene_now(11);
  const Save_data save = Save_data::read_file(file("save autosave.txt"));
  EXPECT_EQ(save.Scene, 11);
  EXPECT_EQ(save.L2_Dvig, 2);
  ASSERT_TRUE(save.Inventar_spisok_N);
  EXPECT_EQ(save.Inventar_spisok_N->count(), 1);
  EXPECT_EQ(save.Inventar_spisok_N->at(0), 4);
}

TEST_F(AutosaveScene, AFailedWriteKeepsTheOldAutosaveAndItsPictureAndIsLogged) {
  engine_.load_scene_now(3);
  const std::string save = file("save autosave.txt");
  const std::string picture = file("Screenshot_autosave.png");
  const auto old_picture = hw::read_png_file(picture).rgba;
  // The disk fills up: no file may grow past 600 bytes (a save is about 2 KB).
  {
    FileSizeLimit limit(600);
    ASSERT_TRUE(limit.ok());
    Game_data::L1_Gol_1 = 1;
    engine_.load_scene_now(4);
  }
  EXPECT_TRUE(engine_.log().has("Autosave: the save was not written")) << "no log line";
  const Save_data kept = Save_data::read_file(save);
  EXPECT_EQ(kept.Scene, 3);
  EXPECT_EQ(kept.L1_Gol_1, 0);
  // The picture still belongs to that save, and no temporary file is left.
  EXPECT_EQ(hw::read_png_file(picture).rgba, old_picture);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Screenshot_autosave.png", "save autosave.txt"}));
}

TEST(SoundCenter, TheResolutionTable) {
  Game_data_sounds::reset();
  Game_data_sounds::Screen_Width_Auto = 1600;
  Game_data_sounds::Screen_Height_Auto = 900;
  const struct {
    int choice, width, height;
  } table[] = {{0, 1600, 900},   {1, 840, 480},   {2, 1280, 720},   {3, 1366, 768},
               {4, 1920, 1080},  {5, 2160, 1080}, {6, 2560, 1440}, {7, 2960, 1440},
               {8, 3840, 2160}};
  for (const auto& row : table) {
    int w = 0, h = 0;
    ASSERT_TRUE(Sound_center::resolution_of(row.choice, w, h)) << row.choice;
    EXPECT_EQ(w, row.width) << row.choice;
    EXPECT_EQ(h, row.height) << row.choice;
  }
  int w = 0, h = 0;
  EXPECT_FALSE(Sound_center::resolution_of(9, w, h));
  EXPECT_FALSE(Sound_center::resolution_of(-1, w, h));
  Game_data_sounds::reset();
}
