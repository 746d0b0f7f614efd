// The player's walking on level 1's largest room (scene 3: the floor, and the passage in its
// back wall): one path query from the left door to the back passage, and a complete walk
// from the left door to the far right corner, frame by frame through the whole engine
// (controller, path agent, animation, footprints, the room's scripts).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/level1_room.h"
#include "engine/core/engine.h"
#include "engine/nav/navigation.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargestRoom = 3;
constexpr float kFrame = 1.0f / 60.0f;

struct Room : Level1Room {
  Room() : Level1Room(kLargestRoom) {}
};

void BM_PathQueryLargestRoom(benchmark::State& state) {
  Room room;
  const hw::NavMesh* mesh = hw::Navigation::of(room.engine).mesh();
  if (!mesh) {
    state.SkipWithError("scene 3 has no navigation mesh");
    return;
  }
  size_t corners = 0;
  for (auto _ : state) {
    auto path = mesh->find_path({-8.2f, -3.0f}, {3.0f, -0.5f});
    corners = path ? path->corners.size() : 0;
    benchmark::DoNotOptimize(path);
  }
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_PathQueryLargestRoom);

void BM_WalkAcrossLargestRoom(benchmark::State& state) {
  Room room;
  hw::GameObject* player = room.engine.find("Player");
  AgentScript* ag = player ? player->get_component<AgentScript>() : nullptr;
  if (!ag) {
    state.SkipWithError("scene 3 has no player");
    return;
  }
  const hw::Vec3 start(-7.4f, -3.0f, 0.0f);  // the left door's spawn point, clear of its exit
  const hw::Vec3 end(8.2f, -4.2f, 0.0f);
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    player->transform().set_position(start);
    for (int i = 0; i < 30; ++i) room.engine.run_frame(kFrame);  // stands, footprints gone
    state.ResumeTiming();
    ag->targetPosition = end;
    ag->immiLevKnopka = true;
    frames = 0;
    do {
      room.engine.run_frame(kFrame);
      ++frames;
    } while ((ag->isMoving || ag->immiLevKnopka) && frames < 60 * 30);
    if (room.engine.build_index() != kLargestRoom) {
      state.SkipWithError("the walk left the room");
      return;
    }
  }
  if (hw::distance_xy(player->transform().position(), end) > 0.01f)
    state.SkipWithError("the walk did not reach the far corner");
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WalkAcrossLargestRoom)->Unit(benchmark::kMillisecond);

}  // namespace
