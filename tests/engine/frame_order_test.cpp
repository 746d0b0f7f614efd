// The order of one frame, and what stops at time scale 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace {

// Records the order in which the engine calls its handlers within a frame, using one probe script,
// two colliders, a camera and a registered frame system that share a global list. The scene begins
// in SetUp, so the probe's delayed call and its routine are already pending when a test runs its
// first frame. Each test then picks frame lengths and a time scale that make certain steps due or
// hold them back.
std::vector<std::string> g_order;

class OrderProbe : public hw::Script {
 public:
  int fixed = 0;
  int contacts = 0;
  void on_start() override {
    invoke(&OrderProbe::Delayed, 0.0f);
    start_routine(Steps());
  }
  void on_fixed_step() override {
    ++fixed;
    g_order.push_back("fixed");
  }
  void on_press() override { g_order.push_back("press"); }
  void on_frame() override { g_order.push_back("frame"); }
  void on_late_frame() override { g_order.push_back("late"); }
  void on_contact_enter(hw::GameObject&) override {
    ++contacts;
    g_order.push_back("contact");
  }
  void Delayed() { g_order.push_back("delayed"); }
  hw::Routine Steps() {
    // The routine suspends at once. It resumes on the second run_frame, so the first frame's list
    // has no routine entry.
    co_await hw::next_frame();
    g_order.push_back("routine");
  }
};
HW_SCRIPT(OrderProbe, HW_METHOD(Delayed))

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    g_order.clear();
    hw::Scene& s = engine.new_empty_scene(0);
    hw::GameObject& cam = s.create("Main Camera");
    cam.add<hw::Camera>();
    cam.transform().set_position({0, 0, -10});
    hw::GameObject& a = s.create("A");
    a.add<hw::Collider>();
    probe = &hw::add_script<OrderProbe>(a);
    other = &s.create("B");
    other->add<hw::Collider>();
    other->transform().set_position({5, 0, 0});
    engine.add_frame_system("agents", [](float) { g_order.push_back("system"); });
    engine.begin_scene();
  }
  hw::Engine engine;
  OrderProbe* probe = nullptr;
  hw::GameObject* other = nullptr;
};

TEST_F(FrameOrder, FixedThenPointerThenFrameDelayedRoutinesSystemsLate) {
  // This frame also uses up the zero-second delayed call, which is why the order below has no
  // delayed entry. The next frame brings the total to 0.033 s, enough for one fixed step of 0.02
  // s.
  engine.run_frame(1.0f / 60.0f);  // no fixed step is due yet at 1/60 s
  g_order.clear();
  other->transform().set_position({0, 0, 0});  // a teleport into contact
  engine.input().press_at(engine.world_to_screen({0, 0, 0}));
  engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(g_order, (std::vector<std::string>{"fixed", "contact", "press", "frame", "routine",
                                               "system", "late"}));
}

TEST_F(FrameOrder, DelayedCallOfZeroSecondsFiresAfterTheFirstFrameHandlers) {
  engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(g_order, (std::vector<std::string>{"frame", "delayed", "system", "late"}));
}

TEST_F(FrameOrder, TimeScaleZeroStopsFixedStepsAndContactsNotFrames) {
  engine.set_time_scale(0.0f);
  other->transform().set_position({0, 0, 0});
  for (int i = 0; i < 60; ++i) engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(probe->fixed, 0);
  EXPECT_EQ(probe->contacts, 0);
  EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "frame"), 60);
  engine.set_time_scale(1.0f);
  for (int i = 0; i < 60; ++i) engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(probe->fixed, 50);  // 0.02 s steps in one second
  // The colliders overlap throughout all 50 steps, but entering contact is reported once.
  EXPECT_EQ(probe->contacts, 1);
}

TEST_F(FrameOrder, LongFramesAreCappedAndRunAtMostFiveFixedSteps) {
  engine.run_frame(2.0f);
  // The 2 s frame is cut to a third of a second. That would still hold 16 steps of 0.02 s, so the
  // limit of five is a separate cap.
  EXPECT_FLOAT_EQ(engine.time().frame_delta, 1.0f / 3.0f);
  EXPECT_EQ(probe->fixed, 5);
}

}  // namespace
