// The animation player's rules, through whole engine frames: layered plays, the last play
// per layer, no restart on a repeated play, immediate switches, stale triggers, clips
// overriding code, scaled time and speed, deactivation, once-clips, animation-driven
// fields and the other track kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

namespace {

using hw::Animator;
using hw::GameObject;
using hw::Vec3;

// Each test asks an animator for states or triggers, runs whole engine frames, and then checks the
// transforms, sprites, script fields or log lines that result. A request takes effect only when
// animators are evaluated, which happens after the frame handlers and before the late frames, so a
// test must run a frame before it looks. The frame that enters a state shows it at time 0, and 31
// frames therefore mean 30 steps of time. The fixture builds one hero with a lamp below it, and
// tests that loop over cases call its SetUp again to start from a fresh scene.
constexpr float kFrame = 1.0f / 60.0f;

// ---- scripts the clips write to --------------------------------------------------------

// Places a footprint per rising edge of its animation-driven flag, in its late frame, as
// the player controller does.
class AnimTestFootprints : public hw::Script {
 public:
  bool ostavit_sled = false;
  // Remembers that the current pulse has already been counted. It is not registered as a field, so
  // clips cannot reach it.
  bool sled_postavlen = false;
  float glow = 0.0f;
  int32_t steps = 0;
  void on_late_frame() override {
    // The next footprint is possible only after a late frame that sees the flag down. Flags of
    // false, true, true, false, true over five frames give 2 steps; two pulses with no low frame
    // between them would count as one.
    if (!ostavit_sled) {
      sled_postavlen = false;
    } else if (!sled_postavlen) {
      ++steps;
      sled_postavlen = true;
    }
  }
};
HW_SCRIPT(AnimTestFootprints, HW_FIELD(ostavit_sled) HW_FIELD(glow) HW_FIELD(steps))

// Clears its door flag in every frame handler and notes what late frames see.
class AnimTestDoor : public hw::Script {
 public:
  bool dver_otkryta = false;
  // One entry per frame, in order, so a test can compare the whole course of the flag and not just
  // its last value.
  std::vector<bool> seen_late;
  // Runs before the animators are evaluated, so a clip that holds the flag true wins over this
  // within the same frame.
  void on_frame() override { dver_otkryta = false; }
  void on_late_frame() override { seen_late.push_back(dver_otkryta); }
};
HW_SCRIPT(AnimTestDoor, HW_FIELD(dver_otkryta))

// Plays a state from its frame handler, writes x from code, and notes the state and x
// its late frame sees.
class AnimTestDirector : public hw::Script {
 public:
  // While this is empty the script plays nothing and leaves the choice of state to the test.
  std::string play_in_frame;
  bool push_x = false;
  std::vector<std::string> late_states;
  std::vector<float> late_x;
  void on_frame() override {
    // 42 lies outside the poses' own x values of 0, 5 and 7, so a late frame can tell code and
    // clip apart. The whole position is read first because only x may change; y belongs to other
    // clips.
    if (push_x) {
      Vec3 p = transform().local_position();
      p.x = 42.0f;
      transform().set_local_position(p);
    }
    // Looks the animator up at the time of the frame, since the fixture adds this script before
    // the animator exists.
    if (!play_in_frame.empty()) game_object().get_component<Animator>()->play(play_in_frame);
  }
  void on_late_frame() override {
    // Taken after evaluation, so a state played in this frame's handler is already the current one
    // here.
    late_states.push_back(game_object().get_component<Animator>()->current_state_name());
    late_x.push_back(transform().local_position().x);
  }
};
// The field list is empty because no clip writes to this script; the test sets its members
// directly.
HW_SCRIPT(AnimTestDirector, )

class AnimTestWake : public hw::Script {
 public:
  // Counted apart from `starts` so that a test can see an object shown by a clip go through both
  // steps exactly once.
  int32_t wakes = 0;
  int32_t starts = 0;
  void on_wake() override { ++wakes; }
  void on_start() override { ++starts; }
};
HW_SCRIPT(AnimTestWake, HW_FIELD(wakes) HW_FIELD(starts))

// Destroys its parent when it wakes: an animation that shows it pulls the floor away.
class AnimTestBomb : public hw::Script {
 public:
  // Needs a parent, since the pointer is used unchecked. The script's own object goes with that
  // parent, so nothing may follow this call.
  void on_wake() override { engine().destroy(*game_object().parent()); }
};
HW_SCRIPT(AnimTestBomb, )

// ---- the controller the rules are shown on ---------------------------------------------

// Body layer: x is the pose (Idle 0, Sit 5, Pray 7, Walk 0..1 over a second, Long 0..100
// over 100 s); y for the once-clips (Nod 0..2 holds; Rise 0..1 then Up; Sink = Rise
// backwards). Lamp layer: the lamp's alpha, left by the trigger "exit".
constexpr const char* kRules = R"({
  "layers": [
    { "name": "Body", "default": "Idle", "states": [
      { "name": "Idle", "clip": "idle" },
      { "name": "Walk", "clip": "walk" },
      { "name": "Sit", "clip": "sit" },
      { "name": "Pray", "clip": "pray" },
      { "name": "Long", "clip": "long" },
      { "name": "Nod", "clip": "nod" },
      { "name": "Rise", "clip": "rise", "on_end": "Up" },
      { "name": "Up", "clip": "up" },
      { "name": "Sink", "clip": "rise", "speed": -1 },
      { "name": "Still" }
    ] },
    { "name": "Lamp", "states": [
      { "name": "Lamp_off", "clip": "lamp_off" },
      { "name": "Lamp_on", "clip": "lamp_on", "transitions": [ { "trigger": "exit", "to": "Lamp_off" } ] }
    ] }
  ],
  "clips": {
    "idle": { "duration": 1, "loop": true, "tracks": [ { "property": "local_position.x", "keys": [[0, 0]] } ] },
    "walk": { "duration": 1, "loop": true, "tracks": [ { "property": "local_position.x", "keys": [[0, 0], [1, 1]] } ] },
    "sit": { "duration": 1, "loop": true, "tracks": [ { "property": "local_position.x", "keys": [[0, 5]] } ] },
    "pray": { "duration": 1, "loop": true, "tracks": [ { "property": "local_position.x", "keys": [[0, 7]] } ] },
    "long": { "duration": 100, "loop": true, "tracks": [ { "property": "local_position.x", "keys": [[0, 0], [100, 100]] } ] },
    "nod": { "duration": 0.5, "loop": false, "tracks": [ { "property": "local_position.y", "keys": [[0, 0], [0.5, 2]] } ] },
    "rise": { "duration": 0.5, "loop": false, "tracks": [ { "property": "local_position.y", "keys": [[0, 0], [0.5, 1]] } ] },
    "up": { "duration": 1, "loop": true, "tracks": [ { "property": "local_position.y", "keys": [[0, 1]] } ] },
    "lamp_off": { "duration": 1, "loop": true, "tracks": [ { "target": "Lamp", "property": "sprite.color.a", "keys": [[0, 0]] } ] },
    "lamp_on": { "duration": 1, "loop": true, "tracks": [ { "target": "Lamp", "property": "sprite.color.a", "keys": [[0, 1]] } ] }
  }
})";

