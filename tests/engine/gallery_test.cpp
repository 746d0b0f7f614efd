// The contact sheet on a fixture: the scene, its close-up switched on in place and the
// close-up template at the scene's camera, each a captioned tile of one PNG.
#include "engine/app/gallery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/io/png.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

using hw::render_test::pixel;

TEST(Gallery, EverySceneAndCloseUpIsACaptionedTile) {
  const std::string out =
      ::testing::TempDir() + "/hw_gallery_" + std::to_string(::getpid()) + ".png";
  std::ostringstream log;
  ASSERT_EQ(hw::run_gallery(std::string(HW_TEST_DIR) + "/fixtures/gallery/content", out, log), 0)
      << log.str();
  const hw::Pixels sheet = hw::read_png_file(out);
  std::filesystem::remove(out);
  // Three 480 x 270 tiles in one row of five, 8 px apart, a 24 px caption under each.
  EXPECT_EQ(sheet.width, 8 + 5 * (480 + 8));
  EXPECT_EQ(sheet.height, 8 + 270 + 24 + 8);
  struct Expect {
    const char* what;
    int r, g, b;
  };
  const Expect tiles[] = {{"the scene: the red wall", 255, 0, 0},
                          {"Panel_big, switched on where it stands", 0, 255, 0},
                          {"Box_big at the scene's camera, over the wall", 0, 0, 255}};
  for (int i = 0; i < 3; ++i) {
    const int x0 = 8 + i * (480 + 8), y0 = 8;
    const auto c = pixel(sheet, x0 + 240, y0 + 135);
    EXPECT_EQ(c.r, tiles[i].r) << tiles[i].what;
    EXPECT_EQ(c.g, tiles[i].g) << tiles[i].what;
    EXPECT_EQ(c.b, tiles[i].b) << tiles[i].what;
    // The caption: light text on the sheet's dark ground below the picture.
    int lit = 0;
    for (int y = y0 + 270; y < y0 + 270 + 24; ++y)
      for (int x = x0; x < x0 + 200; ++x) lit += pixel(sheet, x, y).r > 150;
    EXPECT_GT(lit, 30) << "caption of " << tiles[i].what;
  }
  // The camera's background at a tile's corner: the scene is seen through its own camera.
  const auto bg = pixel(sheet, 8 + 2, 8 + 2);
  EXPECT_EQ(bg.r, 0x20);
  EXPECT_EQ(bg.b, 0x40);
}

}  // namespace
