// UI controls built by hand: layout, the player's changes against code's, the pointer on
// sliders, toggles and drop-downs, hit tests against world colliders, and drawing through
// a recording painter. Everything with a pointer runs at time scale 0, as the menus do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/ui.h"

namespace {

// One log for all scripts in these tests, so the order of calls across different objects can be
// compared as a single list. It outlives each test and is cleared in SetUp().
std::vector<std::string> g_calls;

// Records the calls controls make, with what the control shows at the time.
class UiProbe : public hw::Script {
 public:
  // Set by the fixture's slider() helper. While it is empty, Sound_level() logs its name alone.
  hw::Ref<hw::Slider> slider;
  void Sound_level() {
    g_calls.push_back("Sound_level()" + (slider ? " sees " + std::to_string(slider->value()) : ""));
  }
  // std::to_string() prints six decimals, hence expected entries such as
  // "Strelka_drag(-55.000000)".
  void Strelka_drag(float v) { g_calls.push_back("Strelka_drag(" + std::to_string(v) + ")"); }
  void Toggle_Full_Screen(hw::GameObject* o) {
    g_calls.push_back("Toggle_Full_Screen(" + (o ? o->name() : std::string("null")) + ")");
  }
  void DropDown(hw::GameObject* o) {
    g_calls.push_back("DropDown(" + (o ? o->name() : std::string("null")) + ")");
  }
  void Pick(int32_t i) { g_calls.push_back("Pick(" + std::to_string(i) + ")"); }
  void Flag(bool b) { g_calls.push_back(std::string("Flag(") + (b ? "true" : "false") + ")"); }
  void Knopka(hw::GameObject* o) { g_calls.push_back("Knopka(" + (o ? o->name() : "null") + ")"); }
  // Switches off the object this script sits on. Bound to a control's own change event, it hides
  // the control in the middle of its calls.
  void Hide() { game_object().set_active(false); }
  // Any UI object that is given this script takes taps and logs them under its own name, which is
  // how the hit tests learn who received one.
  void on_press() override { g_calls.push_back(game_object().name() + ".press"); }
};
// clang-format off
HW_SCRIPT(UiProbe,
          HW_FIELD(slider) HW_METHOD(Sound_level) HW_METHOD(Strelka_drag)
          HW_METHOD(Toggle_Full_Screen) HW_METHOD(DropDown) HW_METHOD(Pick) HW_METHOD(Flag)
          HW_METHOD(Knopka) HW_METHOD(Hide))
// clang-format on

// A world object that records presses, for the UI-before-world tests.
class UiWorldButton : public hw::Script {
 public:
  void on_press() override { g_calls.push_back(game_object().name() + ".press"); }
};
// The list is empty because on_press() is an override and is not called by name.
HW_SCRIPT(UiWorldButton, )

// A painter that writes down what it is asked to draw.
class RecordingPainter : public hw::Painter {
 public:
  // The size given here is what the UI is laid out for; draw() passes the engine's screen size.
  RecordingPainter(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  // Of the colour only the alpha is written down, so a wrong red, green or blue would not be
  // noticed here.
  void fill_rect(float x, float y, float w, float h, hw::Color c) override {
    ops.push_back("rect " + box(x, y, w, h) + " a" + num(c.a));
  }
  // Here only the red channel of the tint is kept, as a sign that it arrives.
  void draw_picture(const std::string& picture, float x, float y, float w, float h,
                    hw::Color tint) override {
    ops.push_back("picture " + picture + " " + box(x, y, w, h) + " r" + num(tint.r));
  }
  void draw_texture(const hw::TexturePtr& t, float x, float y, float w, float h,
                    hw::Color) override {
    // A texture has no name to log, so its own size stands for it. The tint is left out.
    ops.push_back("texture " + std::to_string(t->width) + "x" + std::to_string(t->height) + " " +
                  box(x, y, w, h));
  }
  // The text colour is not recorded, and an alignment shows only when it is centred.
  void draw_text(const std::string& text, float x, float y, float w, float h, float size, hw::Color,
                 hw::TextAlign align) override {
    ops.push_back("text \"" + text + "\" " + box(x, y, w, h) + " size " + num(size) +
                  (align == hw::TextAlign::Center ? " center" : ""));
  }
  // Shortens std::to_string() for readable expectations: "0.500000" becomes "0.5", and
  // "440.000000" becomes "440." and then "440". The decimal point stops the trimming, so the zeros
  // of 100 are kept and the string never runs empty.
  static std::string num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  static std::string box(float x, float y, float w, float h) {
    return num(x) + "," + num(y) + " " + num(w) + "x" + num(h);
  }
  // In the order of the calls, which is back to front: what comes later covers what came before.
  std::vector<std::string> ops;

 private:
  int w_, h_;
};

constexpr float kFrame = 1.0f / 60.0f;

// Sets up a running scene with a camera, a probe that takes the calls, and a canvas. Tests add
// controls to the live scene, drive them through the input helpers and then read g_calls, the
// control's value or the drawn operations.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is global, so entries of the previous test would otherwise still be in it.
    g_calls.clear();
    engine.log().set_echo(false);
    hw::Scene& s = engine.new_empty_scene(0);
    hw::GameObject& cam = s.create("Main Camera");
    cam.add<hw::Camera>().orthographic_size = 5.0f;  // 72 pixels per unit on 1280x720
    cam.transform().set_position({0, 0, -10});
    probe_object = &s.create("Probe");
    probe = &hw::add_script<UiProbe>(*probe_object);
    canvas = &s.create("Canvas");
    canvas->add<hw::Canvas>();
    engine.begin_scene();
    // Game time stands still from here on while frames keep running, so a control that waited for
    // scaled time would never react in any of these tests.
    engine.set_time_scale(0.0f);
  }

