// The offscreen renderer on a fixture scene: the whole picture against its reference PNG,
// and known pixels that say which rule broke (draw order, z, alpha, masks, lights,
// mirroring, placeholders).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/io/png.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/software_target.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

using hw::render_test::FixtureScene;
using hw::render_test::Rgba;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class RenderGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    hw::SoftwareTarget target(kWidth, kHeight);
    hw::render_frame(scene.engine, hw::main_camera(scene.engine), target, false);
    picture = target.take_picture();
  }
  // The pixel under a world point.
  Rgba at(float x, float y) const {
    const hw::Vec2 p = hw::main_camera(scene.engine)->world_to_screen({x, y, 0}, kWidth, kHeight);
    return hw::render_test::pixel(picture, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  FixtureScene scene;
  hw::Texture picture;
};

// An opaque pixel of that colour, each channel within the tolerance.
::testing::AssertionResult is_rgba(const Rgba& c, int r, int g, int b, int tolerance) {
  if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
      std::abs(c.b - b) <= tolerance && c.a == 255)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "found (" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "), expected (" << r
         << ", " << g << ", " << b << ", 255) within " << tolerance;
}

TEST_F(RenderGolden, MatchesTheReferencePicture) {
  const std::string golden = hw::render_test::content_dir() + "/../golden_00_render.png";
  if (std::getenv("HW_UPDATE_GOLDEN")) hw::write_png_file(picture, golden);
  const hw::Pixels reference = hw::read_png_file(golden);
  const auto d = hw::render_test::compare(picture, reference);
  EXPECT_LT(d.mean, 0.5) << "mean channel difference";
  EXPECT_LT(d.far_share, 0.002) << "share of pixels far from the reference";
  if (d.mean >= 0.5 || d.far_share >= 0.002)
    hw::write_png_file(picture, ::testing::TempDir() + "/render_golden_actual.png");
}

TEST_F(RenderGolden, KnownPixelsShowEachRule) {
  // The camera's background, untouched by the lights.
  EXPECT_TRUE(is_rgba(at(-8.5f, 4.8f), 0x20, 0x30, 0x40, 0));
  // The global light at 0.5 halves every sprite's colour.
  EXPECT_TRUE(is_rgba(at(-6.7f, 2.5f), 128, 0, 0, 1)) << "red alone";
  // Draw order beats z: green (order 1) is farther but drawn over red (order 0).
  EXPECT_TRUE(is_rgba(at(-5.5f, 2.5f), 0, 128, 0, 1)) << "draw order";
  // Same order: the farther yellow (z 1) goes first, blue (z 0) covers it.
  EXPECT_TRUE(is_rgba(at(-5.5f, -0.5f), 0, 0, 128, 1)) << "z within one order";
  EXPECT_TRUE(is_rgba(at(-4.3f, -0.5f), 128, 128, 0, 1)) << "yellow alone";
  // Half-transparent white at half light over the background.
  EXPECT_TRUE(is_rgba(at(-2.0f, 2.5f), (128 + 0x20) / 2, (128 + 0x30) / 2, (128 + 0x40) / 2, 2))
      << "alpha";
  // The mask: "inside" shows only within the circle, "outside" only beyond it.
  EXPECT_TRUE(is_rgba(at(-1.5f - 0.6f, -2.5f), 128, 0, 128, 1)) << "inside, within the mask";
  EXPECT_TRUE(is_rgba(at(-1.5f + 1.7f, -2.5f), 0x20, 0x30, 0x40, 0)) << "inside, beyond the mask";
  EXPECT_TRUE(is_rgba(at(-1.5f, -2.5f + 0.3f), 128, 0, 128, 1)) << "outside, within the mask";
  EXPECT_TRUE(is_rgba(at(-1.5f, -2.5f - 1.55f), 0, 128, 128, 1)) << "outside, beyond the mask";
  // The point light: full colour at its centre, the global light alone beyond its radius.
  EXPECT_TRUE(is_rgba(at(5.0f, 2.0f), 255, 255, 255, 0)) << "point light centre";
  EXPECT_TRUE(is_rgba(at(6.45f, 0.55f), 128, 128, 128, 1)) << "beyond the point light";
  const Rgba mid = at(6.4f, 2.0f);  // 1.4 from the light: 0.5 + 1 - smoothstep(0.7) ~ 0.72
  EXPECT_GT(mid.r, 165) << "the glow 1.4 from the light";
  EXPECT_LT(mid.r, 200) << "the glow 1.4 from the light";
  // The mirrored picture: its right half (blue) shows on the left.
  EXPECT_TRUE(is_rgba(at(1.5f, -2.5f), 20, 40, 115, 2)) << "mirrored picture, left side";
  EXPECT_TRUE(is_rgba(at(2.5f, -2.5f), 115, 40, 20, 2)) << "mirrored picture, right side";
  // The missing picture draws its placeholder: a white rectangle at half light.
  EXPECT_TRUE(is_rgba(at(6.5f - 1.1f, -4.0f + 0.4f), 128, 128, 128, 1)) << "placeholder";
  // An inactive object draws nothing (it would cover everything in white).
  EXPECT_TRUE(is_rgba(at(0.0f, 0.0f), 0x20, 0x30, 0x40, 0));
}

TEST_F(RenderGolden, TheSamePictureEveryTime) {
  hw::SoftwareTarget again(kWidth, kHeight);
  hw::render_frame(scene.engine, hw::main_camera(scene.engine), again, false);
  EXPECT_EQ(again.picture().rgba, picture.rgba);
}

TEST_F(RenderGolden, LightsAndMasksFollowTheirObjects) {
  // Switching the mask off shows the whole "inside" bar nowhere and the "outside" bar whole.
  scene.engine.find("Window")->set_active(false);
  scene.engine.find("Global Light 2D")->get_component<hw::Light2D>()->intensity = 1.0f;
  SetUp();
  EXPECT_TRUE(is_rgba(at(-1.5f - 0.6f, -2.5f), 0x20, 0x30, 0x40, 0)) << "inside without masks";
  EXPECT_TRUE(is_rgba(at(-1.5f, -2.5f), 0, 255, 255, 0)) << "outside without masks";
  EXPECT_TRUE(is_rgba(at(-6.7f, 2.5f), 255, 0, 0, 0)) << "global light at 1";
}

}  // namespace
