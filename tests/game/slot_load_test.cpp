// A slot load whose scene cannot be built, from the in-game menu (scene 3) and from the
// start screen's load panel (scene 0): the progress record, the pause, the time scale and
// the running scene stay as they were, the reason is in the log, and the menu still loads
// a good slot afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Menu.h"
#include "game/Scripts/Menu/Save_data.h"
#include "game/Scripts/Start/Load_start_menu.h"
#include "tests/game/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kBrokenScene = 4;

// The game's content, with one scene whose file is broken.
class OneBrokenScene : public hw::SceneSource {
 public:
  void build_scene(int build_index, hw::Scene& scene) override {
    if (build_index == kBrokenScene)
      hw::throw_content_error("content/scenes/04_level1_b.json", "objects[0]", "broken here");
    content.build_scene(build_index, scene);
  }
  std::shared_ptr<const hw::ObjectTemplate> find_template(std::string_view name) override {
    return content.find_template(name);
  }
  hw::ContentSource content{hw::default_content_dir()};
};

class SlotLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_data::reset();
    Game_data_sounds::reset();
    Game_data::L1_pervyi_zapusk = 1;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(dir_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(kDt);
  }
  // A slot save naming `scene`, with L1_Gol_1 = `mark`; the record goes back to its
  // start values afterwards.
  void write_slot(const std::string& slot, int scene, int mark) {
    Game_data::Scene = scene;
    Game_data::L1_Gol_1 = mark;
    Save_data::save_slot(dir_, slot);
    Game_data::reset();
    Game_data::L1_pervyi_zapusk = 1;
  }

  OneBrokenScene source;
  hw::Engine engine;
  TempDir tmp_{"hw-slot-load"};
  std::string dir_ = tmp_.path();
};

TEST_F(SlotLoad, ASceneThatCannotLoadLeavesTheGameAsItWasAndTheMenuUsable) {
  struct Case {
    const char* what;
    int start_scene;
    int good_scene;
  };
  for (const Case c : {Case{"in-game menu", 3, 5}, Case{"start screen", 0, 3}}) {
    SCOPED_TRACE(c.what);
    engine.load_scene_now(c.start_scene);
    frames(2);
    std::function<void(hw::GameObject*)> load;
    hw::Script* menu = nullptr;
    hw::GameObject* slots = nullptr;  // the load panel that holds the slot buttons
    if (c.start_scene == 0) {
      hw::GameObject* canvas = engine.scene()->find("Canvas");
      ASSERT_NE(canvas, nullptr) << "scene " << engine.build_index() << ": "
                                 << engine.log().lines().back();
      hw::GameObject* panel = canvas->find_child("Menu_load");  // closed: not findable by name
      ASSERT_NE(panel, nullptr);
      auto* start = panel->get_component<Load_start_menu>();
      ASSERT_NE(start, nullptr);
      start->url = dir_;
      load = [start](hw::GameObject* slot) { start->Menu_slot_load(slot); };
      menu = start;
      slots = panel;
    } else {
      engine.input().back = true;  // Escape opens the menu, which pauses the game
      frames(2);
      hw::GameObject* copy = engine.find("Menu(Clone)");
      ASSERT_NE(copy, nullptr);
      Menu* m = copy->get_component<Menu>();
      m->url = dir_;
      load = [m](hw::GameObject* slot) { m->Menu_slot_load(slot); };
      menu = m;
      slots = m->Menu_load_panel.get();
      ASSERT_NE(slots, nullptr);
    }
    write_slot("Slot_1", kBrokenScene, 5);
    write_slot("Slot_2", c.good_scene, 7);
    Game_data::L1_Gol_1 = 2;
    const float time_scale = engine.time_scale();
    const bool paused = engine.service<hw::Audio>().paused();

    hw::GameObject* slot_1 = slots->find_child("Slot_1");
    ASSERT_NE(slot_1, nullptr);
    engine.guard(menu, "Menu_slot_load", [&] { load(slot_1); });
    frames(2);
    EXPECT_EQ(engine.build_index(), c.start_scene);
    EXPECT_EQ(Game_data::L1_Gol_1, 2) << "the record took the slot's values";
    EXPECT_EQ(Game_data::Scene, 0);
    EXPECT_EQ(engine.time_scale(), time_scale);
    EXPECT_EQ(engine.service<hw::Audio>().paused(), paused);
    EXPECT_TRUE(
        engine.log().has("save Slot_1.txt: the save's scene, build index 4, cannot load: "
                         "content/scenes/04_level1_b.json: objects[0]: broken here"));

    hw::GameObject* slot_2 = slots->find_child("Slot_2");
    ASSERT_NE(slot_2, nullptr);
    engine.guard(menu, "Menu_slot_load", [&] { load(slot_2); });
    frames(1);
    EXPECT_EQ(engine.build_index(), c.good_scene);
    EXPECT_EQ(Game_data::L1_Gol_1, 7);
  }
}

}  // namespace