class AnimRules : public ::testing::Test {
 protected:
  // Also called by tests at the start of each case. It puts a new scene into the same engine and
  // points the members at the new objects, so pointers taken from the scene before must not be
  // used afterwards.
  void SetUp() override {
    engine.log().set_echo(false);
    hw::Scene& s = engine.new_empty_scene(0);
    hero = &s.create("Hero");
    lamp = &s.create("Lamp", hero);
    // The Lamp layer writes this sprite's alpha from the first frame on, so the sprite has to be
    // there before any frame runs.
    lamp->add<hw::Sprite>();
    director = &hw::add_script<AnimTestDirector>(*hero);
    anim = &hero->add<Animator>(controller(kRules));
    // Comes last, so that the scene starts with all its objects and components in place.
    engine.begin_scene();
  }

  std::shared_ptr<const hw::AnimatorController> controller(std::string_view json) {
    // The name "Test" is what the log messages quote, and the tests that count log lines search
    // for it.
    return library.controller_from_text("Test", json, "test.controller.json");
  }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.run_frame(dt);
  }
  // The local values are read because the clips of the Body layer write local positions.
  float x() const { return hero->transform().local_position().x; }
  float y() const { return hero->transform().local_position().y; }
  float lamp_alpha() const { return lamp->get_component<hw::Sprite>()->color.a; }
  int log_lines_with(const std::string& text) {
    const auto& lines = engine.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }

  hw::Engine engine;
  hw::AnimationLibrary library{std::string(HW_TEST_DIR) + "/fixtures/anim/content"};
  // These four point into the current scene, which owns the objects. They go stale with the next
  // SetUp or when a test destroys the object.
  GameObject* hero = nullptr;
  GameObject* lamp = nullptr;
  AnimTestDirector* director = nullptr;
  Animator* anim = nullptr;
};