  // A UI object under the canvas (or `parent`), pinned at a centre point of the reference
  // resolution with a size.
  hw::GameObject& ui(const std::string& name, float cx, float cy, float w, float h,
                     hw::GameObject* parent = nullptr) {
    // Without a parent the object goes straight under the fixture's canvas.
    hw::GameObject& o = engine.scene()->create(name, parent ? parent : canvas);
    auto& r = o.add<hw::UiRect>();
    // Both anchors sit in the parent's top left corner, so the centre point is measured from
    // there. In a panel whose corner is at 440,210 the point 200,90 ends up at 640,300.
    r.anchor_min = r.anchor_max = {0, 0};
    r.position = {cx, cy};
    r.size = {w, h};
    return o;
  }
  // Binds a method of the probe by name. The event is left as it is: change events do not need it,
  // and tests that use PointerEvents set it themselves.
  hw::PointerBinding call(const std::string& method, hw::Value arg = {}) {
    hw::PointerBinding b;
    b.target = probe_object;
    b.script = "UiProbe";
    b.method = method;
    b.argument = std::move(arg);
    return b;
  }
  hw::Slider& slider(const std::string& name, float cx, float cy, float w, float h) {
    auto& s = ui(name, cx, cy, w, h).add<hw::Slider>();
    // Order matters to the expected logs: Sound_level() reads the slider itself, Strelka_drag() is
    // handed the new value, so each change writes two entries in this order.
    s.on_change.bindings = {call("Sound_level"), call("Strelka_drag")};
    // The probe watches one slider at a time; a second call to this helper would move it to the
    // new one.
    probe->slider = &s;
    return s;
  }
  void frame() { engine.run_frame(kFrame); }
  // The input is set first and the frame then handles it, so when this returns the control has
  // reacted. move() and release() work the same way.
  void press(float x, float y) {
    engine.input().press_at({x, y});
    frame();
  }
  void move(float x, float y) {
    engine.input().move_to({x, y});
    frame();
  }
  void release() {
    engine.input().release();
    frame();
  }
  // Takes two frames: press and release are seen in separate ones, as with a real finger.
  void tap(float x, float y) {
    press(x, y);
    release();
  }
  std::vector<std::string> draw() {
    // A new painter for each call, so the result holds one drawing and nothing from earlier ones.
    RecordingPainter p(engine.screen().width, engine.screen().height);
    engine.service<hw::UiSystem>().draw(p);
    return p.ops;
  }

  hw::Engine engine;
  hw::GameObject* probe_object = nullptr;
  UiProbe* probe = nullptr;
  hw::GameObject* canvas = nullptr;
};

using Ops = std::vector<std::string>;

// ---- layout --------------------------------------------------------------------------------

