// One physics step over a scene-sized set of colliders (the budget is 200 colliders in
// well under 0.1 ms), with a tenth of them moving each step so that pairs begin and end.
// Arguments: the number of colliders and the width of the area they are spread over
// (40: a crowded stress case; 120: a wide scene with its sensors and items).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace {

void BM_PhysicsStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const float width = static_cast<float>(state.range(1));
  hw::Engine engine;
  hw::Scene& scene = engine.new_empty_scene(0);
  const std::vector<hw::Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<hw::GameObject*> movers;
  hw::Random random(7);
  for (int i = 0; i < n; ++i) {
    hw::GameObject& o = scene.create(std::to_string(i));
    o.transform().set_position({random.range(0.0f, width), random.range(0.0f, 20.0f)});
    o.transform().set_local_rotation(random.range(0.0f, 90.0f));
    hw::Collider& c = o.add<hw::Collider>();
    switch (i % 3) {
      case 0: c.size = {1.5f, 0.8f}; break;
      case 1:
        c.shape = hw::ShapeKind::Circle;
        c.radius = 0.7f;
        break;
      default:
        c.shape = hw::ShapeKind::Polygon;
        c.points = ell;
        break;
    }
    if (i % 10 == 0) movers.push_back(&o);
  }
  engine.begin_scene();
  float t = 0.0f;
  for (auto _ : state) {
    t += hw::kFixedStep;
    for (size_t k = 0; k < movers.size(); ++k) {
      const float x = width * (0.5f + 0.45f * std::sin(t + static_cast<float>(k)));
      movers[k]->transform().set_position({x, static_cast<float>(k % 20)});
    }
    hw::physics(engine).step(hw::kFixedStep);
  }
  state.counters["pairs"] = static_cast<double>(hw::physics(engine).pair_count());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({200, 120})
    ->Args({200, 40})
    ->Args({800, 120})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
