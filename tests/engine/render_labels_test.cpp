// Labels: developer text drawn on placeholders only while the overlay is shown; text of
// the world (world_text) drawn always, over a picture too, in its face and colour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

using hw::render_test::pixel;

// A 200 x 100 px camera at 50 px per unit over a blue background; lights off.
struct LabelScene {
  hw::Engine engine;
  hw::Camera* camera = nullptr;
  LabelScene() {
    engine.log().set_echo(false);
    engine.service<hw::Pictures>().set_built_folder(HW_TEST_ART_DIR);
    hw::Scene& scene = engine.new_empty_scene(0);
    hw::GameObject& cam = scene.create("Camera");
    cam.transform().set_position({0, 0, -10});
    camera = &cam.add<hw::Camera>();
    camera->pixel_width = 200;
    camera->pixel_height = 100;
    camera->orthographic_size = 1.0f;
    camera->background = {0, 0, 1, 1};
  }
  hw::Sprite& add(const std::string& name, float x) {
    hw::GameObject& o = engine.scene()->create(name);
    o.transform().set_position({x, 0, 0});
    hw::Sprite& s = o.add<hw::Sprite>();
    s.shape = hw::PlaceholderShape::Rect;
    s.size = {0.9f, 0.9f};
    s.label = "8";
    return s;
  }
};

// How many pixels of the frame's columns [x0, x1) the test takes.
template <class Test>
int count(const hw::Texture& t, int x0, int x1, Test test) {
  int n = 0;
  for (int y = 0; y < t.height; ++y)
    for (int x = x0; x < x1; ++x)
      if (test(pixel(t, x, y))) ++n;
  return n;
}

TEST(RenderLabels, DeveloperLabelsOnlyWithTheOverlayWorldTextAlways) {
  LabelScene scene;
  // Left: a white placeholder with a developer label (black ink when drawn). Middle: a
  // dark placeholder whose "8" is world text in red. Right: a picture with a white "8".
  scene.add("Crate", -1.4f).color = {1, 1, 1, 1};
  hw::Sprite& code = scene.add("Code", 0.0f);
  code.color = {0.1f, 0.1f, 0.1f, 1};
  code.world_text = {true, hw::TextFont::MonoBold, {1, 0, 0, 1}};
  hw::Sprite& sign = scene.add("Sign", 1.4f);
  sign.picture = "Fixture_edge";  // an ember square in a transparent unit
  sign.world_text = {true, hw::TextFont::SerifBold, {1, 1, 1, 1}};
  scene.engine.begin_scene();

  // Columns: Crate 8..52 (white), Code 78..122 (dark grey), Sign's picture 125..175.
  const auto ink = [](auto c) { return c.r < 80 && c.b < 80; };  // neither white nor blue
  const auto red = [](auto c) { return c.r > 150 && c.g < 60; };
  const auto white = [](auto c) { return c.b > 200 && c.r > 200; };  // not ember, not blue
  for (bool overlay : {false, true}) {
    scene.engine.service<hw::LabelOverlay>().set_shown(overlay);
    const hw::TexturePtr shot = hw::capture(scene.engine, *scene.camera);
    SCOPED_TRACE(overlay ? "overlay shown" : "overlay hidden");
    if (overlay)
      EXPECT_GT(count(*shot, 8, 52, ink), 15) << "the developer label, in black";
    else
      EXPECT_EQ(count(*shot, 8, 52, ink), 0) << "no developer label";
    EXPECT_GT(count(*shot, 78, 122, red), 15) << "the code's world text, in red";
    EXPECT_GT(count(*shot, 125, 175, white), 15) << "world text over a picture, in white";
  }
}

TEST(RenderLabels, WorldTextShowsOverAClearFillAndFadesWithTheTint) {
  LabelScene scene;
  // A red code on a fully clear fill (glass); beside it a white placeholder's label.
  hw::Sprite& glass = scene.add("Glass", 0.0f);
  glass.color = {1, 1, 1, 0};
  glass.world_text = {true, hw::TextFont::MonoBold, {1, 0, 0, 1}};
  hw::Sprite& crate = scene.add("Crate", -1.4f);
  crate.color = {1, 1, 1, 0};
  scene.engine.service<hw::LabelOverlay>().set_shown(true);
  scene.engine.begin_scene();
  const auto red = [](auto c) { return c.r > 150 && c.g < 60; };
  const auto not_blue = [](auto c) { return c.r > 40 || c.g > 40; };
  hw::TexturePtr shot = hw::capture(scene.engine, *scene.camera);
  EXPECT_GT(count(*shot, 78, 122, red), 15) << "the code over the clear fill";
  EXPECT_EQ(count(*shot, 0, 60, not_blue), 0) << "a clear placeholder and its developer label";
  glass.material_color.a = 0.0f;  // faded out as a whole
  shot = hw::capture(scene.engine, *scene.camera);
  EXPECT_EQ(count(*shot, 78, 122, red), 0) << "the text fades with the sprite's tint";
}

TEST(RenderLabels, NewEnginesStartWithTheDefaultAndALookSwapCarriesTheStyle) {
  EXPECT_FALSE(hw::Engine().service<hw::LabelOverlay>().shown());
  hw::LabelOverlay::default_shown() = true;  // as --labels does
  EXPECT_TRUE(hw::Engine().service<hw::LabelOverlay>().shown());
  hw::LabelOverlay::default_shown() = false;

  hw::Sprite digit, display;
  digit.label = "7";
  digit.world_text = {true, hw::TextFont::Mono, {0, 1, 0, 1}};
  display.take_look(digit);
  EXPECT_TRUE(display.world_text.on);
  EXPECT_EQ(display.world_text.font, hw::TextFont::Mono);
  EXPECT_EQ(display.label, "7");
}

TEST(RenderLabels, SceneFilesMarkWorldTextWithItsFaceAndColour) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hw_world_text_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  auto load = [&](const std::string& style) {
    std::ofstream(dir / "scenes" / "00_code.json")
        << R"({"build_index": 0, "objects": [{"name": "Code", "sprite": {"shape": "rect",
             "label": "417", "world_text": )"
        << style << "}}]}";
    hw::Engine engine;
    engine.log().set_echo(false);
    hw::ContentSource source(dir.string());
    engine.set_source(&source);
    engine.load_scene_now(0);
    return engine.find("Code")->get_component<hw::Sprite>()->world_text;
  };
  const hw::WorldText code = load(R"({"font": "mono-bold", "color": "#ff0000"})");
  EXPECT_TRUE(code.on);
  EXPECT_EQ(code.font, hw::TextFont::MonoBold);
  EXPECT_FLOAT_EQ(code.color.r, 1.0f);
  EXPECT_FLOAT_EQ(code.color.g, 0.0f);
  const hw::WorldText plain = load("{}");
  EXPECT_TRUE(plain.on);
  EXPECT_EQ(plain.font, hw::TextFont::Sans);
  EXPECT_EQ(plain.color.a, 0.0f) << "black or white against the fill";
  try {
    load(R"({"font": "comic"})");
    ADD_FAILURE() << "an unknown face loads";
  } catch (const hw::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("world_text.font"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

}  // namespace