TEST_F(UiTest, RectanglesFollowAnchorsPivotAndTheScreen) {
  struct Case {
    const char* what;
    int screen_w, screen_h;
    // The canvas scales by painter size over reference size. With a reference of 640x360 on
    // 1280x720 the factor is 2, so position 10,10 and size 50,50 become 20,20 and 100,100.
    hw::Vec2 reference;
    hw::Vec2 anchor_min, anchor_max, pivot, position, size;
    hw::PixelRect expected;
  };
  // The corner case traced: the anchor is at 1280,720, the position moves it to 1270,700, and a
  // pivot of 1,1 takes off the full size of 100x50, giving 1170,650. When the anchors differ, size
  // is added to the span between them: 1280 - 40 = 1240 wide.
  const Case cases[] = {
      {"centred point",
       1280,
       720,
       {1280, 720},
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {540, 310, 200, 100}},
      {"bottom right corner, pivot there",
       1280,
       720,
       {1280, 720},
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {1170, 650, 100, 50}},
      {"stretched with a 20 px inset",
       1280,
       720,
       {1280, 720},
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-40, -40},
       {20, 20, 1240, 680}},
      {"twice the reference: everything doubles",
       2560,
       1440,
       {1280, 720},
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {10, 0},
       {200, 100},
       {1100, 620, 400, 200}},
      {"a wider painter: scale by height, corners stick",
       1920,
       720,
       {1280, 720},
       {1, 0},
       {1, 0},
       {1, 0},
       {0, 0},
       {100, 50},
       {1820, 0, 100, 50}},
      {"a canvas of its own reference size",
       1280,
       720,
       {640, 360},
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 10},
       {50, 50},
       {20, 20, 100, 100}},
      {"a stretched strip along the top",
       1280,
       720,
       {1280, 720},
       {0, 0},
       {1, 0},
       {0, 0},
       {0, 0},
       {0, 40},
       {0, 0, 1280, 40}},
  };
  for (const Case& c : cases) {
    // All cases share one canvas, so each one has to set the reference size anew.
    canvas->get_component<hw::Canvas>()->reference_size = c.reference;
    hw::GameObject& o = engine.scene()->create("Rect", canvas);
    auto& r = o.add<hw::UiRect>();
    r.anchor_min = c.anchor_min;
    r.anchor_max = c.anchor_max;
    r.pivot = c.pivot;
    r.position = c.position;
    r.size = c.size;
    // The screen size is passed in, so the engine's own screen is not changed and no frame is
    // needed.
    const hw::PixelRect got = r.layout(c.screen_w, c.screen_h).rect;
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(got.w, c.expected.w) << c.what;
    EXPECT_FLOAT_EQ(got.h, c.expected.h) << c.what;
    engine.destroy(o);
  }
}

