// Cameras: letterboxing when the target's shape differs from the picture's, and screen and
// world conversions through the letterboxed viewport.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace {

TEST(RenderCamera, LetterboxFitsThePictureWithBars) {
  struct Case {
    int w, h;
    float aspect;
    hw::Viewport expected;
  };
  const Case cases[] = {
      {1280, 720, 16.0f / 9.0f, {0, 0, 1280, 720}},     // same shape: no bars
      {1000, 1000, 16.0f / 9.0f, {0, 219, 1000, 562}},  // taller: bars above and below
      {1920, 720, 16.0f / 9.0f, {320, 0, 1280, 720}},   // wider: bars left and right
      {1281, 720, 16.0f / 9.0f, {0, 0, 1280, 720}},     // odd pixel: the bar is 1 px
      {640, 480, 4.0f / 3.0f, {0, 0, 640, 480}},        // a capture camera's own aspect
      {0, 720, 16.0f / 9.0f, {0, 0, 0, 0}},             // no target at all
  };
  for (const Case& c : cases) {
    const hw::Viewport v = hw::letterbox(c.w, c.h, c.aspect);
    EXPECT_EQ(v, c.expected) << c.w << "x" << c.h << " got " << v.x << "," << v.y << " " << v.width
                             << "x" << v.height;
  }
}

class RenderCameraScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    hw::Scene& scene = engine.new_empty_scene(0);
    hw::GameObject& o = scene.create("Main Camera");
    o.transform().set_position({2.0f, -1.0f, -10.0f});
    camera = &o.add<hw::Camera>();
    camera->orthographic_size = 5.0f;
    engine.begin_scene();
  }
  hw::Engine engine;
  hw::Camera* camera = nullptr;
};

TEST_F(RenderCameraScene, ConvertsThroughTheLetterboxedViewport) {
  // A square window: the 16:9 picture is 1000x562.5 -> 562 px high, 219 px from the top.
  engine.screen().width = 1000;
  engine.screen().height = 1000;
  ASSERT_EQ(hw::main_camera(engine), camera);
  const float ppu = 562.0f / 10.0f;
  // The window's centre is the camera's position.
  const hw::Vec3 centre = engine.screen_to_world({500.0f, 500.0f});
  EXPECT_NEAR(centre.x, 2.0f, 1e-4f);
  EXPECT_NEAR(centre.y, -1.0f, 1e-4f);
  // The top edge of the picture is 5 units above the camera, not the window's top.
  const hw::Vec3 top = engine.screen_to_world({500.0f, 219.0f});
  EXPECT_NEAR(top.y, -1.0f + 5.0f, 1e-4f);
  // A tap on the bar lands outside the visible world.
  EXPECT_GT(engine.screen_to_world({500.0f, 100.0f}).y, 4.0f);
  // Round trips, and the pixel size of a unit.
  for (hw::Vec3 w : {hw::Vec3{2, -1, 0}, hw::Vec3{-5.5f, 3.25f, 0}, hw::Vec3{10, -6, 0}}) {
    const hw::Vec2 px = engine.world_to_screen(w);
    const hw::Vec3 back = engine.screen_to_world(px);
    EXPECT_NEAR(back.x, w.x, 1e-3f);
    EXPECT_NEAR(back.y, w.y, 1e-3f);
  }
  const hw::Vec2 a = engine.world_to_screen({0, 0, 0});
  const hw::Vec2 b = engine.world_to_screen({1, 0, 0});
  EXPECT_NEAR(b.x - a.x, ppu, 1e-3f);
  // Screen passes draw in the viewport: their (0, 0) is its top left.
  const hw::Vec2 p = hw::painter_point(engine, {10.0f, 219.0f});
  EXPECT_FLOAT_EQ(p.x, 10.0f);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  EXPECT_EQ(hw::screen_viewport(engine), (hw::Viewport{0, 219, 1000, 562}));
}

TEST_F(RenderCameraScene, ACameraWithAPixelSizeKeepsItsOwnAspect) {
  camera->pixel_width = 400;
  camera->pixel_height = 400;
  // In its own 400x400 target there are no bars; 40 px per unit.
  EXPECT_EQ(camera->viewport(400, 400), (hw::Viewport{0, 0, 400, 400}));
  const hw::Vec2 px = camera->world_to_screen({3.0f, -1.0f, 0.0f}, 400, 400);
  EXPECT_FLOAT_EQ(px.x, 240.0f);
  EXPECT_FLOAT_EQ(px.y, 200.0f);
  // On a wide screen it is pillarboxed.
  EXPECT_EQ(camera->viewport(1280, 720), (hw::Viewport{280, 0, 720, 720}));
}

}  // namespace
