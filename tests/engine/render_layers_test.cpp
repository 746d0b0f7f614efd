// Draw layers (the HUD above the scene, overlays above the HUD) in drawing and in taps,
// and seams between the pieces of a cut sprite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_layer.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

using hw::render_test::pixel;

// ---- draw layers ----

std::vector<std::string> g_pressed;

class LayerButton : public hw::Script {
 public:
  void on_press() override { g_pressed.push_back(game_object().name()); }
};
HW_SCRIPT(LayerButton, )

hw::GameObject& square(hw::Scene& scene, const std::string& name, float x, hw::Color color,
                       int order, hw::GameObject* parent = nullptr) {
  hw::GameObject& o = scene.create(name, parent);
  o.transform().set_position({x, 0, 0});
  hw::Sprite& s = o.add<hw::Sprite>();
  s.shape = hw::PlaceholderShape::Rect;
  s.size = {2, 2};
  s.color = color;
  s.order = order;
  o.add<hw::Collider>().size = {2, 2};
  hw::add_script<LayerButton>(o);
  return o;
}

// A wall with a far higher draw order than the HUD's button still draws behind it, a
// copy placed later under the HUD (an item in a slot) is in the HUD too, and an overlay
// with a low order covers them all. Taps go to what is drawn in front.
TEST(RenderLayers, TheHudDrawsAndTakesTapsAboveTheSceneAndOverlaysAboveTheHud) {
  g_pressed.clear();
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Scene& scene = engine.new_empty_scene(0);
  hw::GameObject& cam = scene.create("Main Camera");
  cam.transform().set_position({0, 0, -10});
  hw::Camera& c = cam.add<hw::Camera>();
  c.pixel_width = 160;
  c.pixel_height = 90;
  c.orthographic_size = 4.5f;  // 10 px a unit
  hw::GameObject& hud = scene.create("Hud");
  hw::set_draw_layer(hud, hw::Layer::Hud);
  square(scene, "Wall", 0, {1, 0, 0, 1}, 500);
  square(scene, "Button", 0, {0, 1, 0, 1}, 0, &hud);
  hw::GameObject& slot = scene.create("Slot", &hud);
  slot.transform().set_position({3, 0, 0});
  square(scene, "Wall_2", 3, {1, 0, 0, 1}, 500);
  hw::GameObject& cover = scene.create("Cover");
  hw::set_draw_layer(cover, hw::Layer::Overlay);
  square(scene, "Black", -3, {0, 0, 1, 1}, -50, &cover);
  square(scene, "Under_cover", -3, {0, 1, 0, 1}, 0, &hud);
  engine.begin_scene();
  // An item made in the slot after the start.
  square(scene, "Item", 3, {1, 1, 0, 1}, 0, &slot);

  const hw::TexturePtr shot = hw::capture(engine, c);
  ASSERT_TRUE(shot);
  struct Expect {
    float x;
    int r, g, b;
    const char* what;
  };
  const Expect expects[] = {{0, 0, 255, 0, "the HUD's button over the wall"},
                            {3, 255, 255, 0, "the item in the HUD's slot over the wall"},
                            {-3, 0, 0, 255, "the overlay over the HUD"}};
  for (const Expect& e : expects) {
    const auto p = pixel(*shot, static_cast<int>(80 + e.x * 10), 45);
    EXPECT_EQ((std::vector<int>{p.r, p.g, p.b}), (std::vector<int>{e.r, e.g, e.b})) << e.what;
  }
  for (float x : {0.0f, 3.0f, -3.0f}) {
    engine.input().press_at(engine.world_to_screen({x, 0, 0}));
    engine.run_frame(1.0f / 60.0f);
    engine.input().release();
    engine.run_frame(1.0f / 60.0f);
  }
  EXPECT_EQ(g_pressed, (std::vector<std::string>{"Button", "Item", "Black"}));
  // Without the component, its object is back in the world.
  hud.get_component<hw::DrawLayer>()->set_enabled(false);
  EXPECT_EQ(hw::layer_of(slot), hw::Layer::World);
  const hw::TexturePtr again = hw::capture(engine, c);
  EXPECT_EQ(pixel(*again, 80, 45).r, 255) << "the wall over the button";
}