TEST_F(AnimRules, PlaysInOneFrameApplyPerLayerWithTheLastPlayOfALayerWinning) {
  struct Case {
    std::vector<std::string> plays;  // in one frame
    std::string body;
    std::string lamp;
    float x;
    float alpha;
  };
  // The expected numbers follow from the winning state of each layer: Sit holds x at 5, Pray at 7
  // and Idle at 0, and the lamp's alpha is 1 only in Lamp_on. In the last case the play of Idle,
  // although already current, must still cancel the Sit before it.
  for (const Case& c : {
           Case{{"Sit", "Lamp_on"}, "Sit", "Lamp_on", 5.0f, 1.0f},
           Case{{"Lamp_on", "Sit"}, "Sit", "Lamp_on", 5.0f, 1.0f},
           Case{{"Sit", "Pray"}, "Pray", "Lamp_off", 7.0f, 0.0f},
           Case{{"Pray", "Sit"}, "Sit", "Lamp_off", 5.0f, 0.0f},
           Case{{"Sit", "Lamp_on", "Pray"}, "Pray", "Lamp_on", 7.0f, 1.0f},
           Case{{"Sit", "Idle"}, "Idle", "Lamp_off", 0.0f, 0.0f},  // back to the current one
       }) {
    // Every case must begin in Idle and Lamp_off, or a state left by the case before could pass
    // for the expected one.
    SetUp();
    for (const std::string& p : c.plays) anim->play(p);
    frames(1);
    std::string plays;
    for (const std::string& p : c.plays) plays += p + " ";
    EXPECT_EQ(anim->current_state_name(0), c.body) << plays;
    EXPECT_EQ(anim->current_state_name(1), c.lamp) << plays;
    // Asks by name without a layer, which has to find the current state in either layer.
    EXPECT_TRUE(anim->in_state(c.body) && anim->in_state(c.lamp)) << plays;
    EXPECT_EQ(x(), c.x) << plays;
    EXPECT_EQ(lamp_alpha(), c.alpha) << plays;
  }
}

TEST_F(AnimRules, PlayingTheCurrentStateEveryFrameDoesNotRestartIt) {
  // Seated and praying both set: both poses are asked for every frame, "Sit" first.
  for (int i = 0; i < 31; ++i) {
    anim->play("Walk");
    frames(1);
  }
  // The first of the 31 frames enters Walk at 0 and the other 30 add a sixtieth each, giving 0.5
  // s. Walk moves x by 1 in a second, so x is 0.5 as well. A restart on each play would leave both
  // at 0.
  EXPECT_NEAR(anim->state_time(), 30 * kFrame, 1e-5);
  EXPECT_NEAR(x(), 0.5f, 1e-5);
  for (int i = 0; i < 31; ++i) {
    // This play is replaced by the next one before anything is evaluated. If it were applied even
    // for a moment, Long would be entered anew in every frame and its time would never grow.
    anim->play("Sit");
    anim->play("Long");
    frames(1);
  }
  EXPECT_EQ(anim->current_state_name(), "Long");
  EXPECT_NEAR(anim->state_time(), 30 * kFrame, 1e-5);
}

TEST_F(AnimRules, ASwitchShowsTheNewStatesFirstFrameAtOnceWithoutBlending) {
  anim->play("Walk");
  frames(40);
  // After 40 frames Walk stands at 39 sixtieths, so x is about 0.65 and clearly different from the
  // pose that follows.
  ASSERT_GT(x(), 0.5f);
  anim->play("Sit");
  frames(1);
  // Blending would give a value between 0.65 and 5, so the exact 5 rules it out.
  EXPECT_EQ(x(), 5.0f);
  // The frame that makes the switch does not also move the new state forward; its length counts
  // from the next frame on.
  EXPECT_EQ(anim->state_time(), 0.0f);
  frames(1);
  EXPECT_NEAR(anim->state_time(), kFrame, 1e-6);
}

TEST_F(AnimRules, PlaysFromFrameHandlersShowBeforeLateFrames) {
  director->play_in_frame = "Pray";
  frames(1);
  // The request came from this same frame's handler. If animators were evaluated before the
  // handlers, the late frame would still see Idle.
  EXPECT_EQ(director->late_states.back(), "Pray");
  EXPECT_EQ(director->late_x.back(), 7.0f);
}

