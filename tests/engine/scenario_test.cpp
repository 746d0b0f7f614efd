// The scenario driver: every command, target, field, value and condition, run on small
// scenes built by hand; failure messages with their line numbers; the summary and the
// exit status; the isolation of files from each other.
#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_router.h"
#include "engine/core/properties.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "harness/scenario.h"

namespace {

namespace fs = std::filesystem;
using hw::GameObject;
using hw::Vec3;

// ---- fixture scripts -------------------------------------------------------------------

class ScnTestCounter : public hw::Script {
 public:
  // Goes up by one per on_press call, so a scenario can tell that a press reached this object's
  // collider. Sign carries the same script without a collider, and its count stays 0 even when the
  // pointer goes down on its position.
  int presses = 0;
  int releases = 0;
  int drags = 0;
  // Counts the frames the scene has run, and the scenarios use it as their clock. It starts from 0
  // with each load because the script is built anew with the scene.
  int frames = 0;
  // Changed by Bump and Add and not by the pointer, so it shows the effect of `call` alone.
  int bumps = 0;
  // The failure cases quote this starting value as "found 1.5". Another default breaks Less,
  // GreaterOrEqual and Near.
  float speed = 1.5f;
  bool flag = false;
  // The starting text is quoted in the messages of NotEqual, OrderingStrings and
  // LetOffsetOnAString.
  std::string label = "idle";
  // Null until a scenario sets the whole list. ListEntryMissing depends on that: reading codes[0]
  // before any `set` must report "the list is null", not an index out of range.
  std::shared_ptr<hw::ManagedIntList> codes;
  // Three different numbers, so that a mixed-up component shows. Setting it from the two-number
  // list [4, 5] must give [4, 5, 0]: z becomes 0 and does not keep its old 3.
  Vec3 spot{1, 2, 3};
  // Set from three numbers, it must come back with a fourth, alpha 1: [0.5, 0.25, 1] reads as
  // [0.5, 0.25, 1, 1].
  hw::Color tint;
  // Written by template name. The name goes through TestSource::find_template, which knows just
  // "Sled", so "Nope" gives the "no template" failure.
  hw::TemplateRef shape;

  void on_frame() override { ++frames; }
  void on_press() override { ++presses; }
  void on_drag() override { ++drags; }
  void on_release() override { ++releases; }
  void Bump() { ++bumps; }
  // The integer parameter matters: CallArgumentOfWrongKind passes "x" here and expects a refusal
  // that asks for a whole number.
  void Add(int32_t n) { bumps += n; }
  // A method that throws must not fail the scenario. The text goes to the log, where `log has`
  // finds it, and the next `call` still runs.
  void Fail() { throw std::runtime_error("Fail was called"); }
  // Asks the engine to quit in the middle of a scenario. The driver must go on running frames, and
  // the request can be read and cleared as App.quit_requested.
  void Quit() { engine().quit(); }
};
// The order of fields and methods here is the order in which the failure messages list them.
// UnknownField and UnknownMethod compare those lists word for word, so a new, renamed or moved
// entry needs the same change there.
HW_SCRIPT(ScnTestCounter,
          HW_FIELD(presses) HW_FIELD(releases) HW_FIELD(drags) HW_FIELD(frames) HW_FIELD(bumps)
              HW_FIELD(speed) HW_FIELD(flag) HW_FIELD(label) HW_FIELD(codes) HW_FIELD(spot)
                  HW_FIELD(tint) HW_FIELD(shape) HW_METHOD(Bump) HW_METHOD(Add) HW_METHOD(Fail)
                      HW_METHOD(Quit))

class ScnTestHolder : public hw::Script {
 public:
  // Scene 1 points this at the first Door. It serves to reach an object through a script's field,
  // as @ScnTestHolder.target.
  hw::Ref<GameObject> target;
  // Holds the second Door and then Button, which is inactive through its parent, so items[1] tests
  // a reference to an inactive object. As a target the list needs an index; without one the
  // scenario is malformed.
  std::vector<hw::Ref<GameObject>> items;
  // Points at an object inside the inactive Shade, so a sprite that is not visible can be read
  // without searching for it by name.
  hw::Ref<GameObject> lamp;
  // The name of the last object given to Take. It is a string on purpose of the case
  // NonReferenceAsATarget, which needs a field that cannot stand for an object.
  std::string taken;

  // `call` without an argument arrives here as a null pointer and is recorded as "nothing", so the
  // test can tell it from a call that never came.
  void Take(GameObject* o) { taken = o ? o->name() : "nothing"; }
  // Needs a target that is set and alive, since it is dereferenced unchecked. Straight after the
  // call, before another frame, the object must already count as missing, and plain "Door" must
  // then mean the one at x = -3.
  void Drop_target() { engine().destroy(*target); }
};
HW_SCRIPT(ScnTestHolder, HW_FIELD(target) HW_FIELD(items) HW_FIELD(lamp) HW_FIELD(taken)
                             HW_METHOD(Take) HW_METHOD(Drop_target))

// Walks to where the ground was tapped, as the player controller does; it can stop for a
// while on the way.
class ScnTestWalker : public hw::Script {
 public:
  // In units per second: at 60 frames a second 6.0 gives 0.1 units a frame. WalkTimesOut lowers it
  // to 0.1, so that 30 s cover about 3 of the 4 units to the goal and the walk is still going when
  // time runs out.
  float speed = 6.0f;
  int walks = 0;
  int pause_after = 5;  // frames of walking before the pause
  // Zero means no pause, because paused_ < 0 never holds. The walk case sets 15 and 25, either
  // side of the 20 still frames that end a `walk`.
  int pause_frames = 0;

  // Runs the whole walk one step per frame: it takes a new goal from a press, waits out the pause
  // if one is due, then moves and checks for arrival. The frame of the press already makes the
  // first step.
  void on_late_frame() override {
    const auto& in = engine().input();
    // A press that some object receives does not start a walk. The ground is whatever has no
    // receiver under the pointer.
    if (in.pressed && !hw::pointer_receiver(engine())) {
      goal_ = engine().screen_to_world(in.pointer);
      going_ = true;
      // Both counters restart with the goal. If walked_ kept its value from an earlier walk it
      // would be past pause_after, and the pause would not come again.
      walked_ = paused_ = 0;
      ++walks;
    }
    if (!going_) return;
    // walked_ stands still at pause_after while paused_ counts up. With pause_frames 15 the player
    // rests for 15 frames; then paused_ is 15, the test fails, walked_ becomes 6 and the equality
    // cannot hold again during this walk.
    if (walked_ == pause_after && paused_ < pause_frames) {
      ++paused_;
      return;
    }
    ++walked_;
    const Vec3 p = transform().position();
    const Vec3 next = hw::move_towards(p, goal_, speed * engine().delta_time());
    // Keeps the object's own z, so a tap moves the player within his plane whatever depth the
    // converted pointer has.
    transform().set_position({next.x, next.y, p.z});
    // An exact comparison: the walk ends once a step lands on the goal's very x and y. Depth is
    // left out because the line above does not take it from the goal.
    if (hw::distance_xy(next, goal_) == 0.0f) going_ = false;
  }