// ---- seams ----

// The game-over overlay: a black sheet with a round hole cut by a circle mask, over a white
// wall. Cutting the sheet leaves many convex pieces around the hole; where one piece's
// corner sits on the middle of its neighbour's edge (a T-junction), rounding opens a
// hair-wide crack and single wall pixels shine through the black. Every pixel clear of
// the hole's rim must be black, for several sizes and places of the hole, with a point
// light over it that splits the pieces further.
TEST(RenderSeams, AHoleCutInABlackSheetLeavesNoLightPixelsInTheBlack) {
  struct Case {
    float x, y, scale;
    bool point_light;
  };
  const Case cases[] = {{0.0f, 0.0f, 3.0f, false},    {0.37f, -0.21f, 1.7f, false},
                        {-1.13f, 0.52f, 0.9f, false}, {0.61f, 0.29f, 2.3f, true},
                        {0.0f, 0.0f, 7.9f, false},    {-0.3f, 0.1f, 0.45f, true}};
  for (const Case& k : cases) {
    hw::Engine engine;
    engine.log().set_echo(false);
    hw::Scene& scene = engine.new_empty_scene(0);
    hw::GameObject& cam = scene.create("Capture Camera");
    cam.transform().set_position({0.013f, -0.007f, -10});
    hw::Camera& c = cam.add<hw::Camera>();
    c.pixel_width = 400;
    c.pixel_height = 240;
    c.orthographic_size = 3.0f;
    hw::GameObject& wall = scene.create("Wall");
    hw::Sprite& ws = wall.add<hw::Sprite>();
    ws.shape = hw::PlaceholderShape::Rect;
    ws.size = {20, 20};
    hw::GameObject& sheet = scene.create("Kvadrat");
    hw::Sprite& ss = sheet.add<hw::Sprite>();
    ss.shape = hw::PlaceholderShape::Rect;
    ss.size = {60, 40};
    ss.color = {0, 0, 0, 1};
    ss.order = 100;
    ss.mask = hw::MaskInteraction::VisibleOutside;
    hw::GameObject& hole = scene.create("Krug");
    hole.transform().set_position({k.x, k.y, 0});
    hole.transform().set_local_scale({k.scale, k.scale, 1});
    hw::SpriteMask& m = hole.add<hw::SpriteMask>();
    m.shape = hw::MaskShape::Circle;
    m.has_range = true;
    m.back = m.front = 100;
    if (k.point_light) {
      hw::GameObject& lamp = scene.create("Lamp");
      lamp.transform().set_position({k.x + 0.2f, k.y - 0.1f, 0});
      hw::Light2D& l = lamp.add<hw::Light2D>();
      l.type = hw::LightType::Point;
      l.outer_radius = 2.5f;
      hw::GameObject& global = scene.create("Global Light 2D");
      global.add<hw::Light2D>().type = hw::LightType::Global;
    }
    engine.begin_scene();
    const hw::TexturePtr shot = hw::capture(engine, c);
    ASSERT_TRUE(shot);
    const float ppu = 240.0f / 6.0f;
    const float cx = 200.0f + (k.x - 0.013f) * ppu, cy = 120.0f - (k.y + 0.007f) * ppu;
    const float rim = 0.5f * k.scale * ppu + 1.5f;
    int black = 0;
    for (int y = 0; y < shot->height; ++y)
      for (int x = 0; x < shot->width; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        if (dx * dx + dy * dy <= rim * rim) continue;
        const auto p = pixel(*shot, x, y);
        ASSERT_EQ(p.r + p.g + p.b, 0) << "light pixel at " << x << "," << y << " for a hole of "
                                      << k.scale << " at " << k.x << "," << k.y;
        ++black;
      }
    EXPECT_GT(black, 10000) << "the sheet covers the picture around the hole";
    // The hole itself shows the wall.
    const auto inside = pixel(*shot, static_cast<int>(cx), static_cast<int>(cy));
    EXPECT_GT(inside.r, 0) << "the hole shows the wall";
  }
}

}  // namespace
