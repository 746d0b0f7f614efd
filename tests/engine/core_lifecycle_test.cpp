// Lifecycle rules of the object tree: wake, start, find, delayed calls, routines, destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace {

// Scripts append short marks to this shared list as the engine calls their handlers, and tests
// compare it with the exact order expected. Most tests build a small scene by hand, call
// begin_scene() to wake and start it, then step frames of 1/60 s to reach delayed calls, routines
// and destruction. Scene switches go through a source that builds numbered scenes in code. Both
// fixtures clear the list before each test, since it outlives them. The tests at the end of each
// group check transforms, the integer list and random numbers without it.
std::vector<std::string> g_events;

class LifeProbe : public hw::Script {
 public:
  std::string label;
  // Counts on_frame calls, so a test can tell a script that is being run from one that is skipped.
  int frames = 0;
  int calls = 0;
  void on_wake() override { g_events.push_back(label + ".wake"); }
  void on_start() override { g_events.push_back(label + ".start"); }
  void on_frame() override { ++frames; }
  void Tick() {
    ++calls;
    g_events.push_back(label + ".tick");
  }
};
HW_SCRIPT(LifeProbe, HW_FIELD(label) HW_FIELD(frames) HW_METHOD(Tick))

class Autosave : public hw::Script {  // its registration carries a start order
 public:
  void on_start() override { g_events.push_back("Autosave.start"); }
};
// The lower value puts this start before scripts with the default order, even those created
// earlier.
HW_SCRIPT(Autosave, HW_START_ORDER(-3))

using hw::add_script;

// The label is set after the script is added, so it must be in place before the script wakes.
// Otherwise the wake would be recorded without a name.
LifeProbe& probe(hw::GameObject& o, std::string label) {
  auto& p = add_script<LifeProbe>(o);
  p.label = std::move(label);
  return p;
}

constexpr float kFrame = 1.0f / 60.0f;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    engine.log().set_echo(false);
  }
  hw::Engine engine;
};

TEST_F(Lifecycle, WakesAllThenStartsWithPriorityAndDefersInactiveStarts) {
  hw::Scene& s = engine.new_empty_scene(3);
  probe(s.create("A"), "A");
  hw::GameObject& hidden = s.create("B");
  probe(hidden, "B");
  // Switched off before the scene begins, so neither its wake nor its start is due yet.
  hidden.set_active(false);
  add_script<Autosave>(s.create("Save"));
  engine.begin_scene();
  // A was created first, yet Autosave starts first because of its order of -3. Autosave has no
  // wake handler, so it leaves no wake mark.
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.wake", "Autosave.start", "A.start"}));

  g_events.clear();
  // The starts already ran inside begin_scene(), so the first frame adds nothing.
  engine.run_frame(kFrame);
  EXPECT_TRUE(g_events.empty());
  hidden.set_active(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"B.wake"}));  // start waits for the frame
  engine.run_frame(kFrame);
  EXPECT_EQ(g_events, (std::vector<std::string>{"B.wake", "B.start"}));
  // Off and on again before a frame: the script remembers that it has woken and started.
  hidden.set_active(false);
  hidden.set_active(true);
  engine.run_frame(kFrame);
  EXPECT_EQ(g_events.size(), 2u);  // neither wake nor start runs again
}

TEST_F(Lifecycle, FindSeesOnlyActiveObjects) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& parent = s.create("Inventar");
  parent.set_tag("Inventar");
  hw::GameObject& child = s.create("Molnia", &parent);
  s.create("Molnia_beg", &child);
  engine.begin_scene();
  EXPECT_NE(engine.find("Molnia_beg"), nullptr);
  EXPECT_NE(engine.find_path("Inventar/Molnia/Molnia_beg"), nullptr);
  EXPECT_EQ(engine.find_with_tag("Inventar"), &parent);
  // Only the middle object is switched off. The grandchild below it is hidden as well, from the
  // search by name and from the search by path.
  child.set_active(false);
  EXPECT_EQ(engine.find("Molnia_beg"), nullptr);
  EXPECT_EQ(engine.find_path("Inventar/Molnia/Molnia_beg"), nullptr);
  EXPECT_NE(engine.find("Inventar"), nullptr);
  parent.set_active(false);
  EXPECT_EQ(engine.find_with_tag("Inventar"), nullptr);
}