 private:
  // Has a meaning only while going_ is true; each accepted press replaces it.
  Vec3 goal_;
  bool going_ = false;
  // Counts frames that moved the player, not those spent in the pause.
  int walked_ = 0;
  int paused_ = 0;
};
HW_SCRIPT(ScnTestWalker,
          HW_FIELD(speed) HW_FIELD(walks) HW_FIELD(pause_after) HW_FIELD(pause_frames))

class ScnTestTimer : public hw::Script {
 public:
  bool done = false;
  // The call is due after one second of game time. At 60 frames a second `until` sees it between
  // frames 56 and 60, while a time scale of 0 holds it back for good.
  void on_start() override { invoke(&ScnTestTimer::Finish, 1.0f); }
  void Finish() { done = true; }
  // Stops game time but not the frames: after this call `wait 2` still runs 120 of them, and
  // Finish does not come.
  void Pause() { engine().set_time_scale(0.0f); }
};
HW_SCRIPT(ScnTestTimer, HW_FIELD(done) HW_METHOD(Finish) HW_METHOD(Pause))

class ScnTestStarter : public hw::Script {
 public:
  // Leaves traces of a scene start for the log, achievement and played conditions. Both scenes
  // have this script, so loading 1 and then 2 in one scenario gives two ACH_DOOR events, as the
  // counts carry over from scene to scene.
  void on_start() override {
    engine().log().write("ScnTestStarter started in scene " +
                         std::to_string(engine().build_index()));
    engine().count_event("achievement", "ACH_DOOR");
    // Counted twice, so that an exact count can be told from "at least once": `played "door_creak"
    // 2` must hold and `played "door_creak" 1` must not.
    engine().count_event("played", "door_creak");
    engine().count_event("played", "door_creak");
  }
};
HW_SCRIPT(ScnTestStarter, )

// Where the pointer is, in world units, and how often the back key went down.
class ScnTestPointer : public hw::Script {
 public:
  Vec3 at;
  int backs = 0;
  void on_frame() override {
    // Converted through the engine's own camera, so scenarios can check the pointer in the same
    // world units in which they tap and move.
    at = engine().screen_to_world(engine().input().pointer);
    // Adds one for each frame in which the flag is up. `key escape` followed by three more frames
    // must leave 1, which shows that the key lasts a single frame.
    if (engine().input().back) ++backs;
  }
};
HW_SCRIPT(ScnTestPointer, HW_FIELD(at) HW_FIELD(backs))

class ScnTestSeeded : public hw::Script {
 public:
  // Lies outside the range drawn below, so a script that has not started can be told from one that
  // drew 0.
  int roll = -1;
  // The draw comes at scene start, so `seed` has to stand before `load` to affect it. The wide
  // range makes it unlikely that seeds 7 and 8 give the same number, which the seed case counts
  // on.
  void on_start() override { roll = engine().random().range(0, 1000000); }
};
HW_SCRIPT(ScnTestSeeded, HW_FIELD(roll))

struct ScnTestRecord {
  // Static, so the value outlives the engine and carries over between scenarios in one process
  // unless the reset function is run.
  static int32_t level;
  static std::string title;
  // Must give the same values as the definitions below: the isolation test expects level 0 and
  // title "new" at the start of a file, whatever ran before.
  static void reset() {
    level = 0;
    title = "new";
  }
};
int32_t ScnTestRecord::level = 0;
std::string ScnTestRecord::title = "new";

// The lambda runs while the program's static objects are set up, so the record is known before any
// test parses a scenario. The bool exists just to trigger it. The fields are added in the order
// that UnknownRecordField quotes: level, title.
const bool kRecordRegistered = [] {
  hw::ClassInfo info;
  info.name = "ScnTestRecord";
  info.reset = &ScnTestRecord::reset;
  info.fields.push_back(hw::make_static_field("level", &ScnTestRecord::level));
  info.fields.push_back(hw::make_static_field("title", &ScnTestRecord::title));
  hw::ClassRegistry::instance().add_record(std::move(info));
  return true;
}();

// The inventory condition reads Game_data.Inventar_spisok_N; the game's record is not
// linked into engine tests, so a stand-in with that one field is added when missing.
std::shared_ptr<hw::ManagedIntList> g_inventory;
// SetUp calls this before each test, while the registry lasts for the whole process. The early
// return keeps the record from being added twice, and leaves a Game_data alone that is already
// registered.
void ensure_inventory_record() {
  if (hw::ClassRegistry::instance().record("Game_data")) return;
  hw::ClassInfo info;
  info.name = "Game_data";
  // Null is what the inventory condition calls `absent`, which differs from an empty list. Each
  // scenario file must find it so at its start.
  info.reset = [] { g_inventory = nullptr; };
  info.fields.push_back(hw::make_static_field("Inventar_spisok_N", &g_inventory));
  hw::ClassRegistry::instance().add_record(std::move(info));
}

// Components standing in for the controls and animators of later modules.
class ScnTestSlider : public hw::Component {
 public:
  // Scenarios write this name in Volume.ScnTestSlider.value, and the registration looks it up as a
  // literal, so the two must stay equal.
  static constexpr std::string_view kTypeName = "ScnTestSlider";
  std::string_view type_name() const override { return kTypeName; }
  float value = 0.0f;
  // Raised by the player_input hook and not by the property setter. That is how the test tells
  // `input`, which acts as the player, from `set`, which writes the value quietly.
  int changes = 0;
};

class ScnTestPose : public hw::Component {
 public:
  static constexpr std::string_view kTypeName = "ScnTestPose";
  std::string_view type_name() const override { return kTypeName; }
  // Two states at once, as with an animator of several layers. `anim Actor == X` holds if X is any
  // of them, and a failure prints the full list in this order.
  std::vector<std::string> layers{"Idle", "Blink"};
};

void register_test_control_and_animator() {
  auto& r = hw::PropertyRegistry::instance();
  // The registry outlives a single test, so a repeated run of the test in one process stops here.
  // The check on the slider stands for both types, since they are registered together.
  if (r.find_component_type("ScnTestSlider")) return;
  auto& slider = r.component_type<ScnTestSlider>();
  slider.add<ScnTestSlider>(
      "value", [](const ScnTestSlider& s) { return hw::Value::of(s.value); },
      [](ScnTestSlider& s, const hw::Value& v) {
        s.value = hw::property_number(v, "ScnTestSlider.value");
      });
  // Added with a getter alone: scenarios read the count but have no way to set it.
  slider.add<ScnTestSlider>("changes",
                            [](const ScnTestSlider& s) { return hw::Value::of(s.changes); });
  // The hook behind `input`. The cast is unchecked and relies on the registry calling it just for
  // components of the type it was set on. An object with no component that has such a hook, like
  // Door, makes `input` fail.
  slider.player_input = [](hw::Component& c, const hw::Value& v) {
    auto& s = static_cast<ScnTestSlider&>(c);
    s.value = hw::property_number(v, "ScnTestSlider.value");
    ++s.changes;
  };
  // The hook behind `anim`. An object whose components offer no states is reported as having no
  // animator.
  r.component_type<ScnTestPose>().states = [](const hw::Component& c) {
    return static_cast<const ScnTestPose&>(c).layers;
  };
}

// ---- fixture scenes --------------------------------------------------------------------

class ScnTemplate : public hw::ObjectTemplate {
 public:
  explicit ScnTemplate(std::string name) : name_(std::move(name)) {}
  const std::string& name() const override { return name_; }
  // Makes a bare object with the template's name, with no components, and hands its ownership to
  // the caller. The scenarios compare a template by name and need no more.
  std::unique_ptr<GameObject> build(hw::Scene& scene) const override {
    return std::make_unique<GameObject>(scene, name_);
  }