TEST_F(AnimRules, TriggersApplyAfterPlaysAndStaleOnesNeverFireLater) {
  struct Frame {
    std::vector<std::string> plays;
    int triggers = 0;  // how many times "exit" is set before the frame
  };
  struct Case {
    const char* what;
    std::vector<Frame> frames;
    const char* lamp;
  };
  // A frame without any request, used to give a leftover trigger the time to fire wrongly.
  const Frame quiet{};
  // Only Lamp_on has a transition for "exit". In the first case the trigger arrives in Lamp_off,
  // finds no use and is dropped with that frame, so the Lamp_on played next stays. In the fourth,
  // both come in one frame: the play enters Lamp_on, and then the trigger leaves it again.
  for (const Case& c : {
           Case{"an unused trigger is dropped",
                {{{}, 1}, {{"Lamp_on"}, 0}, quiet, quiet, quiet},
                "Lamp_on"},
           Case{"a trigger set every frame while nothing uses it",
                {{{}, 3}, {{}, 1}, {{}, 1}, {{"Lamp_on"}, 0}, quiet, quiet},
                "Lamp_on"},
           Case{"a used trigger fires", {{{"Lamp_on"}, 0}, {{}, 1}}, "Lamp_off"},
           Case{"plays apply first, then the trigger", {{{"Lamp_on"}, 1}}, "Lamp_off"},
           Case{"a fired trigger is used up",
                {{{"Lamp_on"}, 0}, {{}, 2}, {{"Lamp_on"}, 0}, quiet, quiet},
                "Lamp_on"},
       }) {
    SetUp();
    for (const Frame& f : c.frames) {
      for (const std::string& p : f.plays) anim->play(p);
      // Setting the trigger several times before a frame must count as setting it once: the last
      // case sets it twice, and no second copy may be left to end the later Lamp_on.
      for (int i = 0; i < f.triggers; ++i) anim->set_trigger("exit");
      frames(1);
    }
    EXPECT_EQ(anim->current_state_name(1), c.lamp) << c.what;
    EXPECT_EQ(lamp_alpha(), std::string(c.lamp) == "Lamp_on" ? 1.0f : 0.0f) << c.what;
  }
}

TEST_F(AnimRules, AnAnimatedPropertyOverridesCodeWhileItsStatePlays) {
  director->push_x = true;  // code writes x = 42 in every frame handler
  anim->play("Sit");
  frames(3);
  // In each frame the handler writes 42, the evaluation then puts 5 over it, and the late frame
  // sees 5.
  EXPECT_EQ(director->late_x, (std::vector<float>{5.0f, 5.0f, 5.0f}));
  anim->play("Nod");  // animates y only: the code's x stays
  frames(2);
  // Nod replaces Sit in the same layer, so no clip writes x any more and the handler's 42 remains.
  EXPECT_EQ(director->late_x.back(), 42.0f);
}

TEST_F(AnimRules, TimeRunsOnScaledTimeTimesTheSpeed) {
  struct Case {
    float time_scale;
    float speed;
    float state_time;  // after one second of frames
  };
  // The expected time is one second times both factors: a scale of 0.5 with a speed of 0.25 gives
  // 0.125. Long lasts 100 s, so even the 8 s of the fastest case stay clear of its loop point.
  for (const Case& c : {Case{1, 1, 1.0f}, Case{0, 1, 0.0f}, Case{1, 0, 0.0f}, Case{1, 2, 2.0f},
                        Case{0.5f, 1, 0.5f}, Case{1, 8, 8.0f}, Case{0.5f, 0.25f, 0.125f}}) {
    SetUp();
    anim->play("Long");
    // Enters Long at time 0 before the factors are set, so that the 60 frames after it are all
    // counted.
    frames(1);
    engine.set_time_scale(c.time_scale);
    anim->set_speed(c.speed);
    frames(60);
    EXPECT_NEAR(anim->state_time(), c.state_time, 1e-4) << c.time_scale << " x " << c.speed;
    EXPECT_NEAR(x(), c.state_time, 1e-4) << c.time_scale << " x " << c.speed;
    // The scale is set on the engine, which SetUp keeps, so it is put back before the next case
    // enters its state.
    engine.set_time_scale(1.0f);
  }
}

