// Animation files: controllers and clips read from a content folder and kept, their
// problems reported as "FILE: PATH: problem", the "animator" key of scene files, a
// missing controller that the game survives, and the scenario driver's Animator
// properties and `anim` condition.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/animation_library.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"
#include "harness/scenario.h"

namespace {

namespace fs = std::filesystem;
using hw::Animator;

// Root of the fixtures used below: `content` holds files expected to load, `content_bad` the
// broken ones, and `lift.scn` is the scenario run by the last test.
const std::string kFixtures = std::string(HW_TEST_DIR) + "/fixtures/anim";

// Gives the clip texts below a script class to aim `field` tracks at. `flag` and `amount` have the
// two kinds a track may write; `count` is an int so that a track naming it is refused.
class AnimFileTestScript : public hw::Script {
 public:
  bool flag = false;
  float amount = 0.0f;
  int32_t count = 0;
};
// Makes the class and its fields findable by name, which is how texts such as
// "AnimFileTestScript.amount" reach them. Renaming the class or a field means changing those
// strings too.
HW_SCRIPT(AnimFileTestScript, HW_FIELD(flag) HW_FIELD(amount) HW_FIELD(count))

int lines_with(const hw::Log& log, const std::string& text) {
  // Counts lines, not occurrences: a line that holds the text twice still adds one. The "logged
  // once" checks rely on this.
  return static_cast<int>(
      std::count_if(log.lines().begin(), log.lines().end(),
                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::vector<std::string> state_names(const hw::AnimLayer& l) {
  std::vector<std::string> out;
  for (const auto& s : l.states) out.push_back(s.name);
  return out;
}

TEST(AnimFiles, ControllersAndClipFilesAreReadOnceAndKept) {
  hw::AnimationLibrary lib(kFixtures + "/content");
  auto lift = lib.controller("Lift");
  ASSERT_EQ(lift->layers().size(), 2u);
  // The order matters here as well as the names, because `on_end` is checked further down as an
  // index into this list.
  EXPECT_EQ(state_names(lift->layers()[0]),
            (std::vector<std::string>{"etahz_1_cabina", "etahz_1_vverh", "etahz_2_cabina"}));
  EXPECT_EQ(lift->layers()[1].name, "Doors");
  // The search is by state name alone, across layers; the handle it returns carries the layer,
  // here 1 for "Doors".
  const auto door = lift->find_state("etahz_1_otkr");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->layer, 1);
  const hw::AnimState& open = lift->state(*door);
  EXPECT_EQ(open.clip, lib.clip("Dver_otkr"));  // the clip file, shared
  EXPECT_EQ(open.transitions.at(0).trigger, "zakryt");
  // `on_end` is a position within the state's own layer: 2 is the third name listed above,
  // "etahz_2_cabina".
  EXPECT_EQ(lift->state(*lift->find_state("etahz_1_vverh")).on_end, 2);
  // Compares the controllers themselves, not their contents: a second request must hand back the
  // one already read.
  EXPECT_EQ(lib.controller("Lift"), lift);
  EXPECT_EQ(lib.controller_names(), (std::vector<std::string>{"Lift"}));
  EXPECT_EQ(lib.clip_names(), (std::vector<std::string>{"Dver_otkr", "Dver_zakr"}));
  std::string error;
  EXPECT_TRUE(lib.check_all(error)) << error;
}

TEST(AnimFiles, ProblemsNameTheFileThePathAndWhatIsWrong) {
  hw::AnimationLibrary lib(kFixtures + "/content");
  // The front half of a controller whose only state plays clip "c". The text stops where the value
  // of "c" belongs, so it is valid JSON only after `clip` below has finished it.
  const std::string layer =
      R"({"layers": [{"states": [{"name": "A", "clip": "c"}]}], "clips": {"c": )";
  // Completes `layer` with one clip object: `]` closes the tracks and the three braces close the
  // clip, "clips" and the whole text. The default head is a valid one-second loop, so a case that
  // passes only tracks has its fault in the tracks.
  auto clip = [&](const std::string& tracks, const char* head = R"("duration": 1, "loop": true)") {
    return layer + "{" + head + R"(, "tracks": [)" + tracks + "]}}}";
  };
  struct Case {
    std::string text;
    // Compared as a prefix, so an entry such as "layers: " pins only the path and leaves the
    // wording after it open.
    std::string message;  // what follows "x.controller.json: "
  };
  // Each text is meant to hold a single fault, since only one message is compared. Some rules show
  // only in pairs of cases: state names are unique across layers, yet a transition may not leave
  // its layer, so "B" in layer 1 does not satisfy a `to` in layer 0. Paths count from zero: with
  // keys [[0, 1], [2, 3]] and a duration of 1, the late time 2 is keys[1][0], the first item of
  // the second key. The last case passes no tracks, which leaves the zero duration as the fault.
  const std::vector<Case> cases = {
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
       R"(layers[0].states[1].name: a second state "A" (the first is layers[0].states[0]))"},
      {R"({"layers": [{"states": [{"name": "A"}]}, {"states": [{"name": "A"}]}]})",
       R"(layers[1].states[0].name: a second state "A" (the first is layers[0].states[0]))"},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"trigger": "t", "to": "B"}]}]},
                      {"states": [{"name": "B"}]}]})",
       R"(layers[0].states[0].transitions[0].to: no state "B" in this layer)"},
      {R"({"layers": [{"default": "Z", "states": [{"name": "A"}]}]})",
       R"(layers[0].default: no state "Z" in this layer)"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "c", "on_end": "A"}]}],
           "clips": {"c": {"duration": 1, "loop": true, "tracks": []}}})",
       R"(layers[0].states[0].on_end: the clip loops and never ends; "on_end" needs a clip that plays once)"},
      {R"({"layers": [{"states": [{"name": "A", "on_end": "A"}]}]})",
       R"(layers[0].states[0].on_end: the state has no clip to end)"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Nope"}]}]})",
       R"(layers[0].states[0].clip: no clip "Nope" in "clips" or as content/anim/Nope.clip.json)"},
      {R"({"layers": [{"states": [{"name": "A", "loop": true}]}]})",
       R"(layers[0].states[0]: unknown key "loop")"},
      {R"({"layers": []})", "layers: "},
      {R"({"layers": [{"states": [{"name": "A"}]}], })", "line 1, column "},
      {clip(R"({"property": "rotation", "field": "AnimFileTestScript.amount", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0]: takes "property" or "field", not both)"},
      {clip(R"({"target": "Telo", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0]: needs a "property" or a "field" to write)"},
      {clip(R"({"property": "rotation", "keys": [[0, 1], [2, 3]]})"),
       R"(clips.c.tracks[0].keys[1][0]: a key at 2 s lies past the clip's end at 1.0 s)"},
      {clip(R"({"property": "rotation", "keys": [[0.5, 1], [0.2, 3]]})"),
       R"(clips.c.tracks[0].keys[1][0]: a key at 0.2 s comes after one at a later time)"},
      {clip(R"({"property": "rotation", "keys": [[0, "x"]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected a number of degrees, found "x")"},
      {clip(R"({"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3]]]})"),
       R"(clips.c.tracks[0].keys[1][1]: expected [x, y] as in the first key, found [1,2,3])"},
      {clip(R"({"property": "scale", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected [x, y] or [x, y, z], found 1)"},
      {clip(R"({"property": "sprite.color", "keys": [[0, "#12345"]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected a colour "#rrggbb", "#rrggbbaa" or [r, g, b, a], found "#12345")"},
      {clip(R"({"property": "sprite.color", "keys": [[0, [2, 0, 0, 1]]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected a colour)"},
      {clip(R"({"property": "active", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected true or false, found 1)"},
      {clip(R"({"property": "sprite.picture", "keys": [[0, ""]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected a picture name (a non-empty string), found "")"},
      {clip(R"({"field": "Nobody.x", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0].field: no script class "Nobody")"},
      {clip(R"({"field": "AnimFileTestScript.nope", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0].field: class AnimFileTestScript has no field "nope")"},
      {clip(R"({"field": "AnimFileTestScript.count", "keys": [[0, 1]]})"),
       R"(clips.c.tracks[0].field: AnimFileTestScript.count is of kind int; tracks write only bool and float fields)"},
      {clip(R"({"field": "AnimFileTestScript.amount", "keys": [[0, true]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected a number, found true)"},
      {clip(R"({"field": "AnimFileTestScript.flag", "keys": [[0, 0.5]]})"),
       R"(clips.c.tracks[0].keys[0][1]: expected true or false, found 0.5)"},
      {clip(R"({"property": "position.w", "keys": [[0, 1]]})"), "clips.c.tracks[0].property: "},
      {clip(R"({"target": "/Telo", "property": "active", "keys": [[0, true]]})"),
       "clips.c.tracks[0].target: "},
      {clip(R"({"property": "active", "keys": []})"), "clips.c.tracks[0].keys: "},
      {clip("", R"("duration": 0, "loop": true)"), "clips.c.duration: "},
  };
  for (const Case& c : cases) {
    try {
      // The last argument is the label that opens the message in place of a real file name. The
      // library still matters: a clip missing from "clips" is looked for in its folder, as the
      // "Nope" case expects.
      lib.controller_from_text("X", c.text, "x.controller.json");
      // Reached only when nothing was thrown. It records a failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const hw::ContentError& e) {
      const std::string want = "x.controller.json: " + c.message;
      // Cuts the message to the length of the expected text before comparing. A message shorter
      // than that stays as it is and fails the comparison.
      EXPECT_EQ(std::string(e.what()).substr(0, want.size()), want) << c.text;
    }
  }
}

TEST(AnimFiles, ABrokenFileFailsWithItsOwnMessageEveryTimeItIsAskedFor) {
  hw::AnimationLibrary lib(kFixtures + "/content_bad");
  struct Case {
    const char* controller;
    const char* message;
  };
  for (
      const Case& c : {
          // The controller asked for is Broken_clip, but the fault lies in a clip it uses, so the
          // message must name Bent.clip.json and a path inside that file.
          Case{
              "Broken_clip",
              R"(content_bad/anim/Bent.clip.json: tracks[0].keys[1][1]: expected a number of degrees, found "fast")"},
          Case{"Syntax", "content_bad/anim/Syntax.controller.json: line 2, column"},
          Case{"Absent", "content_bad/anim/Absent.controller.json: no such file"},
      }) {
    // The second attempt would expose a library that kept an empty or half-built entry from the
    // first failure and returned it without complaint.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        lib.controller(c.controller);
        ADD_FAILURE() << c.controller << " loaded";
      } catch (const hw::ContentError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
      }
    }
  }
  std::string error;
  // Checking the whole folder must fail too. Only the broken clip is looked for in the text, so
  // how the other bad files are reported stays open.
  EXPECT_FALSE(lib.check_all(error));
  EXPECT_NE(error.find("content_bad/anim/Bent.clip.json"), std::string::npos) << error;
}

// ---- scenes ------------------------------------------------------------------------------

// A scene of the fixture content folder, loaded.
class AnimScenes : public ::testing::Test {
 protected:
  // Call this first in each test. The source has to be set before the scene is loaded, since the
  // load reads from it, and echo is turned off earlier still so that lines logged by the load are
  // not printed.
  void load(int build_index) {
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.load_scene_now(build_index);
  }
  // Declared before `engine` and therefore destroyed after it: the engine is given this object's
  // address in `load`.
  hw::ContentSource source{kFixtures + "/content"};
  hw::Engine engine;
};

TEST_F(AnimScenes, TheAnimatorKeyBuildsAnAnimatorFromTheScenesOwnContentFolder) {
  load(0);
  auto* lift = engine.find("Lift")->get_component<Animator>();
  ASSERT_NE(lift, nullptr);
  ASSERT_NE(lift->controller(), nullptr);
  EXPECT_EQ(lift->controller_name(), "Lift");
  // One name per layer, in layer order. No frame has run yet, so these are the states the layers
  // start in.
  EXPECT_EQ(lift->current_states(), (std::vector<std::string>{"etahz_1_cabina", "etahz_1_zakr"}));
  EXPECT_EQ(engine.find("Slow_lift")->get_component<Animator>()->speed(), 0.5f);
  // Both share one controller, read once.
  EXPECT_EQ(engine.find("Slow_lift")->get_component<Animator>()->controller(), lift->controller());
  EXPECT_EQ(hw::AnimationSystem::of(engine).animator_count(), 2u);
}

TEST_F(AnimScenes, AMissingControllerIsLoggedOnceAndTheSceneRunsOn) {
  // Unlike a malformed "animator" key, which the next test expects to throw, a controller file
  // that is absent must let the load finish.
  load(1);
  EXPECT_EQ(lines_with(engine.log(), "content/anim/Nowhere.controller.json: no such file"), 1);
  auto* ghost = engine.find("Ghost")->get_component<Animator>();
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->layer_count(), 0);
  EXPECT_EQ(ghost->controller_name(), "Nowhere");
  // Played twice on purpose: the count further down expects a single line about the controller
  // however often it is asked to play.
  ghost->play("Idle");
  ghost->play("Idle");
  auto* lift = engine.find("Lift")->get_component<Animator>();
  lift->play("etahz_1_vverh");
  // Ninety frames of 1/60 s make 1.5 s, enough for "etahz_1_vverh" to play out and for its
  // `on_end` to move the layer to "etahz_2_cabina".
  for (int i = 0; i < 90; ++i) engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(lines_with(engine.log(), "its controller \"Nowhere\" did not load"), 1);
  EXPECT_EQ(lift->current_state_name(), "etahz_2_cabina");
  // An exact comparison: the finished movement must land on its end value, not merely close to it.
  EXPECT_EQ(engine.find_path("Lift/Kabina")->transform().local_position().y, 3.0f);
}

TEST(AnimSceneErrors, ABadAnimatorKeyStopsTheSceneWithItsPath) {
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path dir = fs::temp_directory_path() / ("hw_anim_scene_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  struct Case {
    const char* animator;
    const char* message;
  };
  // The temporary folder has no Lift controller, yet the second case must fail on the speed: an
  // absent controller does not stop a scene, a value of the wrong type does.
  for (const Case& c : {
           Case{R"({"controler": "Lift"})", "objects[0].animator: "},
           Case{R"({"controller": "Lift", "speed": "fast"})",
                "objects[0].animator.speed: expected a number"},
           Case{R"({"controller": "../Lift"})", "objects[0].animator.controller: "},
       }) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the engine reads it. Each round overwrites the previous scene.
    std::ofstream(dir / "scenes" / "00_bad.json")
        << R"({"build_index": 0, "objects": [{"name": "Lift", "animator": )" << c.animator << "}]}";
    hw::Engine engine;
    engine.log().set_echo(false);
    // The schema comes from the source tree because the temporary folder holds nothing but the
    // scene.
    hw::ContentSource source(dir.string(), std::string(HW_SOURCE_DIR) + "/content/schema");
    engine.set_source(&source);
    try {
      engine.load_scene_now(0);
      ADD_FAILURE() << c.animator << " loaded";
    } catch (const hw::ContentError& e) {
      const std::string want = std::string("00_bad.json: ") + c.message;
      // Searched for anywhere in the message, so that whatever stands before the file name does
      // not matter.
      EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << e.what();
    }
  }
  fs::remove_all(dir);
}

TEST(AnimScenario, TheScenarioDriverReadsAndWritesAnimators) {
  hw::ScenarioOptions options;
  const std::string content = kFixtures + "/content";
  // The driver takes a function that makes sources rather than a source. The path is captured by
  // value, so the function does not depend on the local variable.
  options.make_source = [content] {
    return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(content));
  };
  std::ostringstream out;
  const int status = hw::run_scenarios({kFixtures + "/lift.scn"}, options, out);
  EXPECT_EQ(status, 0) << out.str();
  // The exit status alone would not show that a scenario was run; the summary line pins exactly
  // one.
  EXPECT_NE(out.str().find("1 passed, 0 failed"), std::string::npos) << out.str();
}

}  // namespace