TEST_F(UiTest, ChildRectanglesArePlacedInTheirParentsAndTransformsFollow) {
  hw::GameObject& panel = ui("Panel", 640, 360, 400, 200);  // 440,260 400x200
  hw::GameObject& kid = engine.scene()->create("Kid", &panel);
  auto& r = kid.add<hw::UiRect>();
  // Both anchors lie on the parent's bottom edge and span its width. The width is 400 - 20 = 380,
  // centred on 640, so x is 450. The bottom edge is at 460 and the pivot is at the lower side, so
  // y is 460 - 30 = 430.
  r.anchor_min = {0, 1};
  r.anchor_max = {1, 1};
  r.pivot = {0.5f, 1};
  r.size = {-20, 30};
  const hw::PixelRect got = r.layout().rect;
  EXPECT_FLOAT_EQ(got.x, 450);
  EXPECT_FLOAT_EQ(got.y, 430);
  EXPECT_FLOAT_EQ(got.w, 380);
  EXPECT_FLOAT_EQ(got.h, 30);
  // The transform sits on the rectangle's centre in the world at once, and again after
  // the screen changes.
  const auto near_centre = [&](hw::GameObject& o) {
    // Compares two routes to the same screen pixel: the layout's centre converted to the screen,
    // and the transform's world position seen through the camera. A hundredth of a pixel is
    // allowed for rounding.
    const hw::Vec2 c =
        hw::to_screen_pixels(engine, o.get_component<hw::UiRect>()->layout().rect.center());
    const hw::Vec2 at = engine.world_to_screen(o.transform().position());
    return std::abs(at.x - c.x) < 0.01f && std::abs(at.y - c.y) < 0.01f;
  };
  frame();  // the kid's fields were set after it became active
  EXPECT_TRUE(near_centre(panel));
  EXPECT_TRUE(near_centre(kid));
  engine.screen().width = 1920;
  engine.screen().height = 1080;
  frame();
  EXPECT_TRUE(near_centre(panel));
  EXPECT_TRUE(near_centre(kid));
  // The panel is centred in the reference resolution and the camera looks at x 0, so its world
  // position must not move when the screen grows.
  EXPECT_NEAR(panel.transform().position().x, 0.0f, 1e-4f);
  // On a screen of another shape the UI fills the letterboxed picture, as the world does.
  engine.screen().width = 1920;
  engine.screen().height = 720;
  frame();
  EXPECT_TRUE(near_centre(kid));
  EXPECT_NEAR(panel.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(UiTest, TapsOnALetterboxedScreenHitTheUiWhereItIsDrawn) {
  engine.screen().width = 1920;  // a 1280x720 picture with 320-pixel bars left and right
  engine.screen().height = 720;
  // Covers 0..100 in the picture, which is 320..420 on this screen. A tap at 50 would hit it only
  // if the bars were ignored.
  hw::GameObject& o = ui("Corner", 50, 50, 100, 100);
  hw::add_script<UiProbe>(o);
  tap(50, 50);  // on the bar
  EXPECT_TRUE(g_calls.empty());
  tap(320 + 50, 50);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Corner.press"}));
  auto& t = ui("Full", 640, 360, 40, 40).add<hw::Toggle>();
  // 320 pixels of bar plus the toggle's centre at 640. This shows that controls get the same shift
  // as scripts with on_press().
  tap(960, 360);
  EXPECT_TRUE(t.is_on());
}

// ---- the player's changes and code's --------------------------------------------------------

TEST_F(UiTest, OnlyThePlayersChangeFiresTheChangeEvent) {
  hw::Slider& s = slider("Volume", 640, 100, 400, 40);
  s.set_range(-80, 20);
  auto& toggle = ui("Full", 640, 200, 40, 40).add<hw::Toggle>();
  // Two kinds of call on one event: Toggle_Full_Screen() gets the object stored in the binding,
  // Flag() gets the toggle's new value.
  toggle.on_change.bindings = {call("Toggle_Full_Screen", hw::Value::of_object(canvas)),
                               call("Flag")};
  auto& drop = ui("Screen", 640, 300, 200, 40).add<hw::Dropdown>();
  // Four entries make 0 to 3 the valid choices, so 4 is the first one that must be refused below.
  drop.set_entries({"a", "b", "c", "d"});
  drop.on_change.bindings = {call("DropDown", hw::Value::of_object(canvas)), call("Pick")};

  const auto& reg = hw::PropertyRegistry::instance();
  // Writes through the registered "value" property, which counts as a change from code.
  auto set = [&](const char* type, hw::Component& c, hw::Value v) {
    reg.find_component_type(type)->property("value")->set(c, v);
  };
  // Goes through the type's player input instead, which must act like the pointer: same checks,
  // same calls.
  auto input = [&](const char* type, hw::Component& c, hw::Value v) {
    reg.find_component_type(type)->player_input(c, v);
  };
  // From code, directly or as the driver's `set`: nothing is called.
  s.set_value(-40);
  set("Slider", s, hw::Value::of(-30.0));
  toggle.set_value(true);
  set("Toggle", toggle, hw::Value::of(false));
  drop.set_value(2);
  set("Dropdown", drop, hw::Value::of(3));
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FLOAT_EQ(s.value(), -30);
  // The last write from code has taken effect although nothing was called, so silence does not
  // mean the value was ignored.
  EXPECT_EQ(drop.value(), 3);

  // As the player: the value is in place before the calls, which get it when they take it.
  input("Slider", s, hw::Value::of(-12.5));
  input("Toggle", toggle, hw::Value::of(true));
  input("Dropdown", drop, hw::Value::of(1));
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"Sound_level() sees -12.500000", "Strelka_drag(-12.500000)",
                                      "Toggle_Full_Screen(Canvas)", "Flag(true)",
                                      "DropDown(Canvas)", "Pick(1)"}));
  // The same value again is no change.
  g_calls.clear();
  input("Slider", s, hw::Value::of(-12.5));
  input("Toggle", toggle, hw::Value::of(true));
  input("Dropdown", drop, hw::Value::of(1));
  EXPECT_TRUE(g_calls.empty());
  // The player cannot pick an entry that does not exist, nor change a hidden control.
  EXPECT_THROW(input("Dropdown", drop, hw::Value::of(4)), hw::PropertyError);
  drop.game_object().set_active(false);
  // Entry 0 exists and differs from the current 1, so being hidden is the only reason left for the
  // refusal.
  EXPECT_THROW(input("Dropdown", drop, hw::Value::of(0)), hw::PropertyError);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(UiTest, SliderValuesStayInTheRangeAndWhole) {
  struct Case {
    float min, max;
    bool whole;
    float in;
    float expected;
  };
  // Whole numbers round halves away from zero: -12.5 becomes -13, while -12.4 becomes -12. NAN and
  // INFINITY are not clamped to an end but ignored, so the value from before stays.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},   {0, 1, false, -3.0f, 0.0f},
      {-40, 0, true, -12.4f, -12}, {-40, 0, true, -12.5f, -13}, {-40, 0, true, 7.0f, 0},
      {0, 8, true, 3.6f, 4},       {0, 1, false, NAN, 0.5f},    {0, 1, false, INFINITY, 0.5f},
  };
  for (const Case& c : cases) {
    // A slider without an object or scene: the range rules need neither.
    hw::Slider s;
    s.set_range(c.min, c.max);
    s.set_whole_numbers(c.whole);
    // Starts in the middle of the range, so that an ignored value, 0.5 for 0..1, cannot be
    // mistaken for either end.
    s.set_value(c.min + (c.max - c.min) / 2);
    s.set_value(c.in);
    EXPECT_FLOAT_EQ(s.value(), c.expected)
        << c.min << ".." << c.max << " whole " << c.whole << " in " << c.in;
  }
  hw::Slider s;
  s.set_range(0, 10);
  s.set_value(9);
  // Narrowing the range pulls the present value along at once, from 9 to 5, without another
  // set_value().
  s.set_range(0, 5);
  EXPECT_FLOAT_EQ(s.value(), 5);
  s.set_range(3, 1);  // a maximum below the minimum is the minimum
  EXPECT_FLOAT_EQ(s.max_value(), 3);
  EXPECT_FLOAT_EQ(s.value(), 3);
}