TEST_F(AnimRules, SpeedRampsBySteps005ReachZeroAndOneExactly) {
  anim->play("Long");
  frames(1);
  // The property registry is a second way to read the speed, by name, and must agree with the
  // accessor at each step.
  const hw::ComponentProperty* speed =
      hw::PropertyRegistry::instance().find_component_type("Animator")->property("speed");
  // The lever's slow-down and speed-up, as float32 steps.
  int steps = 0;
  while (anim->speed() > 0.0f) {
    const float next = anim->speed() - 0.05f;
    // Twenty float steps of 0.05 need not land exactly on 0, so the last one is cut off there. No
    // negative speed is passed on, and the loop ends on an exact zero.
    anim->set_speed(next > 0.0f ? next : 0.0f);
    EXPECT_EQ(anim->speed(), next > 0.0f ? next : 0.0f);
    // An exact comparison is right here, since a float turns into a double without rounding.
    EXPECT_EQ(speed->get(*anim).number, static_cast<double>(anim->speed()));
    ++steps;
  }
  // Rounding must not leave a small positive rest that would need one more step.
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(anim->speed(), 0.0f);
  const float frozen = anim->state_time();
  frames(30);
  EXPECT_EQ(anim->state_time(), frozen);
  while (anim->speed() < 1.0f) {
    const float next = anim->speed() + 0.05f;
    anim->set_speed(next < 1.0f ? next : 1.0f);
  }
  EXPECT_EQ(anim->speed(), 1.0f);
  frames(1);
  // After the stop, the clip goes on from the time where it froze, one frame further, without
  // catching up on the 30 frames it missed.
  EXPECT_NEAR(anim->state_time() - frozen, kFrame, 1e-6);
  anim->set_speed(std::numeric_limits<float>::quiet_NaN());
  // A speed that is not a number is ignored and the last valid one stays; taken over, it would
  // spoil the state time for good.
  EXPECT_EQ(anim->speed(), 1.0f);
}

TEST_F(AnimRules, AnInactiveAnimatorKeepsItsStateAndTimeAndResumes) {
  anim->play("Long");
  frames(31);
  const float t = anim->state_time();
  ASSERT_NEAR(t, 0.5f, 1e-5);
  hero->set_active(false);
  // No frame has run since the hero was switched off, so the animator must leave the count at
  // once.
  EXPECT_EQ(hw::AnimationSystem::of(engine).animator_count(), 0u);
  // A value that Long never writes, so that one stray write during the 60 frames would show.
  hero->transform().set_local_position({-3, 0, 0});
  frames(60);
  EXPECT_EQ(anim->current_state_name(), "Long");
  EXPECT_EQ(anim->state_time(), t);
  EXPECT_EQ(x(), -3.0f);  // not written while inactive
  anim->play("Sit");      // a request waits for the next evaluation
  frames(5);
  EXPECT_EQ(anim->current_state_name(), "Long");
  // Replaces the waiting Sit with the state that is already current. That is no switch, so the
  // time goes on instead of restarting at 0.
  anim->play("Long");  // and the last one stands
  hero->set_active(true);
  frames(1);
  EXPECT_EQ(anim->current_state_name(), "Long");
  // Only the frame just run is added; the time spent inactive is not made up. Long moves x by 1
  // per second, so x equals the state time.
  EXPECT_NEAR(anim->state_time(), t + kFrame, 1e-5);
  EXPECT_NEAR(x(), t + kFrame, 1e-4);
}

TEST_F(AnimRules, ADisabledAnimatorIsNotEvaluated) {
  anim->play("Long");
  frames(2);
  // Switches off the component alone; the object stays active, unlike in the test before.
  anim->set_enabled(false);
  const float t = anim->state_time();
  frames(10);
  EXPECT_EQ(anim->state_time(), t);
  anim->set_enabled(true);
  frames(1);
  // Being enabled again resumes the state: a fresh entry would have put the time back to 0.
  EXPECT_GT(anim->state_time(), t);
}

TEST_F(AnimRules, OnceClipsHoldTheirLastFrameOrMoveOnCarryingTheTimeLeft) {
  anim->play("Nod");
  frames(120);
  EXPECT_EQ(anim->current_state_name(), "Nod");
  // Two seconds have passed on a clip of half a second. The time stops exactly at the clip's
  // length and does not run on.
  EXPECT_EQ(anim->state_time(), 0.5f);
  EXPECT_EQ(y(), 2.0f);
  hero->transform().set_local_position({0, -1, 0});
  frames(1);
  EXPECT_EQ(y(), 2.0f);  // the held frame is still written

  anim->play("Rise");
  frames(1, 0.2f);  // enters at 0
  frames(2, 0.2f);  // 0.4
  EXPECT_EQ(anim->current_state_name(), "Rise");
  // 0.4 s into a clip of 0.5 s is four fifths of the way from 0 to 1.
  EXPECT_NEAR(y(), 0.8f, 1e-5);
  frames(1, 0.2f);  // 0.6: 0.1 past the end
  EXPECT_EQ(anim->current_state_name(), "Up");
  // The 0.1 s left after Rise ended is passed on to Up, so a chain of clips keeps its timing
  // whatever the length of a frame.
  EXPECT_NEAR(anim->state_time(), 0.1f, 1e-5);
  EXPECT_EQ(y(), 1.0f);
}

