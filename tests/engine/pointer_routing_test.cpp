// Pointer routing: one frontmost receiver per gesture, press before late frame, bound
// events with the drag threshold, drops, and gestures whose object vanishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_router.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace {

// Scripts append one entry per callback and the tests compare the result, so both the entries and
// their order matter. As a namespace-scope global it outlives each fixture object, which is why
// SetUp() clears it.
std::vector<std::string> g_log;

// Receives taps through virtual overrides, with no binding needed. Each entry starts with the
// owner's name, so a test with overlapping objects can tell which one was chosen.
class PtrButton : public hw::Script {
 public:
  void on_press() override { g_log.push_back(game_object().name() + ".press"); }
  void on_drag() override { g_log.push_back(game_object().name() + ".drag"); }
  void on_release() override { g_log.push_back(game_object().name() + ".release"); }
};
HW_SCRIPT(PtrButton, )

// Polls the button like the player controller, in its late frame.
class PtrGround : public hw::Script {
 public:
  void on_late_frame() override {
    // Logs only in a frame where pressed is set, so a tap adds one "late:" entry and held or
    // release frames add none. The entry's place after ".press" or "down:" shows that the press
    // was delivered before the late frame.
    if (engine().input().pressed)
      g_log.push_back(hw::pointer_receiver(engine()) ? "late:taken" : "late:ground");
  }
};
HW_SCRIPT(PtrGround, )

class PtrBound : public hw::Script {
 public:
  // The argument is the object that bind() stored in the binding, not the owner of this script. A
  // null argument is logged as "down:-".
  void Down(hw::GameObject* o) { g_log.push_back("down:" + (o ? o->name() : std::string("-"))); }
  void Up(hw::GameObject*) { g_log.push_back("up"); }
  void Drag(hw::GameObject*) { g_log.push_back("drag"); }
  void BeginDrag(hw::GameObject*) { g_log.push_back("begin"); }
  void EndDrag(hw::GameObject*) { g_log.push_back("end"); }
  // Logs the script's own object, unlike Down, so the entry tells which object's handler ran.
  void Dropped(hw::GameObject*) { g_log.push_back("drop:" + game_object().name()); }
  // Destroys its own object from inside a pointer callback, while the gesture that called it is
  // still under way.
  void Vanish(hw::GameObject*) {
    g_log.push_back("vanish");
    engine().destroy(game_object());
  }
};
// bind() refers to these methods by string, so a handler used in a binding has to be listed here
// as well as declared.
HW_SCRIPT(PtrBound, HW_METHOD(Down) HW_METHOD(Up) HW_METHOD(Drag) HW_METHOD(BeginDrag)
                        HW_METHOD(EndDrag) HW_METHOD(Dropped) HW_METHOD(Vanish))

using hw::add_script;

constexpr float kFrame = 1.0f / 60.0f;

class PointerRouting : public ::testing::Test {
 protected:
  // Builds the scene every test starts from: a camera, which px() depends on, and a PtrGround that
  // reports on each press. One test also calls this by hand to begin each of its cases afresh.
  void SetUp() override {
    g_log.clear();
    engine.log().set_echo(false);
    hw::Scene& s = engine.new_empty_scene(0);
    hw::GameObject& cam = s.create("Main Camera");
    cam.add<hw::Camera>().orthographic_size = 5.0f;
    cam.transform().set_position({0, 0, -10});
    add_script<PtrGround>(s.create("Player"));
  }
  // Makes a square collider centred on (x, y) at z = 0, with no sprite and no script. Size 1 at x
  // = 2.5 covers 2 to 3. Callers add a picture or handlers as the case needs.
  hw::GameObject& box(const std::string& name, float x, float y, float size = 1.0f) {
    hw::GameObject& o = engine.scene()->create(name);
    o.transform().set_position({x, y, 0});
    o.add<hw::Collider>().size = {size, size};
    return o;
  }
  // Routes event e on o to a PtrBound method on target, which may be another object or o itself.
  // The target must carry a PtrBound script. Repeated calls reuse one PointerEvents component and
  // append to its bindings.
  void bind(hw::GameObject& o, hw::PointerEvent e, const std::string& method,
            hw::GameObject* target) {
    auto* pe = o.get_component<hw::PointerEvents>();
    if (!pe) pe = &o.add<hw::PointerEvents>();
    hw::PointerBinding b;
    b.event = e;
    b.target = target;
    b.script = "PtrBound";
    b.method = method;
    // Passes the object that was touched, so a handler living elsewhere can still name it: Slider
    // bound to Handler logs "down:Slider".
    b.argument = hw::Value::of_object(&o);
    pe->bindings.push_back(b);
  }
  // Tests speak in world units while input is given in screen pixels. The conversion goes through
  // the scene's camera, so the results depend on its orthographic size.
  hw::Vec2 px(float x, float y) { return engine.world_to_screen({x, y, 0}); }
  void frame() { engine.run_frame(kFrame); }
  // Like move() and release(), changes the input and then runs exactly one frame, so the resulting
  // callbacks are already in g_log on return. Call engine.begin_scene() before the first of these.
  void press(float x, float y) {
    engine.input().press_at(px(x, y));
    frame();
  }
  void move(float x, float y) {
    engine.input().move_to(px(x, y));
    frame();
  }
  void release() {
    engine.input().release();
    frame();
  }
  hw::Engine engine;
};