// ---- the pointer on controls ----------------------------------------------------------------

TEST_F(UiTest, SliderFollowsTapsOnTheTrackAndDragsOfTheHandle) {
  // 400x40 at x 440..840: the handle is 40 wide, its centre travels 460..820.
  hw::Slider& s = slider("Volume", 640, 100, 400, 40);
  s.set_range(-80, 20);
  // Puts the handle at the left end, its centre at 460, so the tap below lands on the bare track.
  s.set_value(-80);
  // 550 is 90 of the 360 pixels of travel. A quarter of the range of 100 is 25, and -80 + 25 =
  // -55.
  tap(550, 100);  // a quarter of the travel
  EXPECT_FLOAT_EQ(s.value(), -55);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Sound_level() sees -55.000000",
                                               "Strelka_drag(-55.000000)"}));

  // A still press on the handle changes nothing, wherever on the handle it is.
  g_calls.clear();
  press(560, 110);  // the handle's centre is at 550: grabbed 10 px right of it
  // A second frame with the pointer held still, in case the value would creep after the press.
  frame();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FLOAT_EQ(s.value(), -55);
  // Dragging keeps the grab point: 90 px to the right is a quarter more.
  move(600, 110);
  // From the press at 560 this is 90 pixels in total; the stop at 600 was on the way. The slight
  // change in y must not matter.
  move(650, 115);
  release();
  EXPECT_FLOAT_EQ(s.value(), -30);
  // Only the last entry is compared, because each move of the drag makes its own calls.
  EXPECT_EQ(g_calls.back(), "Strelka_drag(-30.000000)");
  // Past the end it stops at the maximum.
  press(645, 100);
  // Far beyond the 1280 pixels of the screen: the pressed slider keeps following the pointer and
  // holds at its maximum.
  move(2000, 100);
  release();
  EXPECT_FLOAT_EQ(s.value(), 20);
  EXPECT_FLOAT_EQ(engine.time_scale(), 0.0f);
}

TEST_F(UiTest, ToggleFlipsOnATapButNotWhenTheReleaseSlidesOff) {
  hw::GameObject& o = ui("Full", 100, 100, 40, 40);
  auto& t = o.add<hw::Toggle>();
  t.on_change.bindings = {call("Toggle_Full_Screen", hw::Value::of_object(&o))};
  tap(100, 100);
  EXPECT_TRUE(t.is_on());
  tap(110, 90);
  EXPECT_FALSE(t.is_on());
  press(100, 100);
  // Leaves the toggle, which covers 80..120, while still pressed. The release then happens outside
  // and must not count as a tap.
  move(300, 100);
  release();
  EXPECT_FALSE(t.is_on());
  // Two entries for three presses: the one that slid off made no call.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"Toggle_Full_Screen(Full)", "Toggle_Full_Screen(Full)"}));
}

