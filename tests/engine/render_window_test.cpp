// A real window (under Xvfb in CI: tools/xvfb-test.sh): it opens, draws a frame through the
// SDL renderer that matches the offscreen renderer's picture of the same frame, and its
// size is the engine's screen. Skipped where there is no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/app/windowed.h"
#include "engine/io/png.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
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

// F3 in the window switches the developer labels on and off.
TEST_F(RenderWindow, F3SwitchesTheDeveloperLabels) {
  hw::LabelOverlay& overlay = scene.engine.service<hw::LabelOverlay>();
  ASSERT_FALSE(overlay.shown());
  auto press = [&](SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    window->pump();
  };
  press(SDLK_F3);
  EXPECT_TRUE(overlay.shown());
  press(SDLK_F4);
  EXPECT_TRUE(overlay.shown()) << "another key leaves it";
  press(SDLK_F3);
  EXPECT_FALSE(overlay.shown());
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

// Full screen draws the chosen resolution as the render size, letterboxed on the display:
// the engine's screen is that size, taps convert into it, and leaving full screen (with
// the current size, as the menu's switch does) gives a window of that same size.
TEST_F(RenderWindow, FullScreenKeepsTheChosenSizeAsTheRenderSizeInBothModes) {
  hw::Engine& engine = scene.engine;
  auto& display = engine.service<hw::Display>();
  auto settle = [&](int w, int h) {
    for (int i = 0; i < 100 && (engine.screen().width != w || engine.screen().height != h); ++i) {
      window->pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  display.set_resolution(840, 480, true);
  settle(840, 480);
  window->pump();
  EXPECT_EQ(engine.screen().width, 840);
  EXPECT_EQ(engine.screen().height, 480);
  EXPECT_TRUE(engine.screen().fullscreen);
  // The frame is drawn at 840x480 and scaled to the display, letterboxed: the pointer in
  // the display's middle is the frame's middle, and near the display's edges it is at
  // the frame's edges. (The window system takes a moment to give the window the display.)
  int ww = 0, wh = 0;
  for (int i = 0; i < 30; ++i) {
    window->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  window->window_size(ww, wh);
  window->simulate_mouse_move(ww / 2, wh / 2);
  window->pump();
  EXPECT_NEAR(engine.input().pointer.x, 420.0f, 2.0f) << "window " << ww << "x" << wh;
  EXPECT_NEAR(engine.input().pointer.y, 240.0f, 2.0f) << "window " << ww << "x" << wh;
  const float scale = std::min(static_cast<float>(ww) / 840.0f, static_cast<float>(wh) / 480.0f);
  const int bar_x = static_cast<int>((static_cast<float>(ww) - 840.0f * scale) / 2.0f);
  window->simulate_mouse_move(ww - 1 - bar_x, wh - 1);
  window->pump();
  EXPECT_NEAR(engine.input().pointer.x, 840.0f, 2.0f);
  EXPECT_NEAR(engine.input().pointer.y, 480.0f, 2.0f);
  // A frame drawn scaled (under Xvfb there is no window manager to really give the
  // window the whole display, so its pixels are not compared here).
  engine.run_frame(1.0f / 60.0f);
  window->draw(true);

  // Leaving full screen as the menu does: the current size, windowed.
  display.set_resolution(engine.screen().width, engine.screen().height, false);
  settle(840, 480);
  EXPECT_EQ(engine.screen().width, 840);
  EXPECT_EQ(engine.screen().height, 480);
  EXPECT_FALSE(engine.screen().fullscreen);
  // And back, with F11's toggle: still the chosen size.
  display.toggle_fullscreen();
  settle(840, 480);
  window->pump();
  EXPECT_EQ(engine.screen().width, 840);
  EXPECT_TRUE(engine.screen().fullscreen);
}

}  // namespace
