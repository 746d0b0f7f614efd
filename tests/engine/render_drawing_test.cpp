// The software rasterizer's rules, pictures that cannot be read, the capture camera, and
// the scene keys of lights and masks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/io/png.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/content_error.h"
#include "harness/scenario.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

using hw::render_test::pixel;

// ---- the rasterizer ----

// Triangles that share edges cover every pixel once: a half-transparent fan over black
// gives one even value, with no seam darker (drawn twice) or missing (drawn never).
TEST(RenderRaster, SharedEdgesCoverEachPixelOnce) {
  hw::SoftwareTarget target(64, 64);
  hw::DrawList list;
  // Opaque black underneath makes coverage readable: white at alpha 128 leaves 128 after one draw,
  // about 192 after two, and 0 where no triangle reached.
  list.fill({0, 0, 64, 64}, {0, 0, 0, 1});
  // begin gives the index of the run's first vertex, here the fan's centre. The rim vertices
  // follow it, so rim vertex i is first + 1 + i.
  const int first = list.begin(nullptr, {0, 0, 64, 64});
  const float cx = 31.3f, cy = 30.7f;
  list.vertex({cx, cy, 255, 255, 255, 128});
  const int n = 37;  // an odd count gives edges at every slope
  // The loop includes n, so 38 rim vertices are added and the last lies on the first again, at a
  // full turn. Triangle 37 needs it as its first + 38 corner to close the fan.
  for (int i = 0; i <= n; ++i) {
    const float a = 2.0f * hw::kPi * static_cast<float>(i) / n;
    list.vertex({cx + 28.0f * std::cos(a), cy + 28.0f * std::sin(a), 255, 255, 255, 128});
  }
  for (int i = 1; i <= n; ++i) list.triangle(first, first + i, first + i + 1);
  target.draw(list);
  int inside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Coverage is judged at pixel centres, hence the half pixel added to x and y.
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // The rim's chords come no nearer to the centre than 28 * cos(pi / 37), about 27.9, so pixel
      // centres within 26 lie well inside the fan.
      if (dx * dx + dy * dy > 26.0f * 26.0f) continue;  // clear of the outline
      ++inside;
      ASSERT_EQ(pixel(target.picture(), x, y).r, 128) << "at " << x << "," << y;
    }
  // A circle of radius 26 holds about 2124 pixel centres. The count shows that the loop above did
  // test the fan's inside.
  EXPECT_GT(inside, 2000);
}

TEST(RenderRaster, SamplesNearestOrBilinearAndClips) {
  auto texture = std::make_shared<hw::Texture>();
  texture->width = 2;
  texture->height = 1;
  // One black and one white texel, both opaque. Stretched over 8 pixels, each texel is 4 pixels
  // wide.
  texture->rgba = {0, 0, 0, 255, 255, 255, 255, 255};
  for (bool smooth : {false, true}) {
    texture->smooth = smooth;
    hw::SoftwareTarget target(8, 2);
    hw::DrawList list;
    // The clip keeps the right half of the quad out.
    const int first = list.begin(texture, {0, 0, 6, 2});
    // A vertex is x, y, then red, green, blue and alpha, then the texture coordinates u and v.
    // White leaves the texels' colours unchanged.
    list.vertex({0, 0, 255, 255, 255, 255, 0, 0});
    list.vertex({8, 0, 255, 255, 255, 255, 1, 0});
    list.vertex({8, 2, 255, 255, 255, 255, 1, 1});
    list.vertex({0, 2, 255, 255, 255, 255, 0, 1});
    list.fan(first, 4);
    target.draw(list);
    std::vector<int> row;
    // With smoothing, pixel x samples at texel position (x + 0.5) / 4 - 0.5. Pixel 2 gives 0.125,
    // a weight of 32/256, and 255 * 32 / 256 is cut to 31. Pixels 0 and 1 fall before the first
    // texel's centre and stay black.
    for (int x = 0; x < 8; ++x) row.push_back(pixel(target.picture(), x, 0).r);
    if (smooth)
      EXPECT_EQ(row, (std::vector<int>{0, 0, 31, 95, 159, 223, 0, 0}));  // weights in 1/256
    else
      EXPECT_EQ(row, (std::vector<int>{0, 0, 0, 0, 255, 255, 0, 0}));
    // Red 0 could also mean the black texel was drawn, so alpha is checked: 0 means that nothing
    // reached the pixel.
    EXPECT_EQ(pixel(target.picture(), 7, 1).a, 0) << "clipped away";
  }
}