TEST_F(AnimRules, ANegativeStateSpeedPlaysTheClipBackFromItsEnd) {
  anim->play("Sink");
  frames(1, 0.2f);
  // Sink runs the clip "rise" at speed -1, so it enters at the clip's end, where y is 1.
  EXPECT_EQ(y(), 1.0f);
  frames(1, 0.2f);
  // After 0.2 s the clip stands at 0.5 - 0.2 = 0.3 s, which is three fifths of its length and
  // gives a y of 0.6.
  EXPECT_NEAR(y(), 0.6f, 1e-5);
  frames(10, 0.2f);
  EXPECT_EQ(y(), 0.0f);
  // Running backwards, the clip ends at its beginning. The state has no "on_end", so it holds that
  // frame.
  EXPECT_EQ(anim->current_state_name(), "Sink");
}

TEST_F(AnimRules, UnknownStatesAndTriggersAreLoggedOnceAndChangeNothing) {
  // Repeated over three frames because the log must name each unknown state or trigger once and
  // not once per frame.
  for (int i = 0; i < 3; ++i) {
    anim->play("Nowhere");
    anim->set_trigger("jump");
    frames(1);
  }
  EXPECT_EQ(anim->current_state_name(), "Idle");
  EXPECT_EQ(log_lines_with("no state \"Nowhere\" in controller \"Test\""), 1);
  EXPECT_EQ(log_lines_with("no transition uses the trigger \"jump\""), 1);

  // A second animator on the same object, given no controller but the name of one, as after a
  // failed load. The name is kept for the log message.
  Animator& bare = hero->add<Animator>();
  bare.set_controller(nullptr, "Broken");
  bare.play("Idle");
  bare.play("Idle");
  frames(1);
  EXPECT_EQ(bare.current_state_name(), "");
  EXPECT_EQ(bare.layer_count(), 0);
  EXPECT_EQ(log_lines_with("its controller \"Broken\" did not load"), 1);
}

// ---- track kinds -----------------------------------------------------------------------

class AnimTracks : public AnimRules {
 protected:
  // An animator on `o` playing one clip (the default state "S") once the scene runs.
  Animator& play_clip(GameObject& o, const std::string& clip_json) {
    // Wraps a complete clip object in the smallest possible controller. The layer names no
    // default, so its single state "S" is the one it starts in.
    const std::string json =
        R"({"layers": [{"states": [{"name": "S", "clip": "c"}]}], "clips": {"c": )" + clip_json +
        "}}";
    return o.add<Animator>(controller(json));
  }
};

TEST_F(AnimTracks, BoolFieldPulsesAreSeenAtAnyFrameRate) {
  // The walk cycle wants a footprint twice a second, each for 0.05 s: three frames at
  // 60 per second, but shorter than a long frame, where a plain sample at the frame's
  // time would miss it.
  for (float dt : {kFrame, 0.1f, 0.25f}) {
    SetUp();
    GameObject& walker = engine.scene()->create("Walker");
    auto& feet = hw::add_script<AnimTestFootprints>(walker);
    play_clip(walker, R"({"duration": 1, "loop": true, "tracks": [
        {"field": "AnimTestFootprints.ostavit_sled",
         "keys": [[0, false], [0.2, true], [0.25, false], [0.7, true], [0.75, false]]}]})");
    frames(1, dt);  // the first frame of the cycle
    // The half is added so that the cast rounds to the nearest whole number: a quotient just below
    // 20 must not become 19. The frame times give 120, 20 and 8 frames, two seconds each.
    frames(static_cast<int>(2.0f / dt + 0.5f), dt);
    // Two rounds of the cycle with pulses at 0.2 and 0.7 s make 4. At 0.25 s a frame, the samples
    // at 0.25 and 0.75 fall right where the flag goes down again, so the pulse must be found in
    // the time the frame covers.
    EXPECT_EQ(feet.steps, 4) << "frame time " << dt;
  }
}

TEST_F(AnimTracks, AFieldClearedByCodeIsSetAgainByItsClip) {
  GameObject& door = engine.scene()->create("Dver");
  auto& d = hw::add_script<AnimTestDoor>(door);
  play_clip(door, R"({"duration": 0.1, "loop": false, "tracks": [
      {"field": "AnimTestDoor.dver_otkryta", "keys": [[0, false], [0.04, true]]}]})");
  // Frame n shows the time (n - 1) / 60. The third stands at 0.033 s, before the key at 0.04, and
  // the fourth at 0.05 s, after it, so three false entries come first. The clip ends at 0.1 s, and
  // its held value is still written after that.
  frames(10);
  // Cleared in every frame handler, written again by every evaluation after the key.
  EXPECT_EQ(d.seen_late,
            (std::vector<bool>{false, false, false, true, true, true, true, true, true, true}));
}

