// Rendering budgets: a windowed frame of 300 sprites at 1280x720 (under 4 ms of CPU), and
// a capture of a 1280x720 camera with its PNG encoding (under 40 ms).
//
// The windowed frame uses the SDL renderer of a real window when there is a display, else
// SDL's dummy video driver, whose software renderer makes the window draw with the
// engine's own rasterizer (then all the drawing counts as CPU time). BM_BuildFrame is the
// engine's part of any frame: sorting, masks, lights and the draw list.
//
// The scene: a backdrop, 300 sprites of flat-shaded pictures and placeholder shapes of
// 40..200 pixels (2.2 million pixels drawn a frame, the screen 2.4 times over), a global
// and two point lights and a mask.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/app/windowed.h"
#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"

namespace {

// A picture like flat-shaded cartoon art: an oval of one colour, shaded in bands from top to
// bottom, with a dark outline and transparent corners.
hw::TexturePtr make_picture(int w, int h, uint32_t seed) {
  auto t = std::make_shared<hw::Texture>();
  t->width = w;
  t->height = h;
  t->rgba.resize(static_cast<size_t>(w) * h * 4);
  const int base[3] = {static_cast<int>(90 + seed * 37 % 160),
                       static_cast<int>(60 + seed * 71 % 180),
                       static_cast<int>(40 + seed * 53 % 200)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = t->rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
      const double dx = (2.0 * x + 1 - w) / w, dy = (2.0 * y + 1 - h) / h;
      const double r2 = dx * dx + dy * dy;
      const double shade = 0.6 + 0.4 * static_cast<double>(8 - (8 * y) / h) / 8.0;
      for (int k = 0; k < 3; ++k)
        p[k] = static_cast<uint8_t>(r2 > 0.85 ? base[k] / 4 : base[k] * shade);
      p[3] = r2 < 1.0 ? 255 : 0;
    }
  return t;
}

struct BenchScene {
  hw::Engine engine;
  hw::Camera* camera = nullptr;

  explicit BenchScene(int camera_width = 0, int camera_height = 0) {
    engine.log().set_echo(false);
    hw::Scene& s = engine.new_empty_scene(0);
    hw::GameObject& cam = s.create("Main Camera");
    cam.transform().set_position({0, 0, -10});
    camera = &cam.add<hw::Camera>();
    camera->pixel_width = camera_width;
    camera->pixel_height = camera_height;
    hw::GameObject& global = s.create("Global Light 2D");
    hw::Light2D& g = global.add<hw::Light2D>();
    g.type = hw::LightType::Global;
    g.intensity = 0.6f;
    for (int i = 0; i < 2; ++i) {
      hw::GameObject& o = s.create("Point Light 2D");
      o.transform().set_position({-3.0f + 6.0f * i, 1.0f, 0});
      hw::Light2D& l = o.add<hw::Light2D>();
      l.intensity = 1.5f;
      l.outer_radius = 3.0f;
    }
    hw::GameObject& mask = s.create("Mask");
    mask.transform().set_position({0, -2, 0});
    hw::SpriteMask& m = mask.add<hw::SpriteMask>();
    m.shape = hw::MaskShape::Circle;
    m.radius = 2.0f;

    hw::GameObject& back = s.create("fon");
    back.transform().set_position({0, 0, 5});
    back.transform().set_local_scale({1280.0f / 256.0f * 1.0f, 720.0f / 144.0f, 1});
    hw::Sprite& bs = back.add<hw::Sprite>();
    auto backdrop = std::make_shared<hw::Texture>(*make_picture(256, 144, 9));
    for (size_t i = 3; i < backdrop->rgba.size(); i += 4) backdrop->rgba[i] = 255;
    bs.texture = backdrop;
    bs.order = -100;

    hw::TexturePtr pictures[6];
    for (int i = 0; i < 6; ++i) pictures[i] = make_picture(40 + 32 * i, 40 + 24 * i, i);
    for (int i = 0; i < 300; ++i) {
      hw::GameObject& o = s.create("Sprite");
      const float x = -8.5f + 17.0f * static_cast<float>((i * 37) % 100) / 100.0f;
      const float y = -4.5f + 9.0f * static_cast<float>((i * 61) % 100) / 100.0f;
      o.transform().set_position({x, y, static_cast<float>(i % 7)});
      o.transform().set_local_rotation(static_cast<float>((i * 13) % 40) - 20.0f);
      const float sx = (i % 5 == 0) ? -1.0f : 1.0f;
      o.transform().set_local_scale({sx, 1.0f, 1.0f});
      hw::Sprite& sp = o.add<hw::Sprite>();
      sp.order = i % 11;
      if (i % 4 == 3) {
        sp.shape = (i % 8 == 3) ? hw::PlaceholderShape::Ellipse : hw::PlaceholderShape::Rect;
        sp.size = {0.6f + 0.1f * static_cast<float>(i % 9),
                   0.5f + 0.1f * static_cast<float>(i % 7)};
        sp.color = {0.8f, 0.4f, 0.2f, i % 3 == 0 ? 0.6f : 1.0f};
      } else {
        sp.texture = pictures[i % 6];
        sp.color = {1, 1, 1, i % 10 == 0 ? 0.5f : 1.0f};
      }
      if (i % 25 == 0) sp.mask = hw::MaskInteraction::VisibleInside;
    }
    engine.begin_scene();
  }
};

void BM_BuildFrame(benchmark::State& state) {
  BenchScene scene;
  hw::DrawList list;
  for (auto _ : state) {
    hw::build_frame(scene.engine, scene.camera, 1280, 720, true, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  // Pixels covered by triangles (overdraw included), from the triangles' areas.
  double area = 0.0;
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const auto& a = v[static_cast<size_t>(idx[i])];
    const auto& b = v[static_cast<size_t>(idx[i + 1])];
    const auto& c = v[static_cast<size_t>(idx[i + 2])];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  state.counters["pixels"] = area;
  state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

void BM_WindowedFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  BenchScene scene;
  std::string error;
  auto window = hw::GameWindow::open(scene.engine, 1280, 720, false, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    window->pump();
    window->draw(true);
  }
  state.SetLabel(window->renderer_name());
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond);

void BM_Capture(benchmark::State& state) {
  BenchScene scene(1280, 720);
  for (auto _ : state) benchmark::DoNotOptimize(hw::capture(scene.engine, *scene.camera));
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

void BM_PngEncode(benchmark::State& state) {
  BenchScene scene(1280, 720);
  const hw::TexturePtr t = hw::capture(scene.engine, *scene.camera);
  size_t bytes = 0;
  for (auto _ : state) bytes = hw::encode_png(*t).size();
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngEncode)->Unit(benchmark::kMillisecond);

void BM_CaptureAndPng(benchmark::State& state) {
  BenchScene scene(1280, 720);
  size_t bytes = 0;
  for (auto _ : state) {
    const hw::TexturePtr t = hw::capture(scene.engine, *scene.camera);
    bytes = hw::encode_png(*t).size();
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CaptureAndPng)->Unit(benchmark::kMillisecond);

}  // namespace