// ---- pictures ----

TEST(RenderPictures, AMissingOrBrokenPictureIsReportedOnceAndDrawsItsPlaceholder) {
  // The fixture scene already asks for the missing nothing_here.png; the object added here brings
  // the unreadable broken.png.
  hw::render_test::FixtureScene scene;
  hw::GameObject& o = scene.engine.scene()->create("Cracked");
  hw::Sprite& s = o.add<hw::Sprite>();
  s.picture = "broken";
  s.size = {2, 2};
  o.transform().set_position({0, 0, 0});
  // Several frames ask for the same pictures again, so a report made per frame would be counted
  // three times below.
  for (int i = 0; i < 3; ++i) (void)hw::render_screen(scene.engine);
  int missing = 0, broken = 0;
  for (const std::string& line : scene.engine.log().lines()) {
    if (line.find("nothing_here.png: ") != std::string::npos) ++missing;
    if (line.find("broken.png: not a readable PNG") != std::string::npos) ++broken;
  }
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(broken, 1);
  // The placeholder: a white rectangle of the sprite's size at the global light's 0.5,
  // labelled with the picture's name in black across its middle.
  const hw::Texture shot = hw::render_screen(scene.engine);
  // The sprite is 2 x 2 units around the origin, so (0.8, 0.8) is inside its corner and away from
  // the label across the middle.
  const hw::Vec2 corner = scene.engine.world_to_screen({0.8f, 0.8f, 0.0f});
  const auto c = pixel(shot, static_cast<int>(corner.x), static_cast<int>(corner.y));
  EXPECT_EQ(c.r, 128);
  EXPECT_EQ(c.g, 128);
}

// ---- the capture camera ----

hw::TexturePtr g_captured;
// Starts at a value the test never sets, so reading 0 afterwards proves that the start handler
// ran.
float g_time_scale_at_capture = -1.0f;

// Hands its results to the test through the two globals above. It has to sit on an object with a
// camera, because the component pointer is dereferenced unchecked.
class CaptureOnStart : public hw::Script {
 public:
  void on_start() override {
    g_time_scale_at_capture = engine().time_scale();
    g_captured = hw::capture(engine(), *game_object().get_component<hw::Camera>());
  }
};
HW_SCRIPT(CaptureOnStart, )