TEST_F(PointerRouting, PressRunsBeforeLateFrameAndOnlyTheFrontmostReceives) {
  hw::GameObject& back = box("Back", 0, 0, 2);
  // Both boxes cover the origin, so only the draw order set below separates them: 5 beats 1,
  // although Back was made first and is larger.
  hw::GameObject& front = box("Front", 0, 0, 1);
  add_script<PtrButton>(back);
  add_script<PtrButton>(front);
  front.add<hw::Sprite>().order = 5;
  back.add<hw::Sprite>().order = 1;
  engine.begin_scene();
  press(0, 0);
  release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"Front.press", "late:taken", "Front.release"}));
}

// A bare button area on a close-up's picture is as far in front as that picture.
TEST_F(PointerRouting, ABareColliderTakesTheDrawOrderOfItsPicture) {
  hw::GameObject& behind = box("Behind", 0, 0, 2);
  behind.add<hw::Sprite>().order = 8;
  add_script<PtrButton>(behind);
  hw::GameObject& board = engine.scene()->create("Board");
  board.add<hw::Sprite>().order = 100;
  hw::GameObject& knopka = engine.scene()->create("Knopka", &board);
  // Knopka has a collider but no sprite of its own. It has to count as order 100 from its parent
  // Board to beat Behind at 8.
  knopka.add<hw::Collider>().size = {1, 1};
  add_script<PtrButton>(knopka);
  engine.begin_scene();
  press(0, 0);
  EXPECT_EQ(g_log.front(), "Knopka.press");
}