TEST_F(AnimTracks, FloatFieldsInterpolate) {
  auto& feet = hw::add_script<AnimTestFootprints>(*lamp);
  // The animator sits on the hero while the script sits on the lamp, so the field is looked up on
  // the track's target.
  play_clip(*hero, R"({"duration": 2, "loop": false, "tracks": [
      {"target": "Lamp", "field": "AnimTestFootprints.glow", "keys": [[0, 0], [2, 1]]}]})");
  frames(1);
  frames(2, 0.25f);
  // Two steps of 0.25 s after the entry make 0.5 s, a quarter of the way from 0 to 1 over 2 s.
  EXPECT_FLOAT_EQ(feet.glow, 0.25f);
}

TEST_F(AnimTracks, WorldAndLocalPlacementsUnderAMovedParent) {
  // The fixture's Idle clip also writes this x and sets it back to 0 in the next frame. The
  // parent's rotation is what remains, and it makes the lamp's world and local angles differ.
  hero->transform().set_local_position({10, 0, 0});
  hero->transform().set_local_rotation(30.0f);
  lamp->transform().set_local_position({0, 0, 4});
  play_clip(*hero, R"({"duration": 1, "loop": true, "tracks": [
      {"target": "Lamp", "property": "position", "keys": [[0, [1, 2]]]},
      {"target": "Lamp", "property": "rotation", "keys": [[0, 90]]}]})");
  frames(1);
  const hw::Transform& t = lamp->transform();
  EXPECT_NEAR(t.position().x, 1.0f, 1e-4);
  EXPECT_NEAR(t.position().y, 2.0f, 1e-4);
  EXPECT_NEAR(t.local_position().z, 4.0f, 1e-6);  // [x, y] keys leave z alone
  EXPECT_NEAR(t.rotation(), 90.0f, 1e-3);
  // The world angle of 90 degrees less the parent's 30.
  EXPECT_NEAR(t.local_rotation(), 60.0f, 1e-3);

  GameObject& other = engine.scene()->create("Other", hero);
  play_clip(other, R"({"duration": 1, "loop": true, "tracks": [
      {"property": "local_position", "keys": [[0, [1, 2, 3]]]},
      {"property": "local_rotation", "keys": [[0, 45]]},
      {"property": "scale", "keys": [[0, [-1, 2]]]},
      {"property": "scale.y", "keys": [[0, 0.5]]}]})");
  frames(1);
  EXPECT_EQ(other.transform().local_position(), Vec3(1, 2, 3));
  // A local angle adds to the parent's: 30 + 45.
  EXPECT_NEAR(other.transform().rotation(), 75.0f, 1e-3);
  // Both scale tracks write y; the later one in the list wins with 0.5. The two-part key leaves z
  // at 1.
  EXPECT_EQ(other.transform().local_scale(), Vec3(-1, 0.5f, 1));
}

TEST_F(AnimTracks, SpritePicturesStepAndColoursInterpolate) {
  play_clip(*hero, R"({"duration": 1, "loop": true, "tracks": [
      {"target": "Lamp", "property": "sprite.picture", "keys": [[0, "Lampa_off"], [0.5, "Lampa_on"]]},
      {"target": "Lamp", "property": "sprite.color", "keys": [[0, "#000000"], [1, [1, 1, 1, 0]]]}]})");
  const hw::Sprite& s = *lamp->get_component<hw::Sprite>();
  frames(1);
  // A quarter of the clip has passed. A picture cannot be mixed, so the first one stays until the
  // key at 0.5 s.
  frames(1, 0.25f);
  EXPECT_EQ(s.picture, "Lampa_off");
  EXPECT_FLOAT_EQ(s.color.r, 0.25f);
  // "#000000" gives no alpha and counts as opaque, so alpha falls from 1 to 0 and stands at 0.75.
  // The fixture's Lamp_off writes this alpha as 0 in the same frame, so the animator added later
  // must also write later.
  EXPECT_FLOAT_EQ(s.color.a, 0.75f);
  frames(2, 0.25f);
  EXPECT_EQ(s.picture, "Lampa_on");
  EXPECT_FLOAT_EQ(s.color.g, 0.75f);
}

