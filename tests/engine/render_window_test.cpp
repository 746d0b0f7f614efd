// A real window (under Xvfb in CI: tools/xvfb-test.sh): it opens, draws a frame through the
// SDL renderer that matches the offscreen renderer's picture of the same frame, and its
// size is the engine's screen. Skipped where there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/app/windowed.h"
#include "engine/io/png.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

class RenderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; tools/xvfb-test.sh runs this";
    std::string error;
    window = hw::GameWindow::open(scene.engine, 640, 360, false, error);
    ASSERT_TRUE(window) << error;
  }
  hw::render_test::FixtureScene scene;
  std::unique_ptr<hw::GameWindow> window;
};

TEST_F(RenderWindow, DrawsTheFrameTheOffscreenRendererDraws) {
  EXPECT_EQ(scene.engine.screen().width, 640);
  EXPECT_EQ(scene.engine.screen().height, 360);
  window->pump();
  scene.engine.run_frame(1.0f / 60.0f);
  window->draw(false);
  const hw::Texture shown = window->read_back();
  window->draw(true);
  const hw::Texture offscreen = hw::render_screen(scene.engine);
  const auto d = hw::render_test::compare(shown, offscreen, 40);
  std::cout << "window renderer " << window->renderer_name() << ": mean difference " << d.mean
            << ", far pixels " << d.far_share * 100.0 << "%\n";
  // Edges and filtering may differ by a pixel between the GPU and the rasterizer.
  EXPECT_LT(d.mean, 2.0) << "renderer " << window->renderer_name();
  EXPECT_LT(d.far_share, 0.02) << "renderer " << window->renderer_name();
  if (d.mean >= 2.0 || d.far_share >= 0.02) {
    hw::write_png_file(shown, ::testing::TempDir() + "/render_window_shown.png");
    hw::write_png_file(offscreen, ::testing::TempDir() + "/render_window_offscreen.png");
  }
}

TEST_F(RenderWindow, SetResolutionResizesTheWindowAndTheScreenFollows) {
  scene.engine.service<hw::Display>().set_resolution(800, 600, false);
  // The window system may take a moment to apply the size.
  for (int i = 0; i < 100 && scene.engine.screen().width != 800; ++i) {
    window->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(scene.engine.screen().width, 800);
  EXPECT_EQ(scene.engine.screen().height, 600);
  EXPECT_FALSE(scene.engine.screen().fullscreen);
  // The 16:9 picture is letterboxed in the 4:3 window, and taps convert through it.
  EXPECT_EQ(hw::screen_viewport(scene.engine), (hw::Viewport{0, 75, 800, 450}));
  const hw::Vec3 top = scene.engine.screen_to_world({400.0f, 75.0f});
  EXPECT_NEAR(top.y, 5.0f, 1e-3f);
}

}  // namespace