TEST(RenderCapture, ACaptureCameraRendersItsOwnSizeInAStartHandlerAtTimeScaleZero) {
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_time_scale(0.0f);
  hw::Scene& scene = engine.new_empty_scene(0);
  hw::GameObject& cam = scene.create("Capture Camera");
  cam.transform().set_position({1, 0, -10});
  hw::Camera& c = cam.add<hw::Camera>();
  c.pixel_width = 64;
  c.pixel_height = 32;
  // Half the visible height in world units: 2 units over 32 pixels gives 16 pixels per unit, and
  // 64 pixels show 4 units.
  c.orthographic_size = 1.0f;
  c.background = {0, 0, 1, 1};
  hw::GameObject& box = scene.create("Box");
  box.add<hw::Sprite>().color = {1, 0, 0, 1};
  hw::add_script<CaptureOnStart>(cam);
  // Runs the start handler, and with it the capture, so the camera, the box and the time scale
  // must all be set up before this call.
  engine.begin_scene();
  ASSERT_TRUE(g_captured);
  EXPECT_EQ(g_time_scale_at_capture, 0.0f);
  EXPECT_EQ(g_captured->width, 64);
  EXPECT_EQ(g_captured->height, 32);
  // 16 px per unit; the unit box at x 0 sits left of the camera at x 1.
  EXPECT_EQ(pixel(*g_captured, 16, 16).r, 255);
  // Pixel 40 is 8 right of the middle, at world x 1.5, past the box's edge at 0.5, so the blue
  // background shows. Pixel 16 is at world x 0, the box's centre.
  EXPECT_EQ(pixel(*g_captured, 40, 16).b, 255);
  // A texture made from pixels draws like a picture: 64x32 px at 100 px a unit, scaled
  // here to fill the camera's 4x2 units.
  hw::GameObject& shown = scene.create("Shown");
  shown.transform().set_position({1, 0, 0});
  // 64 pixels at 100 per unit are 0.64 units wide; times 100 / 16 that makes 4, the camera's full
  // width.
  shown.transform().set_local_scale({100.0f / 16.0f, 100.0f / 16.0f, 1});
  hw::Sprite& s = shown.add<hw::Sprite>();
  s.texture = g_captured;
  // Puts the captured picture over the red box, which would otherwise compete with it for the same
  // pixels.
  s.order = 10;
  const hw::TexturePtr again = hw::capture(engine, c);
  // A picture drawn one pixel to one pixel should give itself back, so the second capture is
  // compared with the first, leaving a small share for differing pixels.
  const auto d = hw::render_test::compare(*again, *g_captured, 8);
  EXPECT_LT(d.far_share, 0.05);
  // The global outlives the test, so its hold on the texture is dropped here.
  g_captured.reset();
}

// ---- screenshots and the screen's mode ----

TEST(RenderScreenshot, TheScenarioCommandWritesWhatThePlayerSees) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folders.
  const std::filesystem::path out =
      std::filesystem::path(::testing::TempDir()) / ("hw_shots_" + std::to_string(::getpid()));
  hw::ScenarioOptions options;
  const std::string content = hw::render_test::content_dir();
  options.make_source = [content] {
    return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(content));
  };
  options.output_dir = out.string();
  // The hook is given an engine made by the scenario run, so the picture folder has to be set on
  // it before the screenshot is drawn.
  options.screenshot = [content](hw::Engine& engine, const std::string& path) {
    engine.service<hw::Pictures>().set_folder(content + "/art");
    hw::save_screenshot(engine, path);
  };
  std::ostringstream log;
  ASSERT_EQ(hw::run_scenarios({std::string(HW_TEST_DIR) + "/fixtures/render/screenshot.scn"},
                              options, log),
            0)
      << log.str();
  // The file is read back from disk, which checks the path, the encoding and the size together.
  const hw::Pixels shot = hw::read_png_file((out / "shots" / "render.png").string());
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
  // A corner pixel clear of the scene's objects. Its red and blue differ, so swapped channels
  // would fail.
  const auto c = pixel(shot, 5, 5);
  EXPECT_EQ(c.r, 0x20);  // the camera's background
  EXPECT_EQ(c.b, 0x40);
  std::filesystem::remove_all(out);
}

TEST(RenderDisplay, WithoutAWindowTheScreenTakesTheResolutionAskedFor) {
  hw::Engine engine;
  engine.log().set_echo(false);
  auto& display = engine.service<hw::Display>();
  display.set_resolution(1024, 768, true);
  EXPECT_EQ(engine.screen().width, 1024);
  EXPECT_EQ(engine.screen().height, 768);
  EXPECT_TRUE(engine.screen().fullscreen);
  // Toggling changes the mode and leaves the size as it was.
  display.toggle_fullscreen();
  EXPECT_FALSE(engine.screen().fullscreen);
  EXPECT_EQ(engine.screen().width, 1024);
  // One zero, one negative and one too large side; a refused call must leave the earlier 1024 in
  // place.
  for (auto [w, h] : {std::pair{0, 600}, std::pair{800, -1}, std::pair{20000, 600}}) {
    display.set_resolution(w, h, false);
    EXPECT_EQ(engine.screen().width, 1024) << w << "x" << h << " is refused";
  }
  EXPECT_TRUE(engine.log().has("a size outside 1..16384 pixels; ignored"));
}