TEST_F(AnimTracks, AnActiveTrackShowsAnInactiveChildWhichThenWakesAndStarts) {
  GameObject& end = engine.scene()->create("Scenatii_end", hero);
  end.set_active(false);
  // Added while the object is inactive, so its wake waits until the clip shows the object.
  auto& script = hw::add_script<AnimTestWake>(end);
  play_clip(*hero, R"({"duration": 1, "loop": false, "tracks": [
      {"target": "Scenatii_end", "property": "active", "keys": [[0, false], [0.5, true]]}]})");
  // Ends at 19 sixtieths, about 0.32 s, before the key at 0.5 s; the next 20 frames reach 0.65 s
  // and pass it.
  frames(20);
  EXPECT_FALSE(end.active_self());
  frames(20);
  EXPECT_TRUE(end.active_self());
  EXPECT_EQ(script.wakes, 1);
  // The object was shown during the evaluation of an earlier frame; one more frame makes sure that
  // its start has had its turn.
  frames(1);
  EXPECT_EQ(script.starts, 1);
}

TEST_F(AnimTracks, MissingTargetsAreSkippedAndLoggedOnceAndTheRestPlays) {
  GameObject& o = engine.scene()->create("Lonely");
  // Four of the five tracks have nothing to write to: a missing child, a missing script, a missing
  // deeper path and a missing sprite. The good track stands last, so it plays only if the others
  // are passed over one by one.
  Animator& a = o.add<Animator>(controller(R"({
    "layers": [{"states": [{"name": "S", "clip": "c"}, {"name": "T"}]}],
    "clips": {"c": {"duration": 1, "loop": true, "tracks": [
      {"target": "Nope", "property": "local_position.x", "keys": [[0, 3]]},
      {"field": "AnimTestDoor.dver_otkryta", "keys": [[0, true]]},
      {"target": "Nope/Deeper", "property": "active", "keys": [[0, true]]},
      {"property": "sprite.picture", "keys": [[0, "Kartinka"]]},
      {"property": "local_position.y", "keys": [[0, 3]]}]}}})"));
  for (int i = 0; i < 3; ++i) {  // entering the state again looks the targets up again
    a.play("S");
    frames(1);
    EXPECT_EQ(o.transform().local_position().y, 3.0f);
    // T has no clip. Leaving S is what makes the play in the next round a real entry and not a
    // repeat of the current state.
    a.play("T");
    frames(1);
  }
  // S was entered three times and its targets looked up each time, yet each problem may appear in
  // the log only once.
  EXPECT_EQ(log_lines_with("animates \"Nope\", which is not below it"), 1);
  EXPECT_EQ(log_lines_with("animates \"Nope/Deeper\", which is not below it"), 1);
  EXPECT_EQ(log_lines_with("of \"Lonely\", which has no AnimTestDoor"), 1);
  EXPECT_EQ(log_lines_with("the Sprite of \"Lonely\", which has none"), 1);
}

TEST_F(AnimTracks, TargetsDestroyedOrSwitchedOffMidClipDoNoHarm) {
  // Destroyed while its track plays.
  anim->play("Lamp_on");
  frames(2);
  // Lamp_on is writing the lamp's alpha at this point. From here on the fixture's `lamp` pointer
  // must not be used.
  engine.destroy(*lamp);
  frames(3);
  EXPECT_EQ(anim->current_state_name(1), "Lamp_on");

  // A clip that switches its own object off stops there; the animator keeps its state.
  GameObject& self_off = engine.scene()->create("Self_off");
  Animator& a = play_clip(self_off, R"({"duration": 1, "loop": true, "tracks": [
      {"property": "active", "keys": [[0, false]]},
      {"property": "local_position.x", "keys": [[0, 9]]}]})");
  frames(1);
  // The clip's first track switched the animator's own object off during the evaluation, and the
  // state can still be read afterwards.
  EXPECT_FALSE(self_off.active_self());
  EXPECT_EQ(a.current_state_name(), "S");

  // A wake run by an activation destroys the animated object itself.
  GameObject& doomed = engine.scene()->create("Doomed");
  GameObject& bomb = engine.scene()->create("Bomb", &doomed);
  bomb.set_active(false);
  // The bomb is made inactive before the script is added; on an active object the wake could come
  // before any clip plays.
  hw::add_script<AnimTestBomb>(bomb);
  // The first track shows the bomb, whose wake destroys Doomed and with it the animator being
  // evaluated, while a second track is still to come. The evaluation has to notice this before it
  // writes x.
  play_clip(doomed, R"({"duration": 1, "loop": true, "tracks": [
      {"target": "Bomb", "property": "active", "keys": [[0, true]]},
      {"property": "local_position.x", "keys": [[0, 9]]}]})");
  // More than one frame, so that the frames after the destruction show that the animator is no
  // longer visited.
  frames(3);
  EXPECT_EQ(engine.find("Doomed"), nullptr);
}

}  // namespace
