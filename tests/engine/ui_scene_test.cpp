// UI in scene files: a menu scene loaded from tests/fixtures/ui and played by a scenario,
// and the messages of broken UI keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"
#include "engine/ui/ui.h"
#include "harness/scenario.h"

namespace {

// The menu's operations as the fixture scene binds them.
class UiMenu : public hw::Script {
 public:
  // The three refs and popup are empty here and have to be filled in by the scene, because the
  // handlers that use them go through them without a null check.
  hw::Ref<hw::Slider> slider_sound;
  hw::Ref<hw::Dropdown> dropdown_screen;
  hw::Ref<hw::GameObject> panel;
  hw::TemplateRef popup;
  // Counts the calls of five handlers together; Pause, Hide_panel and Open_popup leave it alone,
  // since their effect shows elsewhere.
  int32_t calls = 0;
  int32_t sound_calls = 0;
  int32_t fullscreen_calls = 0;
  // Starts at -1, which is no entry index, so a handler that never ran can be told from one that
  // saw entry 0.
  int32_t dropdown_seen = -1;
  float last_volume = 0.0f;
  std::string last_argument;

  void Pause() { engine().set_time_scale(0.0f); }
  // Takes no argument, so it has to read the new value from the slider itself, unlike
  // Strelka_drag, which is handed the number. A binding that gives this method an argument is
  // refused when the scene loads.
  void Sound_level() {
    ++calls;
    ++sound_calls;
    last_volume = slider_sound->value();
  }
  void Strelka_drag(float v) {
    ++calls;
    last_volume = v;
  }
  // The object is the binding's argument, not its target. A null one is recorded as an empty name.
  void Toggle_Full_Screen(hw::GameObject* o) {
    ++calls;
    ++fullscreen_calls;
    last_argument = o ? o->name() : "";
  }
  // The bound object says nothing about the choice, so the chosen entry is read from
  // dropdown_screen at the moment of the call.
  void DropDown(hw::GameObject* o) {
    ++calls;
    dropdown_seen = dropdown_screen->value();
    last_argument = o ? o->name() : "";
  }
  void Menu_slot_save(hw::GameObject* o) {
    ++calls;
    last_argument = o ? o->name() : "";
  }
  void Hide_panel() { panel->set_active(false); }
  void Open_popup() { engine().instantiate(popup, {0, 0, 0}); }
};
// clang-format off
HW_SCRIPT(UiMenu,
          HW_FIELD(slider_sound) HW_FIELD(dropdown_screen) HW_FIELD(panel) HW_FIELD(popup)
          HW_FIELD(calls) HW_FIELD(sound_calls) HW_FIELD(fullscreen_calls)
          HW_FIELD(dropdown_seen) HW_FIELD(last_volume) HW_FIELD(last_argument)
          HW_METHOD(Pause) HW_METHOD(Sound_level) HW_METHOD(Strelka_drag)
          HW_METHOD(Toggle_Full_Screen) HW_METHOD(DropDown) HW_METHOD(Menu_slot_save)
          HW_METHOD(Hide_panel) HW_METHOD(Open_popup))
// clang-format on

class UiCounter : public hw::Script {
 public:
  int32_t presses = 0;
  void on_press() override { ++presses; }
};
HW_SCRIPT(UiCounter, HW_FIELD(presses))

const std::string kUiContent = std::string(HW_TEST_DIR) + "/fixtures/ui/content";

TEST(UiScene, MenuScenarioPasses) {
  hw::ScenarioOptions options;
  // A factory rather than one shared source: each call makes a new ContentSource, and the caller
  // owns it.
  options.make_source = [] {
    return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(kUiContent));
  };
  std::ostringstream out;
  const int status =
      hw::run_scenarios({std::string(HW_TEST_DIR) + "/fixtures/ui/menu.scn"}, options, out);
  EXPECT_EQ(status, 0) << out.str();
  // The exit status alone would not show that a scenario was really run, so the summary line must
  // count one as passed.
  EXPECT_NE(out.str().find("1 passed, 0 failed"), std::string::npos) << out.str();
}