// A tap goes to what the player sees in front at that point, whatever the shape of the
// objects: a tap area whose pictures are its children (a flying figure over a lever), a
// button lying on its own board, and a cabinet whose high ornament is elsewhere.
TEST_F(PointerRouting, TheTapGoesToThePictureSeenInFrontAtThePoint) {
  struct Case {
    const char* what;
    bool lever_first;
  };
  // Runs both creation orders, so a router that merely picked the first or last object made would
  // fail one of them.
  for (const Case& c : {Case{"lever made first", true}, Case{"angel made first", false}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto lever = [&] {
      hw::GameObject& o = box("Lever", 0, 0, 2);
      add_script<PtrButton>(o);
      hw::GameObject& stick = engine.scene()->create("Stick", &o);
      // The collider sits on Lever and the picture on its child, so Lever's depth has to come from
      // Stick. Angel is built the same way with 60 against -61.
      stick.add<hw::Sprite>().order = -61;
      stick.get_component<hw::Sprite>()->size = {0.2f, 2.0f};
    };
    if (c.lever_first) lever();
    hw::GameObject& angel = box("Angel", 0.3f, 0, 1.4f);
    add_script<PtrButton>(angel);
    hw::GameObject& body = engine.scene()->create("Body", &angel);
    body.add<hw::Sprite>().order = 60;
    if (!c.lever_first) lever();
    engine.begin_scene();
    press(0, 0);  // on the stick and on the angel's body
    release();
    EXPECT_EQ(g_log.front(), "Angel.press");
    g_log.clear();
    // Angel's area reaches from -0.7 to 0.7 in y, so 0.8 misses it. Lever's covers -1 to 1 and
    // takes the tap even though x = -0.2 is off the narrow stick.
    press(-0.2f, 0.8f);  // beside the angel, on the lever's area only
    release();
    EXPECT_EQ(g_log.front(), "Lever.press");
    g_log.clear();
  }

  // A button on a board that takes taps itself: the button, lying on it, wins.
  for (bool button_first : {true, false}) {
    SCOPED_TRACE(button_first ? "button made first" : "board made first");
    SetUp();
    hw::GameObject* button = nullptr;
    hw::GameObject& board = box("Board", 0, 0, 4);
    board.add<hw::Sprite>().order = 100;
    board.get_component<hw::Sprite>()->size = {4, 4};
    auto make_button = [&] {
      button = &engine.scene()->create("Knopka", &board);
      // With no sprite here, the button and the board share order 100. The child must win that tie
      // whichever of the two got its script first.
      button->add<hw::Collider>().size = {1, 1};
      add_script<PtrButton>(*button);
    };
    if (button_first) make_button();
    add_script<PtrButton>(board);
    if (!button_first) make_button();
    engine.begin_scene();
    press(0, 0);
    release();
    EXPECT_EQ(g_log.front(), "Knopka.press");
    g_log.clear();
  }

  // A cabinet drawn at 0 with an ornament at 50 in its corner; a box drawn at 10 in front
  // of the cabinet's middle takes the taps there.
  SetUp();
  hw::GameObject& cabinet = box("Cabinet", 0, 0, 4);
  cabinet.add<hw::Sprite>().size = {4, 4};
  add_script<PtrButton>(cabinet);
  hw::GameObject& ornament = engine.scene()->create("Ornament", &cabinet);
  // The ornament covers 1.25 to 1.75 on both axes, away from the origin. If its 50 counted for the
  // whole cabinet, the tap at (0, 0) would wrongly beat Front's 10.
  ornament.transform().set_position({1.5f, 1.5f, 0});
  ornament.add<hw::Sprite>().order = 50;
  ornament.get_component<hw::Sprite>()->size = {0.5f, 0.5f};
  hw::GameObject& front = box("Front", 0, 0, 1);
  front.add<hw::Sprite>().order = 10;
  add_script<PtrButton>(front);
  engine.begin_scene();
  press(0, 0);
  release();
  EXPECT_EQ(g_log.front(), "Front.press");
  g_log.clear();
  // Front ends at 0.5, so Cabinet's collider is the only one here. The ornament has no collider
  // and its tap goes to the parent.
  press(1.5f, 1.5f);
  release();
  EXPECT_EQ(g_log.front(), "Cabinet.press");
}

TEST_F(PointerRouting, NearerZBreaksATieOfDrawOrder) {
  hw::GameObject& far = box("Far", 0, 0);
  hw::GameObject& near = box("Near", 0, 0);
  add_script<PtrButton>(far);
  add_script<PtrButton>(near);
  // The camera is at z = -10, so z = -1 is 9 units away against 10 for Far. Neither object has a
  // sprite, which leaves depth to decide.
  near.transform().set_position({0, 0, -1});
  engine.begin_scene();
  press(0, 0);
  EXPECT_EQ(g_log.front(), "Near.press");
}

TEST_F(PointerRouting, TriggerWithoutHandlersNeverSwallowsATap) {
  box("Sensor", 0, 0, 4);  // a big trigger area with no handlers, in front
  hw::GameObject& button = box("Button", 2.5f, 0);
  add_script<PtrButton>(button);
  engine.begin_scene();
  press(0, 0);
  release();
  // "late:ground" means pointer_receiver() returned null: the sensor was hit but did not claim the
  // press, so a script polling for ground taps still gets it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"late:ground"}));
  g_log.clear();
  press(2.5f, 0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Button.press", "late:taken"}));
}

TEST_F(PointerRouting, StillTapNeverFiresABoundDragButAMovedOneDoes) {
  hw::GameObject& handler = engine.scene()->create("Handler");
  add_script<PtrBound>(handler);
  hw::GameObject& slider = box("Slider", 0, 0);
  // The first entry spells out std::pair so that the element type can be deduced; the remaining
  // entries can then be plain braces.
  for (auto [e, m] : {std::pair{hw::PointerEvent::Down, "Down"},
                      {hw::PointerEvent::Up, "Up"},
                      {hw::PointerEvent::Drag, "Drag"},
                      {hw::PointerEvent::BeginDrag, "BeginDrag"},
                      {hw::PointerEvent::EndDrag, "EndDrag"}})
    bind(slider, e, m, &handler);
  engine.begin_scene();
  press(0, 0);
  frame();
  frame();
  release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"down:Slider", "late:taken", "up"}));

  g_log.clear();
  press(0, 0);
  move(0.01f, 0);  // under the threshold of 8 pixels
  move(0.3f, 0);   // 0.3 units = 21.6 pixels at this camera
  frame();         // no motion: no drag event
  // Only 0.1 units, or 7.2 pixels, from the last position, yet it gives a drag: the threshold
  // applies to starting a drag, not to each later move. The move to 0.3 gave both "begin" and the
  // first "drag".
  move(0.4f, 0);
  release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"down:Slider", "late:taken", "begin", "drag", "drag",
                                             "up", "end"}));
}