 private:
  std::string name_;
};

// The position is local under a parent and in world units without one. Child at {1, 0, 0} under
// Parent at (1, 0) therefore stands at world x = 2, which the Transform cases check beside local_x
// == 1.
GameObject& make(hw::Scene& s, const std::string& name, Vec3 at, GameObject* parent = nullptr) {
  GameObject& o = s.create(name, parent);
  if (parent)
    o.transform().set_local_position(at);
  else
    o.transform().set_position(at);
  return o;
}

// The offset moves the collider's centre away from the object's position. With {0.5, 0} on the
// Door at (2, 1) the centre is (2.5, 1), and that is where a tap on it must land.
hw::Collider& box(GameObject& o, hw::Vec2 offset = {}) {
  auto& c = o.add<hw::Collider>();
  c.offset = offset;
  return c;
}

// Makes a press on the object call Take on the holder's script. The method is found by its names,
// so the strings below must match what HW_SCRIPT registered for ScnTestHolder.
void bind_take(GameObject& o, GameObject& holder) {
  auto& pe = o.add<hw::PointerEvents>();
  hw::PointerBinding b;
  b.event = hw::PointerEvent::Down;
  b.target = &holder;
  b.script = "ScnTestHolder";
  b.method = "Take";
  // The argument is the pressed object itself, not the holder. So `taken` tells which slot was
  // hit, and tests of bound:Take can check that they tapped the right one.
  b.argument = hw::Value::of_object(&o);
  pe.bindings.push_back(b);
}

// Scene 1, at 72 pixels per world unit on the default 1280x720 screen:
//   Main Camera; Door (2, 1) with its collider centred at (2.5, 1); a second Door
//   (-3, -2); Sign (0, 3) without a collider; Panel (inactive) with Button; Holder;
//   "m_0 (25)"; Slot and Slot2 bound to Holder.Take; Parent (1, 0) with Child (local
//   1, 0) and its sprite; Shade (inactive) with Lamp; Player (0, -3); Timer; Starter;
//   Tracker; Volume (a slider); Actor (an animator).
class TestSource : public hw::SceneSource {
 public:
  // Builds the scene from nothing on each load, so a scenario that loads again gets new objects
  // and script fields at their defaults. The order of creation matters: indexed targets such as
  // Door[1] and bound:Take[1] count on it.
  void build_scene(int index, hw::Scene& s) override {
    // A load that fails with the loader's own text. LoadFails expects that text after "cannot load
    // scene 7: ".
    if (index == 7) throw std::runtime_error("scenes/07.json: no such file");
    if (index != 1 && index != 2) throw std::runtime_error("no scene " + std::to_string(index));
    GameObject& cam = make(s, "Main Camera", {0, 0, -10});
    // Half the height of the view: 10 units over 720 pixels make the 72 pixels per unit.
    cam.add<hw::Camera>().orthographic_size = 5.0f;
    GameObject& player = make(s, "Player", {0, -3, 0});
    // Must equal options.names.player_tag; the tag is how the driver learns whom `walk` and its
    // standstill check are about.
    player.set_tag("Player");
    hw::add_script<ScnTestWalker>(player);
    // Scene 2 stops here. It has no ScnTestHolder and nothing bound to Take, and the cases
    // NoHolder and NoBinding need exactly that.
    if (index == 2) {
      hw::add_script<ScnTestSeeded>(make(s, "Dice", {}));
      hw::add_script<ScnTestStarter>(make(s, "Starter", {}));
      return;
    }
    GameObject& door = make(s, "Door", {2, 1, 0});
    // The centre is off the position on purpose: a tap that went to the object's position would
    // show as x = 2 at the Tracker instead of 2.5.
    box(door, {0.5f, 0.0f});
    hw::add_script<ScnTestCounter>(door);
    // The same name as the first, for targets with an index. Being made later it is Door[1], and
    // it becomes plain Door once the first is destroyed.
    GameObject& door2 = make(s, "Door", {-3, -2, 0});
    box(door2);
    hw::add_script<ScnTestCounter>(door2);
    // Has the counter but no collider: a press aimed at it falls back to its position and reaches
    // no script.
    hw::add_script<ScnTestCounter>(make(s, "Sign", {0, 3, 0}));
    GameObject& panel = make(s, "Panel", {});
    GameObject& button = make(s, "Button", {3, 3, 0}, &panel);
    box(button);
    hw::add_script<ScnTestCounter>(button);
    // Button itself is not switched off; it is inactive through its parent. That is what `inactive
    // Panel/Button` and "(1 inactive)" in the failure message test.
    panel.set_active(false);
    GameObject& holder_obj = make(s, "Holder", {});
    auto& holder = hw::add_script<ScnTestHolder>(holder_obj);
    holder.target = &door;
    // The order gives the indices in the scenarios: items[0] is the Door at x = -3 and items[1] is
    // the button at x = 3.
    holder.items = {&door2, &button};
    // The space and brackets in the name force scenarios to quote it, and keep (25) from being
    // read as an index.
    make(s, "m_0 (25)", {4, -3, 0});
    GameObject& slot = make(s, "Slot", {-4, 2, 0});
    box(slot);
    bind_take(slot, holder_obj);
    GameObject& slot2 = make(s, "Slot2", {-4, 4, 0});
    box(slot2);
    bind_take(slot2, holder_obj);
    GameObject& parent = make(s, "Parent", {1, 0, 0});
    GameObject& child = make(s, "Child", {1, 0, 0}, &parent);
    child.add<hw::Sprite>().picture = "door_closed";
    GameObject& shade = make(s, "Shade", {});
    GameObject& lamp = make(s, "Lamp", {}, &shade);
    lamp.add<hw::Sprite>();
    // Switches off Lamp's parent, so the lamp's sprite reports visible == false without being
    // changed itself.
    shade.set_active(false);
    holder.lamp = &lamp;
    hw::add_script<ScnTestTimer>(make(s, "Timer", {}));
    hw::add_script<ScnTestStarter>(make(s, "Starter", {}));
    hw::add_script<ScnTestPointer>(make(s, "Tracker", {}));
    make(s, "Volume", {}).add<ScnTestSlider>();
    make(s, "Actor", {}).add<ScnTestPose>();
  }
  // Knows a single name. Null for the others is how the driver finds out that a template does not
  // exist.
  std::shared_ptr<const hw::ObjectTemplate> find_template(std::string_view name) override {
    if (name == "Sled") return std::make_shared<ScnTemplate>("Sled");
    return nullptr;
  }
};

// ---- running scenarios -----------------------------------------------------------------

struct RunResult {
  int status = 0;
  std::string out;  // with the test folder's path taken out
};

// Gives each test a temporary folder of its own with scenario files, data and pictures under it. A
// test calls write, then run or run_files, and compares the captured output and status. Tests may
// change `options` first, since it is set up anew for each of them.
class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensure_inventory_record();
    // mkdtemp replaces the six X in place and makes the folder, so it needs a string that may be
    // written to. The folder's real name is in `pattern` afterwards.
    std::string pattern = (fs::temp_directory_path() / "hw-scenario-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // A factory rather than one shared source, so that the driver can make a source of its own
    // whenever it starts an engine.
    options.make_source = [] { return std::make_unique<TestSource>(); };
    options.data_root = (dir_ / "data").string();
    // The names the fixture scenes use, as the game's.
    options.names = {.player_tag = "Player",
                     .progress_record = "Game_data",
                     .inventory_field = "Inventar_spisok_N"};
    options.output_dir = (dir_ / "out").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Makes the folders in between, so a name may hold a path such as fixtures/save.txt. Returns the
  // full path, which is what run_files wants.
  std::string write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    fs::create_directories(p.parent_path());
    // Binary mode keeps the \r\n of the indentation case as written. The stream is a temporary and
    // closes at the end of the statement, so the file is complete before the driver reads it.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  // Runs the files in one call of the driver, in the given order, and returns its exit status with
  // the text it printed.
  RunResult run_files(const std::vector<std::string>& files) {
    std::ostringstream out;
    RunResult r;
    r.status = hw::run_scenarios(files, options, out);
    r.out = out.str();
    const std::string prefix = dir_.string() + "/";
    // Cuts out each mention of the temporary folder, whose name differs in each run, so that the
    // expected texts can say "t.scn:2:" or "out/x.png". Each round shortens the string, so the
    // loop ends.
    for (size_t at; (at = r.out.find(prefix)) != std::string::npos;) r.out.erase(at, prefix.size());
    return r;
  }

  // The file name t.scn is part of the expected texts. A second call within a test overwrites the
  // first file.
  RunResult run(const std::string& text) { return run_files({write("t.scn", text)}); }

  // Text without a line break comes back whole, because substr takes npos as "to the end".
  static std::string first_line(const std::string& s) { return s.substr(0, s.find('\n')); }

  fs::path dir_;
  hw::ScenarioOptions options;
};

// The complete output of one passing file. Tests compare against all of it, so a stray extra line
// fails them too.
const char* const kPassed = "PASS t.scn\n1 passed, 0 failed\n";

// ---- scenarios that must pass ----------------------------------------------------------

struct PassCase {
  // Becomes part of the test's name, so it must be unique in its table and hold just letters,
  // digits and underscores, as GoogleTest demands.
  const char* name;
  const char* text;
};

class ScenarioPasses : public ScenarioTest, public ::testing::WithParamInterface<PassCase> {};

// The output is compared first, so a failing scenario shows its own message with line, expected
// and found value, and not a bare status.
TEST_P(ScenarioPasses, Runs) {
  const RunResult r = run(GetParam().text);
  EXPECT_EQ(r.out, kPassed);
  EXPECT_EQ(r.status, 0);
}

// The frame counts follow from 60 frames a second. `wait 0.5` runs 30, so 3 + 30 = 33, and `wait
// 2` adds 120 to make 153. `tap` takes two frames, one for the press and one for the release.
// `move` and `drag` call on_drag once per step: `in 4` gives 4, a move without `in` takes 10 and
// makes 14, and `in 2` makes 16.
const PassCase kPassCases[] = {
    {"FramesAndWaitCountFramesAlsoAtTimeScaleZero", R"scn(
load 1
frames 3
expect Door.ScnTestCounter.frames == 3
expect Door.ScnTestCounter.frames>=3
wait 0.5
expect Door.ScnTestCounter.frames == 33
frames 0
expect Door.ScnTestCounter.frames == 33
call Timer.ScnTestTimer.Pause
expect timescale == 0
wait 2
expect Door.ScnTestCounter.frames == 153
expect Timer.ScnTestTimer.done == false
)scn"},
    {"UntilStopsAtTheFirstFrameWhereItHolds", R"scn(
load 1
until Door.ScnTestCounter.frames >= 30 within 1
expect Door.ScnTestCounter.frames == 30
# already true: no frame runs
until Door.ScnTestCounter.frames >= 0
expect Door.ScnTestCounter.frames == 30
until Timer.ScnTestTimer.done == true
expect Timer.ScnTestTimer.done == true
expect Door.ScnTestCounter.frames <= 60
expect Door.ScnTestCounter.frames > 55
)scn"},
    {"UntilTakesTheLastWithinAsItsTimeout", R"scn(
load 1
until Door.ScnTestCounter.frames ~= 10 within 0.5 within 1
expect Door.ScnTestCounter.frames == 10
until pos Player near 0 -3 within 0.01
expect Door.ScnTestCounter.frames == 10
)scn"},
    {"TapPressMoveReleaseAndDrag", R"scn(
load 1
tap Door
expect Door.ScnTestCounter.presses == 1
expect Door.ScnTestCounter.releases == 1
expect Door[1].ScnTestCounter.presses == 0
expect Door.ScnTestCounter.frames == 2
press Door[1]
expect Door[1].ScnTestCounter.presses == 1
expect Door[1].ScnTestCounter.releases == 0
expect Door.ScnTestCounter.frames == 3
move 0 0 in 4
expect Door[1].ScnTestCounter.drags == 4
expect Tracker.ScnTestPointer.at ~= [0, 0, 0] within 0.001
move by 1 -1
expect Door[1].ScnTestCounter.drags == 14
expect Tracker.ScnTestPointer.at ~= [1, -1, 0] within 0.001
move "m_0 (25)" in 2
expect Tracker.ScnTestPointer.at ~= [4, -3, 0] within 0.001
release
expect Door[1].ScnTestCounter.releases == 1
expect Door[1].ScnTestCounter.drags == 16
drag Door to 0 0 in 5
expect Door.ScnTestCounter.presses == 2
expect Door.ScnTestCounter.drags == 5
expect Door.ScnTestCounter.releases == 2
drag -3 -2 to Sign
expect Door[1].ScnTestCounter.presses == 2
expect Tracker.ScnTestPointer.at ~= [0, 3, 0] within 0.001
tap 2.5 1
expect Door.ScnTestCounter.presses == 3
)scn"},
    {"TapsLandOnTheColliderCentreElseThePosition", R"scn(
load 1
press Door
expect Tracker.ScnTestPointer.at ~= [2.5, 1, 0] within 0.001
release
press Sign
expect Tracker.ScnTestPointer.at ~= [0, 3, 0] within 0.001
release
expect Sign.ScnTestCounter.presses == 0
)scn"},
    {"KeyEscapeIsOneFrameOfTheBackKey", R"scn(
load 1
key escape
expect Tracker.ScnTestPointer.backs == 1
expect Door.ScnTestCounter.frames == 1
frames 3
expect Tracker.ScnTestPointer.backs == 1
)scn"},
    {"WalkReachesNoObjectAndWaitsForAStandstill", R"scn(
load 1
walk 2 -1
expect pos Player near 2 -1 within 0.0001
expect Player.ScnTestWalker.walks == 1
walk Door
expect pos Player near 2.5 1 within 0.0001
expect Door.ScnTestCounter.presses == 0
walk Sign
expect pos Player near Sign within 0.0001
# a stop shorter than 20 frames is not the end of the walk
set Player.ScnTestWalker.pause_frames 15
walk 0 -3
expect pos Player near 0 -3 within 0.0001
# a longer one is
set Player.ScnTestWalker.pause_frames 25
walk -3 -3
expect not pos Player near -3 -3
frames 60
expect pos Player near -3 -3 within 0.0001
)scn"},
    {"SetAndLetFieldsOfEveryKind", R"scn(
load 1
set Door.ScnTestCounter.label "open"
expect Door.ScnTestCounter.label == "open"
set Door.ScnTestCounter.speed 2.1
expect Door.ScnTestCounter.speed == 2.1
expect Door.ScnTestCounter.speed ~= 2.1 within 0.0001
expect Door.ScnTestCounter.speed > 2
expect Door.ScnTestCounter.speed >= 2.1
expect Door.ScnTestCounter.speed <= 2.1
expect Door.ScnTestCounter.speed < 2.2
expect Door.ScnTestCounter.speed != 2
set Door.ScnTestCounter.flag true
expect Door.ScnTestCounter.flag == true
expect Door.ScnTestCounter.spot == [1, 2, 3]
set Door.ScnTestCounter.spot [4, 5]
expect Door.ScnTestCounter.spot == [4, 5, 0]
set Door.ScnTestCounter.tint [0.5, 0.25, 1]
expect Door.ScnTestCounter.tint == [0.5, 0.25, 1, 1]
set Door.ScnTestCounter.shape "Sled"
expect Door.ScnTestCounter.shape == "Sled"
set Door.ScnTestCounter.codes [3, 1, 2]
expect Door.ScnTestCounter.codes[1] == 1
set Door.ScnTestCounter.codes[1] 7
expect Door.ScnTestCounter.codes == [3, 7, 2]
let N Door.ScnTestCounter.codes[0] + 2
expect Door.ScnTestCounter.codes[2] < $N
expect $N == 5
let M Door.ScnTestCounter.codes[0] - 0.5
expect Door.ScnTestCounter.speed < $M
let L Door.ScnTestCounter.label
set Door[1].ScnTestCounter.label $L
expect Door[1].ScnTestCounter.label == "open"
set Door[1].ScnTestCounter.presses Door.ScnTestCounter.codes[0]
expect Door[1].ScnTestCounter.presses == 3
expect Door[1].ScnTestCounter.presses == Door.ScnTestCounter.codes[0]
set Door.ScnTestCounter.label "at {Door[1]} and {\"m_0 (25)\"} {{x}} \"q\""
expect Door.ScnTestCounter.label == "at Door and m_0 (25) {{x}} \"q\""
expect Door.ScnTestCounter.label != "at Door and m_0 (25) {{{{x}}}} \"q\""
set ScnTestRecord.level 4
set ScnTestRecord.title "Hell"
expect ScnTestRecord.level == 4
expect ScnTestRecord.title == "Hell"
)scn"},
    {"TargetForms", R"scn(
load 1
expect "m_0 (25)".Transform.x == 4
expect exists "m_0 (25)"
expect Parent/Child.Transform.local_x == 1
expect @ScnTestHolder.target.Transform.x == 2
expect @ScnTestHolder.items[0].Transform.x == -3
expect @ScnTestCounter.Transform.x == 2
expect @ScnTestCounter[1].Transform.x == -3
expect active Door[1]
expect missing Door[2]
expect exists Panel
expect inactive Panel
expect inactive Panel/Button
expect inactive @ScnTestHolder.items[1]
expect missing Panel/Nothing
expect missing Ghost
expect missing @ScnTestSeeded
tap bound:Take[1]
expect Holder.ScnTestHolder.taken == "Slot2"
tap bound:Take
expect Holder.ScnTestHolder.taken == "Slot"
let K Door[1].ScnTestCounter.presses + 1
expect @ScnTestHolder.items[$K].Transform.x == 3
expect Door[$K].Transform.x == -3
)scn"},
    {"DestroyedObjectsAreMissing", R"scn(
load 1
call Holder.ScnTestHolder.Drop_target
expect missing @ScnTestHolder.target
expect Door.Transform.x == -3
frames 1
expect exists Door
expect missing Door[1]
)scn"},
    {"CallWithAndWithoutArgumentsAndAFailingMethod", R"scn(
load 1
call Door.ScnTestCounter.Bump
expect Door.ScnTestCounter.bumps == 1
call Door.ScnTestCounter.Add 5
expect Door.ScnTestCounter.bumps == 6
call Holder.ScnTestHolder.Take "m_0 (25)"
expect Holder.ScnTestHolder.taken == "m_0 (25)"
call Holder.ScnTestHolder.Take
expect Holder.ScnTestHolder.taken == "nothing"
expect not log has "Fail was called"
call Door.ScnTestCounter.Fail
expect log has "Fail was called"
call Door.ScnTestCounter.Bump
expect Door.ScnTestCounter.bumps == 7
)scn"},
    {"AQuitRequestDoesNotEndTheScenario", R"scn(
load 1
expect App.quit_requested == false
call Door.ScnTestCounter.Quit
expect App.quit_requested == true
frames 5
expect Door.ScnTestCounter.frames == 5
set App.quit_requested false
expect App.quit_requested == false
)scn"},
    {"SceneTimeLogEventAndInventoryConditions", R"scn(
load 1
expect scene == 1
expect scene != 2
expect timescale == 1
expect log has "ScnTestStarter started in scene 1"
expect achievement "ACH_DOOR"
expect achievement ACH_DOOR 1
expect not achievement "ACH_NONE"
expect played "door_creak" 2
expect not played "door_creak" 1
expect inventory == absent
set Game_data.Inventar_spisok_N [0, 5]
expect inventory == [0, 5]
expect inventory != [5, 0]
expect inventory != absent
load 2
expect scene == 2
expect achievement "ACH_DOOR" 2
expect log has "started in scene 2"
)scn"},
    {"SeedMakesTheRandomSourceRepeatable", R"scn(
seed 7
load 2
let A Dice.ScnTestSeeded.roll
seed 7
load 2
expect Dice.ScnTestSeeded.roll == $A
seed 8
load 2
expect Dice.ScnTestSeeded.roll != $A
)scn"},
    {"TransformSpriteColliderScreenAndAppProperties", R"scn(
load 1
expect Parent/Child.Transform.x == 2
set Parent/Child.Transform.x 5
expect Parent/Child.Transform.local_x == 4
set Parent/Child.Transform.local_y 2
expect Parent/Child.Transform.y == 2
set Parent/Child.Transform.z -6
expect Parent/Child.Transform.z == -6
set Parent/Child.Transform.rotation -90
expect Parent/Child.Transform.rotation == 270
set Parent/Child.Transform.scale_x -2
set Parent/Child.Transform.scale_y 0.5
expect Parent/Child.Transform.scale_x == -2
expect Parent/Child.Transform.scale_y == 0.5
expect Parent/Child.Sprite.picture == "door_closed"
set Parent/Child.Sprite.picture "door_open"
expect Parent/Child.Sprite.picture == "door_open"
set Parent/Child.Sprite.r 0.5
set Parent/Child.Sprite.g 0.25
set Parent/Child.Sprite.b 0
set Parent/Child.Sprite.a 0.75
expect Parent/Child.Sprite.r == 0.5
expect Parent/Child.Sprite.g == 0.25
expect Parent/Child.Sprite.b == 0
expect Parent/Child.Sprite.a == 0.75
set Parent/Child.Sprite.order 3
expect Parent/Child.Sprite.order == 3
expect Parent/Child.Sprite.visible == true
expect @ScnTestHolder.lamp.Sprite.visible == false
expect Door.Collider.enabled == true
set Door.Collider.enabled false
expect Door.Collider.enabled == false
tap Door
expect Door.ScnTestCounter.presses == 0
expect Screen.width == 1280
expect Screen.height == 720
expect Screen.fullscreen == false
set Screen.fullscreen true
expect Screen.fullscreen == true
)scn"},
    {"CommentsBlankLinesAndIndentation",
     "# only comments\n\n   # indented\r\n  load 1  \r\n\t"
     "expect scene == 1\n"},
};

// The third argument takes the test's name from the case, so a single command can be picked with a
// filter such as Commands/ScenarioPasses.Runs/TargetForms.
INSTANTIATE_TEST_SUITE_P(Commands, ScenarioPasses, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- scenarios that must fail, and how -------------------------------------------------

struct FailCase {
  const char* name;
  const char* text;
  const char* message;  // the first line of the output
};

class ScenarioFailures : public ScenarioTest, public ::testing::WithParamInterface<FailCase> {};

// Checks the message exactly, then that FAIL and the summary follow on lines of their own. The
// status must be 1, since callers of the driver see nothing else.
TEST_P(ScenarioFailures, ReportLineExpectedAndFound) {
  const RunResult r = run(GetParam().text);
  EXPECT_EQ(first_line(r.out), GetParam().message) << r.out;
  EXPECT_NE(r.out.find("\nFAIL t.scn\n0 passed, 1 failed\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 1);
}

const FailCase kFailCases[] = {
    // expectations
    {"Equal", "load 1\nexpect Door.ScnTestCounter.presses == 2",
     "t.scn:2: expect Door.ScnTestCounter.presses == 2: expected 2, found 0"},
    {"NotEqual", "load 1\nexpect Door.ScnTestCounter.label != \"idle\"",
     "t.scn:2: expect Door.ScnTestCounter.label != \"idle\": expected not \"idle\", found "
     "\"idle\""},
    {"Less", "load 1\nexpect Door.ScnTestCounter.speed < 1",
     "t.scn:2: expect Door.ScnTestCounter.speed < 1: expected < 1, found 1.5"},
    {"GreaterOrEqual", "load 1\nexpect Door.ScnTestCounter.speed >= 1.75",
     "t.scn:2: expect Door.ScnTestCounter.speed >= 1.75: expected >= 1.75, found 1.5"},
    {"Near", "load 1\nexpect Door.ScnTestCounter.speed ~= 2 within 0.25",
     "t.scn:2: expect Door.ScnTestCounter.speed ~= 2 within 0.25: expected 2 within 0.25, "
     "found 1.5"},
    {"NearList", "load 1\nexpect Door.ScnTestCounter.spot ~= [1, 2, 4] within 0.5",
     "t.scn:2: expect Door.ScnTestCounter.spot ~= [1, 2, 4] within 0.5: expected [1, 2, 4] "
     "within 0.5, found [1, 2, 3]"},
    {"Not", "load 1\nexpect not Door.ScnTestCounter.presses == 0",
     "t.scn:2: expect not Door.ScnTestCounter.presses == 0: expected not 0, found 0"},
    {"StrictKinds", "load 1\nexpect Door.ScnTestCounter.flag == 0",
     "t.scn:2: expect Door.ScnTestCounter.flag == 0: expected 0, found false"},
    {"Active", "load 1\nexpect active Panel",
     "t.scn:2: expect active Panel: expected Panel active, found Panel inactive"},
    {"Inactive", "load 1\nexpect inactive Door",
     "t.scn:2: expect inactive Door: expected Door inactive, found Door active"},
    {"Exists", "load 1\nexpect exists Ghost",
     "t.scn:2: expect exists Ghost: expected Ghost existing, found no object Ghost"},
    {"Missing", "load 1\nexpect missing Panel/Button",
     "t.scn:2: expect missing Panel/Button: expected no object Panel/Button, found "
     "Panel/Button inactive"},
    {"PosPoint", "load 1\nexpect pos Player near 1 -3",
     "t.scn:2: expect pos Player near 1 -3: expected (1, -3) within 0.05, found (0, -3), 1 away"},
    {"PosTarget", "load 1\nexpect pos Player near \"m_0 (25)\" within 3.5",
     "t.scn:2: expect pos Player near \"m_0 (25)\" within 3.5: expected \"m_0 (25)\" at (4, -3) "
     "within 3.5, found (0, -3), 4 away"},
    {"Scene", "load 1\nexpect scene == 2", "t.scn:2: expect scene == 2: expected 2, found 1"},
    {"TimeScale", "load 1\nexpect timescale == 0",
     "t.scn:2: expect timescale == 0: expected 0, found 1"},
    {"LogHas", "load 1\nexpect log has \"no such words\"",
     "t.scn:2: expect log has \"no such words\": expected a log line containing \"no such "
     "words\", found no such line"},
    {"FileExists", "expect file \"save 1.txt\" exists",
     "t.scn:1: expect file \"save 1.txt\" exists: expected file \"save 1.txt\", found no such "
     "file"},
    {"FileMissing", "expect file \"hellworks.log\" missing",
     "t.scn:1: expect file \"hellworks.log\" missing: expected no file \"hellworks.log\", found "
     "the file exists"},
    {"FileNameFromATarget", "load 1\nexpect file \"save {bound:Take[1]}.txt\" exists",
     "t.scn:2: expect file \"save {bound:Take[1]}.txt\" exists: expected file \"save "
     "Slot2.txt\", found no such file"},
    {"AchievementCount", "load 1\nexpect achievement \"ACH_DOOR\" 2",
     "t.scn:2: expect achievement \"ACH_DOOR\" 2: expected achievement \"ACH_DOOR\" 2 times, "
     "found 1 time"},
    {"Played", "load 1\nexpect played \"door_slam\"",
     "t.scn:2: expect played \"door_slam\": expected played \"door_slam\" at least once, found 0 "
     "times"},
    {"Inventory", "load 1\nexpect inventory == [1]",
     "t.scn:2: expect inventory == [1]: expected [1], found absent"},
    {"InventoryAbsent", "load 1\nset Game_data.Inventar_spisok_N [4]\nexpect inventory == absent",
     "t.scn:3: expect inventory == absent: expected absent, found [4]"},
    {"UntilTimesOut", "load 1\nuntil Timer.ScnTestTimer.done == true within 0.5",
     "t.scn:2: until Timer.ScnTestTimer.done == true within 0.5: expected true within 0.5 s, "
     "found false"},
    {"UntilReportsWhatIsMissing",
     "load 1\nuntil exists Door[1] \n until Ghost.Transform.x == 1 within 0.1",
     "t.scn:3: until Ghost.Transform.x == 1 within 0.1: expected Ghost.Transform.x == 1 within "
     "0.1 s, found no active object \"Ghost\""},
    {"WalkTimesOut", "load 1\nset Player.ScnTestWalker.speed 0.1\nwalk 4 -3",
     "t.scn:3: walk 4 -3: expected the player to stand still within 30 s, found him moving at "
     "(3.003, -3)"},
    // lookups
    {"FieldOfAMissingObject", "load 1\nexpect Ghost.ScnTestCounter.presses == 0",
     "t.scn:2: expect Ghost.ScnTestCounter.presses == 0: expected Ghost.ScnTestCounter.presses "
     "== 0, found no active object \"Ghost\""},
    {"ScriptNotOnTheObject", "load 1\nexpect Sign.ScnTestHolder.taken == \"\"",
     "t.scn:2: expect Sign.ScnTestHolder.taken == \"\": expected Sign.ScnTestHolder.taken == "
     "\"\", found object \"Sign\" has no script ScnTestHolder"},
    {"TapAnInactiveObject", "load 1\ntap Panel/Button",
     "t.scn:2: tap Panel/Button: no active object at path \"Panel/Button\" (1 inactive)"},
    {"TapPastTheLastMatch", "load 1\ntap Door[5]",
     "t.scn:2: tap Door[5]: only 2 active matches of Door"},
    {"NoHolder", "load 2\ntap @ScnTestHolder.target",
     "t.scn:2: tap @ScnTestHolder.target: no active object carrying ScnTestHolder"},
    {"NoBinding", "load 2\ntap bound:Take",
     "t.scn:2: tap bound:Take: no active object bound to Take"},
    {"ListEntryMissing", "load 1\nexpect Door.ScnTestCounter.codes[0] == 1",
     "t.scn:2: expect Door.ScnTestCounter.codes[0] == 1: expected Door.ScnTestCounter.codes[0] "
     "== 1, found Door.ScnTestCounter.codes[0]: the list is null"},
    // pointer state and scene
    {"ReleaseWithoutPress", "load 1\nrelease",
     "t.scn:2: release: no pointer is held (press first)"},
    {"MoveWithoutPress", "load 1\nmove by 1 1",
     "t.scn:2: move by 1 1: no pointer is held (press first)"},
    {"PressTwice", "load 1\npress Door\ntap Door",
     "t.scn:3: tap Door: the pointer is already held (release first)"},
    {"FramesBeforeLoad", "frames 1", "t.scn:1: frames 1: no scene is loaded (load N first)"},
    {"TapBeforeLoad", "tap 1 1", "t.scn:1: tap 1 1: no scene is loaded (load N first)"},
    {"LoadFails", "load 7", "t.scn:1: load 7: cannot load scene 7: scenes/07.json: no such file"},
    // writing
    {"SetIntFromFraction", "load 1\nset Door.ScnTestCounter.presses 1.5",
     "t.scn:2: set Door.ScnTestCounter.presses 1.5: Door.ScnTestCounter.presses wants a whole "
     "number, not 1.5"},
    {"SetStringFromNumber", "load 1\nset Door.ScnTestCounter.label 3",
     "t.scn:2: set Door.ScnTestCounter.label 3: Door.ScnTestCounter.label wants a string, not 3"},
    {"SetUnknownTemplate", "load 1\nset Door.ScnTestCounter.shape \"Nope\"",
     "t.scn:2: set Door.ScnTestCounter.shape \"Nope\": Door.ScnTestCounter.shape: no template "
     "\"Nope\""},
    {"SetReadOnlyProperty", "load 1\nset Parent/Child.Sprite.visible false",
     "t.scn:2: set Parent/Child.Sprite.visible false: Sprite.visible is read-only"},
    {"SetPropertyOfWrongKind", "load 1\nset Door.Transform.x \"a\"",
     "t.scn:2: set Door.Transform.x \"a\": cannot set Door.Transform.x to \"a\": Transform.x "
     "wants a number, not \"a\""},
    {"OrderingStrings", "load 1\nexpect Door.ScnTestCounter.label < 3",
     "t.scn:2: expect Door.ScnTestCounter.label < 3: cannot compare \"idle\" < 3: both must be "
     "numbers"},
    {"LetOffsetOnAString", "load 1\nlet X Door.ScnTestCounter.label + 1",
     "t.scn:2: let X Door.ScnTestCounter.label + 1: cannot add a number to "
     "Door.ScnTestCounter.label, which is \"idle\""},
    {"CallArgumentOfWrongKind", "load 1\ncall Door.ScnTestCounter.Add \"x\"",
     "t.scn:2: call Door.ScnTestCounter.Add \"x\": ScnTestCounter.Add wants a whole number, not "
     "\"x\""},
    // files
    {"CopyAMissingFixture", "copy nothing.txt AS a.txt",
     "t.scn:1: copy nothing.txt AS a.txt: no fixture file nothing.txt"},
    {"RemoveOutsideTheDataFolder", "remove ../x",
     "t.scn:1: remove ../x: a data file is a plain file name, not \"../x\""},
    {"ScreenshotWithoutRenderer", "load 1\nscreenshot shot.png",
     "t.scn:2: screenshot shot.png: screenshot needs the renderer, which this build does not have"},
    // unknown commands and malformed lines, found before anything runs
    {"UnknownCommand", "# c\n\nload 1\nfrobnicate 3",
     "t.scn:4: frobnicate 3: unknown command \"frobnicate\""},
    {"MissingCount", "frames", "t.scn:1: frames: expected frames N"},
    {"BadCount", "load 1\nframes x", "t.scn:2: frames x: expected a whole number, found x"},
    {"TooManyCoordinates", "tap 1 2 3", "t.scn:1: tap 1 2 3: tap wants TARGET or X Y"},
    {"EmptyExpect", "expect", "t.scn:1: expect: expected a condition"},
    {"NoOperator", "expect Door.ScnTestCounter.presses = 3",
     "t.scn:1: expect Door.ScnTestCounter.presses = 3: expected a comparison (==, !=, <, <=, >, "
     ">=, ~=) in Door.ScnTestCounter.presses = 3"},
    {"NotACondition", "expect Door", "t.scn:1: expect Door: expected a condition, found Door"},
    {"UnknownField", "expect Door.ScnTestCounter.nope == 1",
     "t.scn:1: expect Door.ScnTestCounter.nope == 1: no field nope in script class "
     "ScnTestCounter (it has presses, releases, drags, frames, bumps, speed, flag, label, "
     "codes, spot, tint, shape)"},
    {"ComponentOfALaterModule", "expect Door.Hologram.visible == true",
     "t.scn:1: expect Door.Hologram.visible == true: no script class or component property "
     "Hologram.visible in this build"},
    {"EngineGroupOfALaterModule", "expect Weather.rain == 0",
     "t.scn:1: expect Weather.rain == 0: no record or engine property Weather.rain in "
     "this build"},
    {"UnknownProperty", "expect Door.Transform.w == 0",
     "t.scn:1: expect Door.Transform.w == 0: no component property Transform.w in this build "
     "(Transform has x, y, z, local_x, local_y, rotation, scale_x, scale_y)"},
    {"UnknownRecordField", "set ScnTestRecord.nope 1",
     "t.scn:1: set ScnTestRecord.nope 1: no field nope in record ScnTestRecord (it has level, "
     "title)"},
    {"UnknownVariable", "set ScnTestRecord.level $Q",
     "t.scn:1: set ScnTestRecord.level $Q: unknown variable $Q (no earlier let)"},
    {"VariableUsedBeforeItsLet", "expect Door[$K].Transform.x == 1\nlet K ScnTestRecord.level",
     "t.scn:1: expect Door[$K].Transform.x == 1: unknown variable $K (no earlier let)"},
    {"NearWithoutWithinInUntil", "until ScnTestRecord.level ~= 3 within 1",
     "t.scn:1: until ScnTestRecord.level ~= 3 within 1: ~= needs `within D` (in `until`, the "
     "last `within` is the timeout)"},
    {"UnterminatedString", "expect log has \"abc",
     "t.scn:1: expect log has \"abc: unterminated string"},
    {"UnknownMethod", "call Door.ScnTestCounter.Nope",
     "t.scn:1: call Door.ScnTestCounter.Nope: no method Nope in script class ScnTestCounter (it "
     "has Bump, Add, Fail, Quit)"},
    {"ArgumentToAMethodWithout", "call Door.ScnTestCounter.Bump Door",
     "t.scn:1: call Door.ScnTestCounter.Bump Door: ScnTestCounter.Bump takes no argument"},
    {"UnknownKey", "key enter", "t.scn:1: key enter: unknown key enter (the one key is escape)"},
    {"ZeroSteps", "move 1 2 in 0",
     "t.scn:1: move 1 2 in 0: `in N` wants a whole number of frames, at least 1, found 0"},
    {"ScreenshotNotPng", "screenshot shot.jpg",
     "t.scn:1: screenshot shot.jpg: a screenshot is a .png file, not shot.jpg"},
    {"ListFieldAsATarget", "tap @ScnTestHolder.items",
     "t.scn:1: tap @ScnTestHolder.items: ScnTestHolder.items is a list: name an entry, "
     "@ScnTestHolder.items[k]"},
    {"NonReferenceAsATarget", "tap @ScnTestHolder.taken",
     "t.scn:1: tap @ScnTestHolder.taken: ScnTestHolder.taken holds no object reference (it is "
     "string)"},
    {"UnknownScriptClass", "tap @Nope", "t.scn:1: tap @Nope: no script class Nope in this build"},
    {"DragWithoutTo", "drag Door 1 2",
     "t.scn:1: drag Door 1 2: expected drag TARGET to TARGET|X Y [in N]"},
    {"BadValue", "set ScnTestRecord.level Door",
     "t.scn:1: set ScnTestRecord.level Door: expected a value (a number, true, false, \"text\", "
     "[list], $NAME or a field), found Door"},
    {"LoneBrace", "expect log has \"a } b\"",
     "t.scn:1: expect log has \"a } b\": a lone } in a string (write }} for a brace)"},
};

INSTANTIATE_TEST_SUITE_P(Commands, ScenarioFailures, ::testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- runs of several files -------------------------------------------------------------

TEST_F(ScenarioTest, PrintsALinePerFileAndTheSummaryAndFailsIfAnyFailed) {
  const std::string a = write("a.scn", "load 1\nexpect scene == 1\n");
  const std::string b = write("b.scn", "load 1\nframes 2\nexpect scene == 3\n");
  // Malformed, where b.scn merely has a false expectation. Both kinds must count as failed and
  // leave the run going.
  const std::string c = write("c.scn", "bogus\n");
  RunResult r = run_files({a, b, c});
  EXPECT_EQ(r.out,
            "PASS a.scn\n"
            "b.scn:3: expect scene == 3: expected 3, found 1\n"
            "FAIL b.scn\n"
            "c.scn:1: bogus: unknown command \"bogus\"\n"
            "FAIL c.scn\n"
            "1 passed, 2 failed\n");
  EXPECT_EQ(r.status, 1);

  // A file named twice runs twice and counts twice; the list is not thinned out.
  r = run_files({a, a});
  EXPECT_EQ(r.out, "PASS a.scn\nPASS a.scn\n2 passed, 0 failed\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(ScenarioTest, AnUnreadableFileFailsAndAnEmptyRunIsNotASuccess) {
  // A folder with a scenario's name. It exists, and on Linux it can even be opened as a stream, so
  // an existence check would not be enough to report it as unreadable.
  fs::create_directory(dir_ / "folder.scn");
  RunResult r = run_files({(dir_ / "absent.scn").string(), (dir_ / "folder.scn").string()});
  EXPECT_EQ(r.out,
            "absent.scn: cannot read the scenario file\nFAIL absent.scn\n"
            "folder.scn: cannot read the scenario file\nFAIL folder.scn\n0 passed, 2 failed\n");
  EXPECT_EQ(r.status, 1);
  // With no files nothing has been tested, so the status is 1 although no file failed.
  r = run_files({});
  EXPECT_EQ(r.out, "no scenario files\n0 passed, 0 failed\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(ScenarioTest, AFileStopsAtItsFirstFailureAndAMalformedFileRunsNothing) {
  // The record is static and may hold a value from a test that ran earlier in this process.
  ScnTestRecord::level = 0;
  // The second line is false, so the `set` on the third must not run.
  run("load 1\nexpect scene == 2\nset ScnTestRecord.level 3\n");
  EXPECT_EQ(ScnTestRecord::level, 0);
  // Here the `set` comes before the broken line. It must still have no effect, because `frames`
  // without a count is found before anything runs.
  run("set ScnTestRecord.level 3\nframes\n");
  EXPECT_EQ(ScnTestRecord::level, 0);
  // The counter-check: the same line alone does write 3, so the zeros above come from stopping.
  // The value can be read after the run, which means that records are reset when a file starts and
  // not when it ends.
  run("set ScnTestRecord.level 3\n");
  EXPECT_EQ(ScnTestRecord::level, 3);
}

TEST_F(ScenarioTest, EachFileStartsFromResetRecordsAFreshEngineAndAnEmptyDataFolder) {
  // A value left over from before the run, so that even the first file proves the reset.
  ScnTestRecord::level = 9;
  // Alters one thing of each kind that could leak: a record, a data file, the inventory, the
  // scene's events, the time scale and the screen. The second file then checks them one by one.
  const std::string first = write("first.scn",
                                  "expect ScnTestRecord.level == 0\n"
                                  "expect ScnTestRecord.title == \"new\"\n"
                                  "set ScnTestRecord.level 5\n"
                                  "copy fixtures/save.txt AS \"save 1.txt\"\n"
                                  "set Game_data.Inventar_spisok_N [2]\n"
                                  "load 1\n"
                                  "call Timer.ScnTestTimer.Pause\n"
                                  "set Screen.width 640\n");
  // Stands beside the scenario files, where `copy` looks for the relative name. It just has to
  // exist before run_files.
  write("fixtures/save.txt", "Scene=4\n");
  // Expects the log file before any scene is loaded, as the driver opens it with the new data
  // folder. One ACH_DOOR and not two shows that the event counts are new as well.
  const std::string second = write("second.scn",
                                   "expect ScnTestRecord.level == 0\n"
                                   "expect inventory == absent\n"
                                   "expect file \"save 1.txt\" missing\n"
                                   "expect file \"hellworks.log\" exists\n"
                                   "expect Screen.width == 1280\n"
                                   "load 1\n"
                                   "expect timescale == 1\n"
                                   "expect achievement \"ACH_DOOR\" 1\n");
  const RunResult r = run_files({first, second});
  EXPECT_EQ(r.out, "PASS first.scn\nPASS second.scn\n2 passed, 0 failed\n");
  // The data folders are gone afterwards.
  EXPECT_TRUE(fs::is_empty(options.data_root));
}

TEST_F(ScenarioTest, CopyRemoveAndFileConditionsOnTheCheckedInFixtures) {
  const std::string dir = std::string(HW_TEST_DIR) + "/engine/scenarios/";
  std::ostringstream out;
  // Calls the driver directly, because these files lie outside the temporary folder. Their full
  // paths stay in the output, so the expected text is put together with `dir`. They run on the
  // fixture scenes of TestSource.
  const int status = hw::run_scenarios(
      {dir + "files.scn", dir + "tour.scn", dir + "fails_on_line_5.scn"}, options, out);
  EXPECT_EQ(out.str(), "PASS " + dir + "files.scn\nPASS " + dir + "tour.scn\n" + dir +
                           "fails_on_line_5.scn:5: expect Door.ScnTestCounter.presses == 2: "
                           "expected 2, found 1\nFAIL " +
                           dir + "fails_on_line_5.scn\n2 passed, 1 failed\n");
  EXPECT_EQ(status, 1);
}

TEST_F(ScenarioTest, TheLogGoesToHellworksLogInTheDataFolder) {
  // Without this the data folder would be deleted at the end of the run, and with it the log read
  // below.
  options.keep_data = true;
  // The scenario passes although Fail throws; the error shows up in the log and not in the result.
  EXPECT_EQ(run("load 1\ncall Door.ScnTestCounter.Fail\n").out, kPassed);
  // The empty braces are the end iterator, so the vector gets all entries of the data root.
  std::vector<fs::path> folders(fs::directory_iterator(options.data_root), {});
  // An assertion that stops the test, because folders[0] is used next. One scenario file must give
  // one data folder.
  ASSERT_EQ(folders.size(), 1u);
  std::ifstream log(folders[0] / "hellworks.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("ScnTestStarter started in scene 1"), std::string::npos);
  EXPECT_NE(text.str().find("Fail was called"), std::string::npos);
}

// ---- the seams for later modules -------------------------------------------------------

TEST_F(ScenarioTest, ScreenshotGoesThroughTheRendererHook) {
  std::string asked;
  // Stands in for the renderer: it notes the path and writes the scene's number as the picture. It
  // does not make the folder shots, so the driver must have done so, or the file would be missing
  // when it is read back.
  options.screenshot = [&asked](hw::Engine& e, const std::string& path) {
    asked = path;
    std::ofstream(path, std::ios::binary) << "scene " << e.build_index();
  };
  EXPECT_EQ(run("load 1\nscreenshot shots/first.png\n").out, kPassed);
  EXPECT_EQ(asked, options.output_dir + "/shots/first.png");
  std::ifstream png(asked);
  std::string content;
  std::getline(png, content);
  EXPECT_EQ(content, "scene 1");

  // A hook that returns without writing. It has no result to report with, so the driver must look
  // for the file itself and fail the line when there is none.
  options.screenshot = [](hw::Engine&, const std::string&) {};
  EXPECT_EQ(first_line(run("load 1\nscreenshot x.png\n").out),
            "t.scn:2: screenshot x.png: the renderer wrote no picture to out/x.png");
}

TEST_F(ScenarioTest, AnimAndInputUseTheRegistryHooks) {
  // Needed before the first run, since paths like Volume.ScnTestSlider.value are checked against
  // the registry when the file is parsed.
  register_test_control_and_animator();
  // A state may be written with or without quotes. `input` sets 0.5 and raises `changes` to 1; the
  // later `set` to 0.25 must change the value and leave the count at 1.
  EXPECT_EQ(run("load 1\n"
                "expect anim Actor == \"Blink\"\n"
                "expect anim Actor == Idle\n"
                "expect anim Actor != \"Run\"\n"
                "input Volume 0.5\n"
                "expect Volume.ScnTestSlider.value == 0.5\n"
                "expect Volume.ScnTestSlider.changes == 1\n"
                "set Volume.ScnTestSlider.value 0.25\n"
                "expect Volume.ScnTestSlider.value == 0.25\n"
                "expect Volume.ScnTestSlider.changes == 1\n")
                .out,
            kPassed);
  EXPECT_EQ(first_line(run("load 1\nexpect anim Actor == \"Run\"\n").out),
            "t.scn:2: expect anim Actor == \"Run\": expected state \"Run\", found states "
            "[\"Idle\", \"Blink\"]");
  // Door exists and is active but has no component with a states hook, so the message speaks of a
  // missing animator and not of a wrong state.
  EXPECT_EQ(first_line(run("load 1\nexpect anim Door == \"Idle\"\n").out),
            "t.scn:2: expect anim Door == \"Idle\": expected anim Door == \"Idle\", found object "
            "\"Door\" has no animator");
  EXPECT_EQ(first_line(run("load 1\ninput Door 1\n").out),
            "t.scn:2: input Door 1: object \"Door\" has no slider, toggle or drop-down");
}

}  // namespace