TEST_F(Lifecycle, DelayedCallsFireInactiveStackAndDieWithTheirObject) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& a = s.create("A");
  hw::GameObject& b = s.create("B");
  LifeProbe& pa = probe(a, "A");
  LifeProbe& pb = probe(b, "B");
  engine.begin_scene();
  // The same method is scheduled twice on purpose: the second call is added to the first and does
  // not replace it.
  pa.invoke(&LifeProbe::Tick, 0.2f);
  pa.invoke(&LifeProbe::Tick, 0.2f);
  pb.invoke(&LifeProbe::Tick, 0.1f);
  a.set_active(false);
  // B's call was due at 0.1 s, well inside the frames below, and must be dropped along with its
  // object.
  engine.destroy(b);
  // 11 frames are about 0.183 s, just short of the 0.2 s delay.
  for (int i = 0; i < 11; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(pa.calls, 0);
  engine.run_frame(kFrame);  // 12 frames = 0.2 s
  // Both calls fire although A is inactive, because switching an object off does not cancel its
  // delayed calls.
  EXPECT_EQ(pa.calls, 2);
  EXPECT_FALSE(engine.log().has("ERROR"));
}

TEST_F(Lifecycle, TimeScaleZeroStopsDelayedCallsButNotFrames) {
  hw::Scene& s = engine.new_empty_scene(0);
  LifeProbe& p = probe(s.create("A"), "A");
  engine.begin_scene();
  p.invoke(&LifeProbe::Tick, 0.05f);
  engine.set_time_scale(0.0f);
  // Half a second of real time passes, ten times the delay, but game time stands still and the
  // call stays pending.
  for (int i = 0; i < 30; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(p.calls, 0);
  EXPECT_EQ(p.frames, 30);
  EXPECT_EQ(engine.time().frame_delta, 0.0f);
  engine.set_time_scale(1.0f);
  // Three frames are 0.05 s of game time, the full delay, so the stopped frames counted for
  // nothing.
  for (int i = 0; i < 3; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(p.calls, 1);
}

class SelfDestroyer : public hw::Script {
 public:
  int after = 0;
  void on_frame() override {
    // The object counts as gone at once, but its memory has to last until this handler returns,
    // since the next lines still use the script's own members.
    engine().destroy(game_object());
    after = 1;  // the handler goes on after destroying its own object
    g_events.push_back(alive() ? "alive" : "gone");
  }
};
HW_SCRIPT(SelfDestroyer, )

TEST_F(Lifecycle, HandlerThatDestroysItsObjectRunsToItsEnd) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& o = s.create("X");
  add_script<SelfDestroyer>(o);
  // The reference turns false when its object is destroyed, so it can be tested where a plain
  // pointer would dangle.
  hw::Ref<hw::GameObject> ref(&o);
  engine.begin_scene();
  engine.run_frame(kFrame);
  EXPECT_EQ(g_events, (std::vector<std::string>{"gone"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.find("X"), nullptr);
  // A second frame shows that the handler of the destroyed object is not called again.
  engine.run_frame(kFrame);
  EXPECT_EQ(g_events.size(), 1u);
}

class Stepper : public hw::Script {
 public:
  std::vector<int> steps;
  // Records the frame number, then waits, n times over. The wait also follows the last step, so
  // the routine ends one wait after its final entry.
  hw::Routine Run(int n) {
    for (int i = 0; i < n; ++i) {
      steps.push_back(static_cast<int>(engine().time().frame));
      co_await hw::wait_seconds(0.05);
    }
  }
  // Starting the routine runs it up to its first co_await before start_routine returns, so step
  // one belongs to the start itself.
  void on_start() override { start_routine(Run(3)); }
};
HW_SCRIPT(Stepper, )

TEST_F(Lifecycle, RoutineFirstStepRunsAtStartAndWaitsCountGameTime) {
  hw::Scene& s = engine.new_empty_scene(0);
  Stepper& st = add_script<Stepper>(s.create("R"));
  engine.begin_scene();
  ASSERT_EQ(st.steps.size(), 1u);  // the first step ran inside start_routine
  EXPECT_EQ(st.steps[0], 0);
  engine.set_time_scale(0.0f);
  // The frame number goes on counting while the wait does not. That is why the second step below
  // reads 12, and the third comes three frames later at 15.
  for (int i = 0; i < 10; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(st.steps.size(), 1u);
  engine.set_time_scale(1.0f);
  for (int i = 0; i < 10; ++i) engine.run_frame(kFrame);
  // 0.05 s is three frames of 1/60 s.
  EXPECT_EQ(st.steps, (std::vector<int>{0, 12, 15}));
}

TEST_F(Lifecycle, RoutineStopsWithDestroyAndDeactivation) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& a = s.create("A");
  hw::GameObject& b = s.create("B");
  Stepper& sa = add_script<Stepper>(a);
  Stepper& sb = add_script<Stepper>(b);
  engine.begin_scene();
  // Both routines are inside their first wait when one object is switched off and the other
  // destroyed.
  a.set_active(false);
  engine.destroy(b);
  for (int i = 0; i < 10; ++i) engine.run_frame(kFrame);
  // Switching A on again neither resumes the stopped routine nor runs on_start a second time, so
  // the step count stays at 1.
  a.set_active(true);
  for (int i = 0; i < 10; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(sa.steps.size(), 1u);
  (void)sb;
}

class Thrower : public hw::Script {
 public:
  int frames = 0;
  void on_frame() override {
    ++frames;
    throw std::runtime_error("file not found");
  }
};
HW_SCRIPT(Thrower, )

TEST_F(Lifecycle, FailingHandlerIsLoggedAndTheGameGoesOn) {
  hw::Scene& s = engine.new_empty_scene(0);
  // Created before the probe, so the exception is thrown while the probe's handler for the same
  // frame is still to come.
  Thrower& t = add_script<Thrower>(s.create("Boom"));
  LifeProbe& p = probe(s.create("After"), "After");
  engine.begin_scene();
  engine.run_frame(kFrame);
  engine.run_frame(kFrame);
  // The throwing script is not switched off: it is called again in the second frame.
  EXPECT_EQ(t.frames, 2);
  EXPECT_EQ(p.frames, 2);
  EXPECT_TRUE(engine.log().has("Thrower on \"Boom\" in on_frame: file not found"));
}

TEST(Transform, WorldPlacementThroughMirroredParents) {
  hw::Engine engine;
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& parent = s.create("P");
  hw::GameObject& child = s.create("C", &parent);
  parent.transform().set_local_position({2, 1, 0});
  parent.transform().set_local_scale({-1, 1, 1});
  child.transform().set_local_position({1, 0, 0});
  // The mirrored parent turns the child's local x of 1 into -1, and 2 - 1 = 1.
  EXPECT_FLOAT_EQ(child.transform().position().x, 1.0f);
  // Detached, the child keeps its world placement, mirroring included, on x.
  child.set_parent(nullptr, true);
  EXPECT_FLOAT_EQ(child.transform().position().x, 1.0f);
  // The mirroring moves into the child's own x scale. It must not come back as a half turn, which
  // the rotation check below rules out.
  EXPECT_FLOAT_EQ(child.transform().local_scale().x, -1.0f);
  EXPECT_NEAR(child.transform().rotation(), 0.0f, 1e-4f);
}

TEST(Transform, RotationReadsBackInRangeAndQuaternionKeepsSign) {
  hw::Engine engine;
  hw::Scene& s = engine.new_empty_scene(0);
  hw::Transform& t = s.create("T").transform();
  struct Case {
    float set, read, quat_z;
  };
  // rotation() reads back from 0 up to 360, while the quaternion z is the sine of half the angle
  // with the turn's sign kept. For -30 that is sin(-15°) = -0.2588, though the angle reads 330.
  // For 390 it is sin(15°) = 0.2588, not the negative sin(195°).
  for (Case c : {Case{-30.0f, 330.0f, -0.258819f}, Case{390.0f, 30.0f, 0.258819f},
                 Case{0.0f, 0.0f, 0.0f}, Case{-360.0f, 0.0f, 0.0f}}) {
    t.set_rotation(c.set);
    EXPECT_NEAR(t.rotation(), c.read, 1e-3f) << c.set;
    EXPECT_NEAR(t.rotation_quaternion_z(), c.quat_z, 1e-5f) << c.set;
  }
  t.set_rotation(90.0f);
  t.set_local_scale({3, 3, 1});
  // A quarter turn points the own x axis along world y, so the object lands at (0, 1). If the
  // scale applied, y would be 3.
  t.translate({1, 0, 0});  // along the own x axis, rotated, not scaled
  EXPECT_NEAR(t.position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(t.position().y, 1.0f, 1e-5f);
}

TEST(Transform, MoveTowardsNeverOvershootsAndDropsZ) {
  // A quarter of the way along x. Both inputs have z at 5, but the result has z at 0.
  EXPECT_EQ(hw::move_towards({0, 0, 5}, {1, 0, 5}, 0.25f), hw::Vec3(0.25f, 0, 0));
  // The step of 3 is longer than the distance of 1, so the result is the target's x and y exactly.
  EXPECT_EQ(hw::move_towards({0, 0, 5}, {1, 0, 5}, 3.0f), hw::Vec3(1, 0, 0));
}

TEST(ManagedList, GrowsAndCountsVersionsLikeAManagedList) {
  hw::ManagedIntList l;
  EXPECT_EQ(l.capacity(), 0);
  l.add(1);
  EXPECT_EQ(l.capacity(), 4);
  // Five entries no longer fit in 4, so the capacity doubles to 8. The version rises by one for
  // each add and not for the growth, which gives 5.
  for (int i = 0; i < 4; ++i) l.add(i);
  EXPECT_EQ(l.capacity(), 8);
  EXPECT_EQ(l.version(), 5);
  // The entries 1, 0, 1, 2, 3 move down to 0, 1, 2, 3. clear() then resets only the count, so slot
  // 0 still holds 0 and slot 3 holds 3. The two calls raise the version from 5 to 7.
  l.remove_at(0);
  l.clear();
  EXPECT_EQ(l.version(), 7);
  EXPECT_EQ(l.count(), 0);
  EXPECT_EQ(l.backing()[0], 0);  // stale entries stay in the backing array
  EXPECT_EQ(l.backing()[3], 3);
  // Changing the capacity alone does not count as a change of the list.
  l.set_capacity(16);
  EXPECT_EQ(l.version(), 7);
}

}  // namespace

namespace {

// A source that builds numbered scenes by hand: two objects, the second one found from
// the first one's wake.
class Finder : public hw::Script {
 public:
  bool found_later = false;
  // Succeeds only if the whole scene is built before any script wakes, because the object it looks
  // for is created after its own.
  void on_wake() override { found_later = engine().find("Later") != nullptr; }
  void on_start() override { g_events.push_back("start@" + std::to_string(engine().build_index())); }
  void Later() { g_events.push_back("old call"); }
};
HW_SCRIPT(Finder, HW_METHOD(Later))

class HandSource : public hw::SceneSource {
 public:
  void build_scene(int index, hw::Scene& s) override {
    // Thrown before anything is created, to act as a scene that cannot be built.
    if (index == 99) throw std::runtime_error("broken scene file");
    add_script<Finder>(s.create("First"));
    s.create("Later");
  }
  std::shared_ptr<const hw::ObjectTemplate> find_template(std::string_view) override { return nullptr; }
};

class SceneSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    engine.log().set_echo(false);
    // The engine gets a pointer to the source, which is declared before the engine and so is
    // destroyed after it.
    engine.set_source(&source);
  }
  HandSource source;
  hw::Engine engine;
};

TEST_F(SceneSwitch, WakeSeesTheWholeSceneAndStartsRunAtTimeScaleZero) {
  engine.set_time_scale(0.0f);
  // Loads, wakes and starts the scene within the call. No frame runs in this test, and a time
  // scale of 0 does not hold the starts back.
  engine.load_scene_now(4);
  auto* f = engine.find("First")->get_component<Finder>();
  EXPECT_TRUE(f->found_later);
  EXPECT_EQ(g_events, (std::vector<std::string>{"start@4"}));
}

TEST_F(SceneSwitch, SwitchHappensAtFrameEndLastRequestWinsAndDropsTheOldScene) {
  engine.load_scene_now(3);
  engine.set_time_scale(0.5f);
  auto* f = engine.find("First")->get_component<Finder>();
  // A delay of 0 does not call the method on the spot; it becomes due in the next frame.
  f->invoke(&Finder::Later, 0.0f);
  engine.load_scene(5);
  // Replaces the pending request for 5, so scene 5 is never built and leaves no start mark.
  engine.load_scene(6);
  EXPECT_EQ(engine.build_index(), 3);  // the caller goes on in the old scene
  engine.run_frame(kFrame);             // the old scene's due call still fires this frame
  EXPECT_EQ(engine.build_index(), 6);
  // Further frames would show a late call from the old scene or a second start of the new one.
  for (int i = 0; i < 5; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(g_events, (std::vector<std::string>{"start@3", "old call", "start@6"}));
  EXPECT_FLOAT_EQ(engine.time_scale(), 0.5f);  // the time scale persists across loads
}

TEST_F(SceneSwitch, ABrokenSceneLeavesTheRunningOneAndIsLogged) {
  engine.load_scene_now(3);
  engine.load_scene(99);
  // The request is carried out here, so the failure surfaces inside the frame and is logged there
  // rather than thrown to the caller.
  engine.run_frame(kFrame);
  EXPECT_EQ(engine.build_index(), 3);
  EXPECT_TRUE(engine.log().has("cannot load build index 99: broken scene file"));
}

class Order : public hw::Script {
 public:
  void A() { g_events.push_back("A"); }
  void B() { g_events.push_back("B"); }
  void C() { g_events.push_back("C"); }
};
HW_SCRIPT(Order, HW_METHOD(A) HW_METHOD(B) HW_METHOD(C))

TEST_F(Lifecycle, DelayedCallsFireByDueTimeThenSchedulingOrder) {
  hw::Scene& s = engine.new_empty_scene(0);
  Order& o = add_script<Order>(s.create("O"));
  engine.begin_scene();
  o.invoke(&Order::A, 0.1f);
  o.invoke(&Order::B, 0.05f);
  // Due at the same time as A but scheduled after it, so it fires after it. B is scheduled second
  // and fires first, because it is due earlier.
  o.invoke(&Order::C, 0.1f);
  for (int i = 0; i < 10; ++i) engine.run_frame(kFrame);
  EXPECT_EQ(g_events, (std::vector<std::string>{"B", "A", "C"}));
}

// A template built by hand: a root with one child, placed at (1, 2).
class HandTemplate : public hw::ObjectTemplate {
 public:
  const std::string& name() const override { return name_; }
  std::unique_ptr<hw::GameObject> build(hw::Scene& scene) const override {
    auto root = std::make_unique<hw::GameObject>(scene, "Item");
    root->transform().set_local_position({1, 2, 0});
    // The label is set while the copy is being built, so the wake that follows can record it.
    probe(*root, "copy");
    return root;
  }

 private:
  std::string name_ = "Item";
};

TEST_F(Lifecycle, TemplateCopiesAreNamedCloneWokenAtOnceAndPlaced) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& slot = s.create("Slot");
  slot.transform().set_position({10, 0, 0});
  slot.transform().set_rotation(90.0f);
  engine.begin_scene();
  hw::TemplateRef t(std::make_shared<HandTemplate>());
  // The position and the zero rotation are in world space: the slot's place at (10, 0) and its
  // quarter turn do not shift the copy.
  hw::GameObject* at = engine.instantiate(t, {3, 4, 0}, &slot);
  EXPECT_EQ(at->name(), "Item(Clone)");
  EXPECT_EQ(g_events, (std::vector<std::string>{"copy.wake"}));  // inside the copy call
  EXPECT_NEAR(at->transform().position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(at->transform().position().y, 4.0f, 1e-5f);
  EXPECT_NEAR(at->transform().rotation(), 0.0f, 1e-4f);
  EXPECT_EQ(at->parent(), &slot);
  // Under a parent, the template's own placement is read relative to it.
  hw::GameObject* under = engine.instantiate_under(t, slot);
  // The template's (1, 2) turned by 90 degrees is (-2, 1), and adding the slot's (10, 0) gives (8,
  // 1).
  EXPECT_NEAR(under->transform().position().x, 8.0f, 1e-5f);
  EXPECT_NEAR(under->transform().position().y, 1.0f, 1e-5f);
  // Both copies carry the same name, and the search returns the one made first.
  EXPECT_EQ(engine.find("Item(Clone)"), at);
  engine.run_frame(kFrame);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "copy.start"), 2);
}

TEST_F(Lifecycle, DestroyTakesTheDescendantsAndAttachWithoutKeepingPlacement) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& car = s.create("Car");
  hw::GameObject& wheel = s.create("Wheel", &car);
  hw::GameObject& home = s.create("Home");
  home.transform().set_position({5, 5, 0});
  engine.begin_scene();
  hw::Ref<hw::GameObject> wheel_ref(&wheel);
  car.transform().set_local_position({1, 0, 0});
  // The local (1, 0) is now read from Home at (5, 5), which puts the car at x = 6.
  car.set_parent(&home, false);  // the local values stay, so it moves with the new parent
  EXPECT_NEAR(car.transform().position().x, 6.0f, 1e-5f);
  engine.destroy(car);
  // The wheel goes with its parent at once, before a frame has run.
  EXPECT_FALSE(wheel_ref);
  EXPECT_EQ(engine.find("Wheel"), nullptr);
  // The destroyed car leaves its parent's child list by the end of this frame.
  engine.run_frame(kFrame);
  EXPECT_TRUE(home.children().empty());
}

TEST(RandomSource, IntegersExcludeTheUpperBoundAndSeedsRepeat) {
  hw::Random a(7), b(7);
  bool saw_low = false, saw_high = false;
  // Over 2000 draws from five values, a missing 0 or 4 would in practice mean a wrong range, not
  // bad luck.
  for (int i = 0; i < 2000; ++i) {
    const int v = a.range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    saw_low |= v == 0;
    saw_high |= v == 4;
    ASSERT_EQ(v, b.range(0, 5));
    const float f = a.range(0.4f, 1.7f);
    ASSERT_GE(f, 0.4f);
    ASSERT_LE(f, 1.7f);
    // The result is not needed, but b has to draw as often as a does, or the two sequences would
    // drift apart.
    b.range(0.4f, 1.7f);
  }
  EXPECT_TRUE(saw_low && saw_high);
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(a.range(3, 3), 3);
}

}  // namespace