TEST_F(UiTest, DropdownOpensOnATapAndPicksTheTappedEntry) {
  hw::GameObject& o = ui("Screen", 640, 100, 200, 40);  // box 540..740 x 80..120
  auto& d = o.add<hw::Dropdown>();
  d.set_entries({"1280x720", "1920x1080", "800x600"});
  d.on_change.bindings = {call("DropDown", hw::Value::of_object(&o)), call("Pick")};
  hw::GameObject& world = engine.scene()->create("Behind");  // under the open list
  world.transform().set_position(engine.screen_to_world({900, 500}));
  // At 72 pixels per unit this covers 828..972 across, well to the right of the drop-down, so a
  // tap there cannot land on a row of the list.
  world.add<hw::Collider>().size = {2, 2};
  hw::add_script<UiWorldButton>(world);

  EXPECT_FALSE(d.is_open());
  tap(600, 100);
  EXPECT_TRUE(d.is_open());
  // The list starts at the box's lower edge, 120, with rows of 40. 185 lies 65 below that, in the
  // row from 160 to 200, which is entry 1.
  tap(600, 100 + 40 + 40 + 5);  // the second row of the list
  EXPECT_FALSE(d.is_open());
  EXPECT_EQ(d.value(), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"DropDown(Screen)", "Pick(1)"}));

  // Picking the chosen entry again is no change; a tap elsewhere only closes the list,
  // even over a world object that takes taps.
  g_calls.clear();
  tap(600, 100);
  tap(600, 185);
  EXPECT_EQ(d.value(), 1);
  tap(600, 100);
  tap(900, 500);
  EXPECT_FALSE(d.is_open());
  EXPECT_TRUE(g_calls.empty());
  // With the list shut, the world object gets its tap again.
  tap(900, 500);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Behind.press"}));
  // Hiding an open drop-down shuts its list.
  tap(600, 100);
  // Off and on again with no frame in between: the list must be shut by the hiding itself.
  o.set_active(false);
  o.set_active(true);
  EXPECT_FALSE(d.is_open());
}

TEST_F(UiTest, DropdownListOpensUpwardWhenTheScreenHasNoRoomBelow) {
  hw::GameObject& o = ui("Screen", 640, 690, 200, 40);  // box 670..710
  auto& d = o.add<hw::Dropdown>();
  d.set_entries({"a", "b", "c"});
  const hw::PixelRect box = o.get_component<hw::UiRect>()->layout().rect;
  // Three rows of 40 need 120 pixels. Below the box they would end at 830, past the screen's 720,
  // so the list goes above and starts at 550.
  const hw::PixelRect list = d.list_rect(box, 720);
  EXPECT_FLOAT_EQ(list.y, 670 - 120);
  tap(640, 690);
  tap(640, 570);  // the first row, above the box
  EXPECT_EQ(d.value(), 0);
  tap(640, 690);
  // Even above the box the rows run from top to bottom: 550..590 is the first, 630..670 the third,
  // next to the box.
  tap(640, 650);  // the third
  EXPECT_EQ(d.value(), 2);
}

TEST_F(UiTest, ABoundEventOnAControlAndTheControlBothGetThePointer) {
  hw::GameObject& o = ui("Volume", 640, 100, 400, 40);
  auto& pe = o.add<hw::PointerEvents>();
  hw::PointerBinding down = call("Knopka", hw::Value::of_object(&o));
  // call() does not choose an event, so it has to be named here.
  down.event = hw::PointerEvent::Down;
  pe.bindings = {down};
  auto& s = o.add<hw::Slider>();
  s.on_change.bindings = {call("Strelka_drag")};
  // 820 is the right end of the handle's travel, so the value becomes the full 1.
  tap(840 - 20, 100);
  EXPECT_FLOAT_EQ(s.value(), 1);
  // On the same press the bound event is called before the slider reports its change.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Knopka(Volume)", "Strelka_drag(1.000000)"}));
  EXPECT_TRUE(pe.calls("Knopka"));
}