// ---- scene keys ----

TEST(RenderSceneKeys, LightsAndMasksLoadAndReportBadValues) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("hw_render_keys_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  // Writes a scene holding the given object and loads it, returning the error's text or an empty
  // string on success. Each call overwrites the same file, and the temporary stream closes it at
  // the end of its statement, before the load reads it.
  auto load = [&](const std::string& object, hw::Engine& engine) -> std::string {
    std::ofstream(dir / "scenes" / "00_keys.json")
        << R"({"build_index": 0, "objects": [)" << object << "]}";
    // The source lives on this function's stack while the engine outlives the call, so both ways
    // out reset the engine's pointer to it.
    hw::ContentSource source(dir.string(), std::string(HW_SOURCE_DIR) + "/content/schema");
    engine.set_source(&source);
    try {
      engine.load_scene_now(0);
    } catch (const hw::ContentError& e) {
      engine.set_source(nullptr);
      return e.what();
    }
    engine.set_source(nullptr);
    return "";
  };
  {
    hw::Engine engine;
    ASSERT_EQ(load(R"({"name": "L", "light": {"type": "point", "intensity": 4, "outer_radius": 5,
                        "color": "#ff8000"},
                       "sprite": {"shape": "ellipse"},
                       "sprite_mask": {"range": [-3, 7]}})",
                   engine),
              "");
    const auto* l = engine.find("L")->get_component<hw::Light2D>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->type, hw::LightType::Point);
    EXPECT_FLOAT_EQ(l->intensity, 4.0f);
    EXPECT_FLOAT_EQ(l->outer_radius, 5.0f);
    // The colour's 80 is hexadecimal, 128 of 255.
    EXPECT_FLOAT_EQ(l->color.g, 128.0f / 255.0f);
    const auto* m = engine.find("L")->get_component<hw::SpriteMask>();
    ASSERT_NE(m, nullptr);
    // The scene gives no mask shape, so the mask takes that of the sprite beside it, here an
    // ellipse in a single piece.
    EXPECT_EQ(m->shape, hw::MaskShape::Sprite);
    // The range's upper end is included: 7 is masked, 8 is not.
    EXPECT_TRUE(m->affects(7));
    EXPECT_FALSE(m->affects(8));
    EXPECT_EQ(m->world_pieces().size(), 1u);
  }
  struct Case {
    const char* object;
    const char* message_end;
  };
  // Every message must name the full key path, down to the offending field, so that an author can
  // find the value in the scene file.
  for (Case c : {
           Case{R"({"name": "A", "light": {"type": "spot"}})",
                "objects[0].light.type: expected one of"},
           Case{R"({"name": "A", "light": {"type": "global", "outer_radius": 2}})",
                "objects[0].light.outer_radius: a global light has no radius"},
           Case{R"({"name": "A", "light": {"inner_radius": 4, "outer_radius": 2}})",
                "objects[0].light.inner_radius: larger than outer_radius"},
           Case{
               R"({"name": "A", "sprite_mask": {}})",
               "objects[0].sprite_mask: the mask takes its object's sprite's shape, and the object "
               "has no sprite"},
           Case{R"({"name": "A", "sprite_mask": {"shape": "box", "radius": 1}})",
                "objects[0].sprite_mask.radius: not used by this mask's shape"},
           Case{R"({"name": "A", "sprite_mask": {"shape": "box", "range": [3, 1]}})",
                "objects[0].sprite_mask.range: back is above front"},
       }) {
    // A new engine per case keeps one failed load from affecting the next.
    hw::Engine engine;
    engine.log().set_echo(false);
    const std::string m = load(c.object, engine);
    EXPECT_NE(m.find(c.message_end), std::string::npos) << c.object << " gave: " << m;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