TEST(UiScene, ContentChecks) {
  hw::ContentSource source(kUiContent);
  std::string error;
  EXPECT_TRUE(source.check_all(error)) << error;
}

TEST(UiScene, LoadedControlsHaveTheirFileValues) {
  // Declared before the engine, so it is destroyed after it: the engine holds only a pointer to
  // it.
  hw::ContentSource source(kUiContent);
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  engine.load_scene_now(0);
  auto* volume = engine.find_path("Canvas/Volume")->get_component<hw::Slider>();
  ASSERT_NE(volume, nullptr);
  EXPECT_FLOAT_EQ(volume->min_value(), -80);
  EXPECT_FLOAT_EQ(volume->max_value(), 20);
  // An ASSERT, because the next lines index bindings[1] and must not run on a shorter list.
  ASSERT_EQ(volume->on_change.bindings.size(), 2u);
  EXPECT_EQ(volume->on_change.bindings[1].method, "Strelka_drag");
  EXPECT_EQ(volume->on_change.bindings[1].target.get(), engine.find("Menu"));
  auto* screen = engine.find_path("Canvas/Screen")->get_component<hw::Dropdown>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->entries().size(), 9u);
  // The argument was a name in the file; after loading it must refer to the very object in the
  // scene, here the dropdown's own.
  EXPECT_EQ(screen->on_change.bindings[0].argument.object.get(), engine.find_path("Canvas/Screen"));
  auto* text = engine.find_path("Canvas/Countdown")->get_component<hw::Text>();
  EXPECT_EQ(text->align, hw::TextAlign::Center);
  // The colour byte is scaled to the range 0 to 1: 0xcc is 204, and 204 / 255 is 0.8.
  EXPECT_FLOAT_EQ(text->color.g, 0xcc / 255.0f);
  const hw::PixelRect slot =
      engine.find_path("Canvas/Slot_1")->get_component<hw::UiRect>()->layout().rect;
  EXPECT_FLOAT_EQ(slot.x, 1080);
  EXPECT_FLOAT_EQ(slot.y, 605);
  engine.set_source(nullptr);
}

class UiSceneErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("hw_ui_errors_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The message of loading a scene whose UI object carries `keys`, or "" when it loads.
  std::string load(const std::string& keys) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the source reads it. Each call overwrites the previous scene. Control comes after
    // Menu and Plain, which is why the expected messages speak of objects[2].
    std::ofstream(dir / "scenes" / "00_ui.json")
        << R"({"build_index": 0, "objects": [{"name": "Menu", "scripts": [{"class": "UiMenu"}]},)"
        << R"({"name": "Plain"}, {"name": "Control", )" << keys << "}]}";
    // The temporary folder holds only scenes, so the schema folder is given separately, from the
    // source tree.
    hw::ContentSource source(dir.string(), std::string(HW_SOURCE_DIR) + "/content/schema");
    hw::Engine engine;
    engine.log().set_echo(false);
    engine.set_source(&source);
    // Only ContentError becomes a message; any other exception leaves load and fails the test.
    try {
      engine.load_scene_now(0);
    } catch (const hw::ContentError& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path dir;
};

TEST_F(UiSceneErrors, BrokenUiKeysNameTheFileThePathAndTheProblem) {
  // Stops just before the method's value, so a case continues it with a quoted name: bind followed
  // by "Nope" in quotes gives "method": "Nope".
  const std::string bind = R"("target": "Menu", "script": "UiMenu", "method": )";
  struct Case {
    std::string keys;
    // Must follow "00_ui.json: " directly but need not reach the end of the message, as it is
    // looked up with find. A case can therefore give just the path, as the image and canvas ones
    // do.
    std::string message_end;
  };
  // Each case breaks one rule and keeps the rest valid, so that the expected problem is the one
  // reported. With entries "a" and "b" the valid values are 0 and 1, so 2 is the first one
  // refused.
  const Case cases[] = {
      {R"("slider": {"min": 1, "max": 0})",
       "objects[2].slider.max: the maximum 0 is below the minimum 1"},
      {R"("slider": {"min": 0.5, "max": 4, "value": 1, "whole_numbers": true})",
       "objects[2].slider.min: not a whole number, and whole_numbers is on"},
      {R"("slider": {"min": 0, "max": 1, "value": 3})",
       "objects[2].slider.value: 3 is outside the range 0 to 1"},
      {R"("slider": {"on_change": [{"target": "Menu", "script": "Nobody", "method": "X"}]})",
       "objects[2].slider.on_change[0].script: no script class \"Nobody\""},
      {R"("slider": {"on_change": [{)" + bind + R"("Nope"}]})",
       "objects[2].slider.on_change[0].method: UiMenu has no method \"Nope\""},
      {R"("slider": {"on_change": [{)" + bind + R"("Sound_level", "argument": 2}]})",
       "objects[2].slider.on_change[0].argument: UiMenu.Sound_level takes no argument"},
      {R"("toggle": {"on_change": [{)" + bind + R"("Strelka_drag"}]})",
       "objects[2].toggle.on_change[0]: UiMenu.Strelka_drag takes a number and the control gives "
       "true or false: give an \"argument\""},
      {R"("toggle": {"on_change": [{"target": "Ghost", "script": "UiMenu", "method": "Pause"}]})",
       "objects[2].toggle.on_change[0].target: no object \"Ghost\""},
      {R"("toggle": {"on_change": [{"target": "Plain", "script": "UiMenu", "method": "Pause"}]})",
       "objects[2].toggle.on_change[0].target: object \"Plain\" has no UiMenu"},
      {R"("dropdown": {"on_change": [{)" + bind + R"("DropDown", "argument": "Nowhere"}]})",
       "objects[2].dropdown.on_change[0].argument: no object \"Nowhere\""},
      {R"("dropdown": {"entries": ["a", "b"], "value": 2})",
       "objects[2].dropdown.value: 2 is not an entry: there are 2 entries, from 0"},
      {R"("dropdown": {"value": 1})",
       "objects[2].dropdown.value: 1 is not an entry: there are 0 entries"},
      {R"("ui_rect": {"anchr": [0, 0]})", "objects[2].ui_rect: unknown key \"anchr\""},
      {R"("ui_rect": {"anchor": [0, 0], "anchor_min": [0, 0]})",
       "objects[2].ui_rect.anchor: give either \"anchor\" or \"anchor_min\" and \"anchor_max\""},
      {R"("ui_rect": {"anchor_min": [1, 0], "anchor_max": [0, 1]})",
       "objects[2].ui_rect.anchor_max: below anchor_min"},
      {R"("text": {"size": 0})", "objects[2].text.size: expected a number above 0"},
      {R"("image": {"color": "red"})", "objects[2].image.color"},
      {R"("canvas": {"reference_size": [0, 720]})", "objects[2].canvas.reference_size"},
  };
  for (const Case& c : cases) {
    const std::string message = load(c.keys);
    // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it. A scene
    // that loads by mistake gives "" and fails here too.
    EXPECT_NE(message.find("00_ui.json: " + c.message_end), std::string::npos)
        << c.keys << "\n gave: " << message;
  }
  // And the same keys, well formed, load.
  EXPECT_EQ(load(R"("ui_rect": {"anchor": [0, 1]}, "slider": {"whole_numbers": true, "max": 8,
      "on_change": [{)" +
                 bind + R"("Sound_level"}, {)" + bind + R"("Strelka_drag", "argument": 2}]})"),
            "");
}

}  // namespace