TEST_F(UiTest, ChangeCallsThatFailOrHideTheControlEndCleanly) {
  hw::GameObject& o = ui("Volume", 640, 100, 400, 40);
  auto& s = o.add<hw::Slider>();
  hw::PointerBinding missing = call("Nope");
  hw::PointerBinding hide = call("Hide");
  hide.target = &o;
  // The order is the test: a missing method must not stop the call after it, and once Hide() has
  // switched the object off, Sound_level() must no longer run.
  s.on_change.bindings = {missing, call("Strelka_drag"), hide, call("Sound_level")};
  // Hide() is aimed at the control itself, so the script has to be on that object too and not only
  // on the probe.
  hw::add_script<UiProbe>(o);
  // Changes the value as the player would, but without a pointer or a frame, so only the calls are
  // under test.
  s.player_set_value(0.5f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Strelka_drag(0.500000)"}));
  EXPECT_TRUE(engine.log().has("Slider change on \"Volume\": no UiProbe.Nope to call"));
  EXPECT_FALSE(o.active_self());
}

// ---- hit tests ------------------------------------------------------------------------------

TEST_F(UiTest, UiIsHitBeforeTheWorldAndTheFrontmostUiWins) {
  hw::GameObject& world = engine.scene()->create("World");
  // Four units at 72 pixels make 288, half of it to each side of the centre at 640,360.
  world.add<hw::Collider>().size = {4, 4};  // pixels 496..784 x 216..504
  hw::add_script<UiWorldButton>(world);
  hw::GameObject& back = ui("Back", 640, 360, 200, 200);
  back.add<hw::Image>();
  hw::add_script<UiProbe>(back);
  hw::GameObject& front = ui("Front", 640, 360, 50, 50);
  hw::add_script<UiProbe>(front);
  hw::GameObject& picture = ui("Picture", 640, 360, 20, 20);  // takes no taps: never in the way
  picture.add<hw::Image>();

  struct Case {
    const char* what;
    hw::Vec2 at;
    const char* receiver;
  };
  // Each tap must reach exactly one receiver. The ASSERT leaves only this lambda, so after a
  // failure the test still goes on with its next step.
  auto check = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      g_calls.clear();
      tap(c.at.x, c.at.y);
      ASSERT_EQ(g_calls.size(), 1u) << c.what;
      EXPECT_EQ(g_calls[0], std::string(c.receiver) + ".press") << c.what;
    }
  };
  // Front covers only 615..665 across, so 560,300 misses it and meets Back at 540..740. The point
  // 520,480 is outside both but still on the world object.
  check({{"centre: the later sibling", {640, 360}, "Front"},
         {"on the back panel only", {560, 300}, "Back"},
         {"outside the UI, on the world", {520, 480}, "World"}});
  // A canvas of higher order is in front of one that comes later in the scene.
  hw::GameObject& top = engine.scene()->create("Top");
  // This canvas is created before LaterCanvas, so the creation order alone would put it behind;
  // only its order of 1 brings it to the front.
  top.add<hw::Canvas>().order = 1;
  hw::GameObject& later_canvas = engine.scene()->create("LaterCanvas");
  later_canvas.add<hw::Canvas>();
  hw::GameObject& on_top = ui("OnTop", 640, 360, 300, 300, &top);
  hw::add_script<UiProbe>(on_top);
  hw::GameObject& late = ui("Late", 640, 360, 300, 300, &later_canvas);
  hw::add_script<UiProbe>(late);
  check({{"higher canvas order", {640, 360}, "OnTop"}});
  // Inactive or disabled UI is not hit: what is behind it is.
  top.set_active(false);
  check({{"the top canvas hidden", {640, 360}, "Late"}});
  // Here just the rectangle component is disabled while the object stays active; the next line
  // hides a whole object. Both ways must let the tap through.
  late.get_component<hw::UiRect>()->set_enabled(false);
  back.set_active(false);
  // Front is still there but does not reach this point, so the world object is next in line.
  check({{"the rest hidden", {560, 300}, "World"}});
}

TEST_F(UiTest, PointerWorksAtTimeScaleZeroForButtonsToo) {
  hw::GameObject& button = ui("Save", 100, 100, 80, 30);
  auto& pe = button.add<hw::PointerEvents>();
  hw::PointerBinding up = call("Knopka", hw::Value::of_object(&button));
  // Up fires on release, so the call is made in the second frame of the tap.
  up.event = hw::PointerEvent::Up;
  pe.bindings = {up};
  // Guards the point of the test: with running time a pass would prove nothing about the menus.
  ASSERT_EQ(engine.time_scale(), 0.0f);
  tap(100, 100);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Knopka(Save)"}));
}

// ---- drawing --------------------------------------------------------------------------------

