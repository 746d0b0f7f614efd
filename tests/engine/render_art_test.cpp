// The pictures the build rasterizes from SVG: found before content/art's own PNGs, drawn at
// the world size of their viewBox (twice the pixels, scaled down), and without dark edges
// where filtering meets their transparent pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

using hw::render_test::pixel;

// An empty scene seen by a 200 x 100 px camera at 50 px per world unit (lights off: the
// pictures' own colours), with the fixture SVGs built and the render fixture's PNGs.
struct ArtScene {
  hw::Engine engine;
  hw::Camera* camera = nullptr;
  explicit ArtScene(hw::Color background) {
    engine.log().set_echo(false);
    hw::Pictures& pictures = engine.service<hw::Pictures>();
    pictures.set_built_folder(HW_TEST_ART_DIR);
    pictures.set_folder(hw::render_test::content_dir() + "/art");
    hw::Scene& scene = engine.new_empty_scene(0);
    hw::GameObject& cam = scene.create("Camera");
    cam.transform().set_position({0, 0, -10});
    camera = &cam.add<hw::Camera>();
    camera->pixel_width = 200;
    camera->pixel_height = 100;
    camera->orthographic_size = 1.0f;
    camera->background = background;
  }
  hw::Sprite& show(const std::string& picture) {
    hw::GameObject& o = engine.scene()->create(picture);
    hw::Sprite& s = o.add<hw::Sprite>();
    s.picture = picture;
    s.size = {0.1f, 0.1f};  // the placeholder's: must not be what is drawn
    return s;
  }
};