TEST_F(PointerRouting, DropGoesToTheObjectUnderThePointerAndEndToTheOrigin) {
  hw::GameObject& handler = engine.scene()->create("Handler");
  add_script<PtrBound>(handler);
  hw::GameObject& item = box("Item", 0, 0);
  bind(item, hw::PointerEvent::BeginDrag, "BeginDrag", &handler);
  bind(item, hw::PointerEvent::EndDrag, "EndDrag", &handler);
  hw::GameObject& target = box("Target", 3, 0);
  add_script<PtrBound>(target);
  bind(target, hw::PointerEvent::Drop, "Dropped", &target);
  engine.begin_scene();
  press(0, 0);
  move(1.5f, 0);
  move(3, 0);
  release();
  // Target covers 2.5 to 3.5, so the release at 3 is over it and its drop comes before Item's
  // "end". "late:taken" also shows that Item claims the press without a Down binding.
  EXPECT_EQ(g_log, (std::vector<std::string>{"late:taken", "begin", "drop:Target", "end"}));
}

TEST_F(PointerRouting, ObjectThatVanishesMidGestureGetsNothingMore) {
  hw::GameObject& item = box("Item", 0, 0);
  add_script<PtrBound>(item);
  bind(item, hw::PointerEvent::BeginDrag, "Vanish", &item);
  bind(item, hw::PointerEvent::Drag, "Drag", &item);
  bind(item, hw::PointerEvent::EndDrag, "EndDrag", &item);
  bind(item, hw::PointerEvent::Up, "Up", &item);
  engine.begin_scene();
  press(0, 0);
  // One unit is 72 pixels, well past the threshold, so BeginDrag fires and destroys Item. The Drag
  // of this same frame must already be withheld, as must the later Drag, Up and EndDrag.
  move(1, 0);
  move(2, 0);
  release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"late:taken", "vanish"}));
  // Dropping the rest of the gesture must also be silent: a vanished receiver is a normal case,
  // not an error to log.
  EXPECT_FALSE(engine.log().has("ERROR"));
}

TEST_F(PointerRouting, PointerEventsGoOnAtTimeScaleZero) {
  add_script<PtrButton>(box("Button", 0, 0));
  engine.begin_scene();
  // Set after begin_scene() and before the press, so the whole tap happens while game time stands
  // still. PtrGround's late frame has to run as well for "late:taken" to appear.
  engine.set_time_scale(0.0f);
  press(0, 0);
  release();
  EXPECT_EQ(g_log, (std::vector<std::string>{"Button.press", "late:taken", "Button.release"}));
}

}  // namespace