TEST_F(UiTest, DrawsActiveUiBackToFrontAndNothingInactive) {
  hw::GameObject& panel = ui("Panel", 640, 360, 400, 300);
  auto& bg = panel.add<hw::Image>();
  bg.color = {0, 0, 0, 0.5f};
  hw::GameObject& slot = ui("Slot", 200, 90, 160, 90, &panel);  // centred at 640,300
  auto& shot = slot.add<hw::Image>();
  shot.set_picture("zaglushka");
  auto& title = slot.add<hw::Text>();
  title.text = "Slot 1";
  title.size = 20;
  title.align = hw::TextAlign::Center;
  // If inactive objects were drawn, this would add one more rectangle to the exact list below.
  hw::GameObject& hidden = ui("Hidden", 10, 10, 10, 10);
  hidden.add<hw::Image>();
  hidden.set_active(false);
  hw::GameObject& check = ui("Check", 100, 100, 40, 40);
  check.add<hw::Toggle>().set_value(true);

  // A parent comes before its child, and on one object the picture comes before the text. The
  // toggle that is on draws its box and then a mark 8 pixels inside it, 24x24 in a box of 40x40.
  EXPECT_EQ(draw(), (Ops{"rect 440,210 400x300 a0.5", "picture zaglushka 560,255 160x90 r1",
                         "text \"Slot 1\" 560,255 160x90 size 20 center", "rect 80,80 40x40 a1",
                         "rect 88,88 24x24 a1"}));
  // A grey-tinted texture in place of the placeholder, on a screen twice as big.
  auto tex = std::make_shared<hw::Texture>();
  tex->width = 64;
  tex->height = 36;
  // Setting a texture replaces the picture, which is why shows() is false right after.
  shot.set_texture(tex);
  EXPECT_FALSE(shot.shows("zaglushka"));
  check.set_active(false);
  // Only the panel's image is switched off. The panel stays active, so the slot inside it is still
  // laid out and drawn.
  panel.get_component<hw::Image>()->set_enabled(false);
  engine.screen().width = 2560;
  engine.screen().height = 1440;
  // Everything doubles with the screen: 560,255 becomes 1120,510, and the text size goes from 20
  // to 40.
  EXPECT_EQ(draw(), (Ops{"texture 64x36 1120,510 320x180",
                         "text \"Slot 1\" 1120,510 320x180 size 40 center"}));
  shot.set_picture("zaglushka");
  EXPECT_TRUE(shot.shows("zaglushka"));
  // The picture must also be readable by property name, as text, for code that knows the component
  // only through the registry.
  EXPECT_EQ(hw::PropertyRegistry::instance()
                .find_component_type("Image")
                ->property("picture")
                ->get(shot)
                .text,
            "zaglushka");
}

TEST_F(UiTest, DrawsSliderToggleAndTheOpenListLast) {
  auto& s = ui("Volume", 640, 100, 400, 40).add<hw::Slider>();
  // Half the value gives half the bar, 200 of 400 pixels, with the 40 pixel handle centred on 640.
  s.set_value(0.5f);
  auto& d = ui("Screen", 640, 200, 200, 40).add<hw::Dropdown>();
  d.set_entries({"small", "big"});
  d.set_value(1);
  // Overlaps both the box and the place where the list will open, so the order of drawing decides
  // what is seen.
  hw::GameObject& over = ui("Over", 640, 260, 300, 100);  // drawn after the box, below the list
  over.add<hw::Image>();
  // Three operations for the slider's track, filled part and handle, three for the closed
  // drop-down, and one for the image on top: seven in all.
  EXPECT_EQ(draw(), (Ops{"rect 440,95 400x10 a1", "rect 440,95 200x10 a1", "rect 620,80 40x40 a1",
                         "rect 540,180 200x40 a1", "rect 718,194 12x12 a1",
                         "text \"big\" 550,180 158x40 size 20", "rect 490,210 300x100 a1"}));
  d.open();
  const Ops open = draw();
  // The next check skips the first seven operations, so the length must be certain before the
  // iterator is moved.
  ASSERT_EQ(open.size(), 11u);
  // The list comes after the image that covers the box, so it stays readable on top. It starts at
  // the box's lower edge, 220, and the second rectangle lies under row 1, the chosen entry.
  EXPECT_EQ(Ops(open.begin() + 7, open.end()),
            (Ops{"rect 540,220 200x80 a1", "text \"small\" 550,220 180x40 size 20",
                 "rect 540,260 200x40 a1", "text \"big\" 550,260 180x40 size 20"}));
}

}  // namespace