bool scene_has(hw::Engine& engine, const std::string& text) {
  for (const std::string& line : engine.log().lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

struct Extent {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// The pixels of the frame that are mostly red (the pictures' ember over black).
Extent red_extent(const hw::Texture& t) {
  Extent e;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (pixel(t, x, y).r >= 128) {
        e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
        e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
      }
  return e;
}

TEST(RenderArt, ABuiltPictureDrawsAtItsViewBoxSizeAndAKeptPngAtItsPixels) {
  ArtScene scene({0, 0, 0, 1});
  hw::Pictures& pictures = scene.engine.service<hw::Pictures>();
  // viewBox 100 x 50: 1.0 x 0.5 world units, rasterized at 200 px per unit.
  const hw::TexturePtr built = pictures.find("Fixture_panel");
  ASSERT_TRUE(built) << "the build rasterizes tests/fixtures/art into " << HW_TEST_ART_DIR;
  EXPECT_EQ(built->width, 200);
  EXPECT_EQ(built->height, 100);
  EXPECT_EQ(built->density, hw::kBuiltPictureDensity);
  const hw::Vec2 size = hw::picture_world_size(*built);
  EXPECT_FLOAT_EQ(size.x, 1.0f);
  EXPECT_FLOAT_EQ(size.y, 0.5f);

  scene.show("Fixture_panel");
  scene.engine.begin_scene();
  const hw::TexturePtr shot = hw::capture(scene.engine, *scene.camera);
  const Extent e = red_extent(*shot);
  EXPECT_NEAR(e.width(), 50, 1);  // 1.0 unit at 50 px per unit
  EXPECT_NEAR(e.height(), 25, 1);
  EXPECT_NEAR(0.5 * (e.x0 + e.x1 + 1), 100, 1) << "centred on the object";
  EXPECT_NEAR(0.5 * (e.y0 + e.y1 + 1), 50, 1);

  // A PNG kept in content/art has no built twin: 100 px per unit, as before.
  const hw::TexturePtr kept = pictures.find("halves");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->density, 1);
  EXPECT_FLOAT_EQ(hw::picture_world_size(*kept).x, static_cast<float>(kept->width) / 100.0f);
}

TEST(RenderArt, FilteredEdgesBlendTowardThePicturesOwnColour) {
  // The ember square's edges, scaled down four times over white: every pixel lies between
  // ember (232, 113, 42) and white, none darker than both, as the transparent pixels'
  // black would make them.
  ArtScene scene({1, 1, 1, 1});
  scene.show("Fixture_edge");
  scene.engine.begin_scene();
  const hw::TexturePtr shot = hw::capture(scene.engine, *scene.camera);
  int edge = 0;
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) {
      const auto c = pixel(*shot, x, y);
      ASSERT_GE(c.r, 230) << "dark fringe at " << x << "," << y;
      ASSERT_GE(c.g, 111) << "dark fringe at " << x << "," << y;
      if (c.b > 60 && c.b < 235) ++edge;
    }
  EXPECT_GT(edge, 20) << "the square's edges are blended";
}

TEST(RenderArt, BleedGivesTransparentNeighboursTheVisibleColourOnly) {
  hw::Texture t;
  t.width = 3;
  t.height = 1;
  t.rgba = {200, 100, 50, 255, 0, 0, 0, 0, 0, 0, 0, 0};
  hw::bleed_edges(t);
  // The neighbour takes the colour at alpha 0; two pixels away nothing changes.
  EXPECT_EQ(t.rgba, (std::vector<uint8_t>{200, 100, 50, 255, 200, 100, 50, 0, 0, 0, 0, 0}));
}

TEST(RenderArt, ThePackedPixelsReadBackAndDamagedFilesAreRefused) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hw_art_pack_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  hw::Texture t;
  t.width = 3;
  t.height = 2;
  for (int i = 0; i < 24; ++i) t.rgba.push_back(static_cast<uint8_t>(i * 10));
  const std::string good = (dir / "Good.hwpx").string();
  hw::write_picture_file(t, good);
  const hw::Texture back = hw::read_picture_file(good);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, t.rgba);

  std::ifstream in(good, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  std::string huge = bytes;
  huge[10] = '\x7f';  // the width's third byte: far beyond 16384
  std::string old = bytes;
  old[4] = 2;
  const Case cases[] = {
      {"Cut", bytes.substr(0, bytes.size() - 1), "does not hold 3x2 pixels"},
      {"Padded", bytes + "x", "does not hold 3x2 pixels"},
      {"Png", "\x89PNG\r\n\x1a\nrest of it", "no HWPX header"},
      {"Huge", huge, "is outside 1..16384 per side"},
      {"Old", old, "of another version (2)"},
  };
  for (const Case& c : cases) {
    const std::string path = (dir / (std::string(c.name) + ".hwpx")).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    try {
      (void)hw::read_picture_file(path);
      ADD_FAILURE() << c.name << ": read";
    } catch (const hw::PngError& e) {
      EXPECT_NE(std::string(e.what()).find(path + ": "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }

  // A built folder with the PNG alone (packing not run) still gives the 2x picture, bled;
  // a damaged packed file is reported and its sprite keeps its placeholder.
  fs::copy_file(fs::path(HW_TEST_ART_DIR) / "Fixture_edge.png", dir / "Edge.png");
  fs::copy_file(dir / "Cut.hwpx", dir / "Broken.hwpx");
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Pictures& pictures = engine.service<hw::Pictures>();
  pictures.set_built_folder(dir.string());
  const hw::TexturePtr edge = pictures.find("Edge");
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->density, hw::kBuiltPictureDensity);
  int bled = 0;  // transparent pixels of the middle row that took the square's colour
  for (int x = 0; x < edge->width; ++x)
    bled += pixel(*edge, x, edge->height / 2).a == 0 && pixel(*edge, x, edge->height / 2).r > 200;
  EXPECT_EQ(bled, 2) << "one each side of the square";
  EXPECT_FALSE(pictures.find("Broken"));
  EXPECT_TRUE(scene_has(engine, "Broken.hwpx: the picture file does not hold"));
  fs::remove_all(dir);
}

// Pictures are held while they are drawn: one not drawn for the keeping time is let go
// (and read again when drawn), one drawn now or held elsewhere stays, a missing one stays
// known as missing.
TEST(RenderArt, APictureNotDrawnForAWhileIsLetGoAndReadAgainWhenDrawn) {
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Pictures& pictures = engine.service<hw::Pictures>();
  pictures.set_built_folder(HW_TEST_ART_DIR);
  uint64_t& frame = engine.time().frame;
  frame = 1;
  const hw::Texture* first_panel = pictures.find("Fixture_panel").get();
  hw::TexturePtr edge = pictures.find("Fixture_edge");  // held by a capture, say
  ASSERT_TRUE(first_panel && edge);
  EXPECT_FALSE(pictures.find("Fixture_missing"));
  EXPECT_EQ(pictures.held(), 2u);

  frame += hw::Pictures::kKeepFrames / 2;
  (void)pictures.find("Fixture_missing");
  EXPECT_EQ(pictures.held(), 2u) << "drawn a moment ago: kept";

  frame += hw::Pictures::kKeepFrames + 1;
  (void)pictures.find("Fixture_missing");
  EXPECT_EQ(pictures.held(), 1u) << "the panel is let go, the held edge stays";
  const hw::TexturePtr panel = pictures.find("Fixture_panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->density, hw::kBuiltPictureDensity);
  EXPECT_EQ(pictures.find("Fixture_edge"), edge);
  const auto& lines = engine.log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("Fixture_missing") != std::string::npos;
                          }),
            1)
      << "reported once";
  (void)first_panel;
}

}  // namespace
