// Navigation: building the mesh of a typical room (it happens on the first frame after a
// scene load, inside the 30 ms scene-load budget, and again whenever a door obstacle
// switches), a path query across a large room full of pillars, and a complete walk across
// that room by an agent, frame by frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/navigation.h"

namespace {

using hw::Vec2;
using hw::Vec3;
using Poly = std::vector<Vec2>;

Poly rect(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A screen-sized room (19.2 x 10.8 at the game's camera): a floor, a raised alcove and a
// doorway, three pieces of furniture and a door.
hw::NavBuildInput typical_room(float cell_size) {
  hw::NavBuildInput in;
  in.areas = {rect(-9.6f, -5.4f, 9.6f, -1.0f),
              {{-9.6f, -1.0f}, {-2.0f, -1.0f}, {-3.0f, 2.0f}, {-9.6f, 2.0f}},
              rect(4.0f, -1.0f, 9.6f, 3.5f),
              rect(-1.0f, -1.0f, 1.0f, 1.0f)};
  in.obstacles = {rect(-7.0f, -3.0f, -5.5f, -2.2f),
                  {{2.0f, -4.0f}, {3.0f, -4.5f}, {3.5f, -3.5f}},
                  rect(6.0f, 1.0f, 7.5f, 2.0f),
                  rect(4.0f, -0.9f, 4.3f, 1.2f)};
  in.agent_radius = 0.3f;
  in.cell_size = cell_size;
  return in;
}

// 100 x 40 with a 10 x 4 grid of pillars.
hw::NavBuildInput large_room() {
  hw::NavBuildInput in;
  in.areas = {rect(-50.0f, -20.0f, 50.0f, 20.0f)};
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 4; ++j) {
      const float x = -45.0f + 10.0f * static_cast<float>(i) + (j % 2 ? 5.0f : 0.0f);
      const float y = -15.0f + 10.0f * static_cast<float>(j);
      in.obstacles.push_back(rect(x - 1.5f, y - 1.5f, x + 1.5f, y + 1.5f));
    }
  in.agent_radius = 0.3f;
  in.cell_size = 0.05f;
  return in;
}

void BM_NavMeshBuildTypicalRoom(benchmark::State& state) {
  const hw::NavBuildInput in = typical_room(static_cast<float>(state.range(0)) / 1000.0f);
  int polygons = 0;
  for (auto _ : state) {
    hw::NavMesh mesh(in);
    polygons = mesh.polygon_count();
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuildTypicalRoom)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_NavPathQueryLargeRoom(benchmark::State& state) {
  const hw::NavMesh mesh(large_room());
  size_t corners = 0;
  for (auto _ : state) {
    const auto path = mesh.find_path({-49.0f, -19.0f}, {49.0f, 19.0f});
    corners = path ? path->corners.size() : 0;
    benchmark::DoNotOptimize(corners);
  }
  state.counters["corners"] = static_cast<double>(corners);
  state.counters["polygons"] = mesh.polygon_count();
}
BENCHMARK(BM_NavPathQueryLargeRoom)->Unit(benchmark::kMicrosecond);

void BM_NavWalkAcrossLargeRoom(benchmark::State& state) {
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Scene& scene = engine.new_empty_scene(0);
  hw::GameObject& player = scene.create("Player");
  hw::NavAgent& agent = player.add<hw::NavAgent>();
  const hw::NavBuildInput in = large_room();
  // The pillars are obstacle objects, each checked for motion whenever the mesh is used.
  for (const Poly& p : in.obstacles) {
    hw::GameObject& pillar = scene.create("Pillar");
    pillar.transform().set_position({(p[0].x + p[2].x) * 0.5f, (p[0].y + p[2].y) * 0.5f, 0.0f});
    pillar.add<hw::NavObstacle>().set_box({p[2].x - p[0].x, p[2].y - p[0].y});
  }
  hw::Navigation::of(engine).set_areas(scene, {in.areas, in.agent_radius, in.cell_size, "bench"});
  engine.begin_scene();
  hw::Navigation::of(engine).mesh();  // built before timing starts
  const Vec3 from{-49.0f, -19.0f, 0.0f}, to{49.0f, 19.0f, 0.0f};
  int frames = 0;
  for (auto _ : state) {
    player.transform().set_position(from);
    agent.reset_path();
    frames = 0;
    // The controller re-sends the destination every frame while walking.
    do {
      agent.set_destination(to);
      engine.run_frame(1.0f / 60.0f);
      ++frames;
    } while (agent.has_path() && frames < 100000);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_NavWalkAcrossLargeRoom)->Unit(benchmark::kMillisecond);

}  // namespace
