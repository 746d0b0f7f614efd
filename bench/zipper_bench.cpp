// The frame cost of level 1's first room (scene 3) with the bag's zipper
// running back and forth on its own: every frame the slider moves and all 300
// teeth are compared with it, the strip's mask and background following the
// highest open tooth. The headless frame budget is 0.2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/level1_room.h"
#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Level_1/Molnia.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRoom = 3;
constexpr float kFrame = 1.0f / 60.0f;

struct Room : Level1Room {
  Room() : Level1Room(kRoom) {}
};

void BM_FrameWithZipperRunning(benchmark::State &state) {
  Room room;
  hw::GameObject *beg = room.engine.find_path("Inventar/Molnia/Molnia_beg");
  Molnia_begunok *slider = beg ? beg->get_component<Molnia_begunok>() : nullptr;
  hw::GameObject *teeth = room.engine.find("Molnia");
  Molnia *molnia = teeth ? teeth->get_component<Molnia>() : nullptr;
  if (!slider || !molnia || molnia->zacepki.size() != Molnia::kZacepki) {
    state.SkipWithError("scene 3 has no zipper with 300 teeth");
    return;
  }
  slider->Begunok_down();
  slider->Begunok_up();
  int runs = 0;
  for (auto _ : state) {
    if (!slider->avtozastegivanie_vkl || slider->Etap_dvizh == 0) {
      // Woken and sent the other way each time it reaches an end, so it never
      // rests.
      slider->Begunok_down();
      slider->Begunok_up();
      slider->Etap_dvizh = slider->transform().position().x > 0.0f ? 2 : 1;
      ++runs;
    }
    room.engine.run_frame(kFrame);
  }
  if (runs < 2 && state.iterations() > 200)
    state.SkipWithError("the zipper did not run");
  state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_FrameWithZipperRunning)->Unit(benchmark::kMicrosecond);

void BM_FrameWithZipperAsleep(benchmark::State &state) {
  Room room;
  for (auto _ : state)
    room.engine.run_frame(kFrame);
}
BENCHMARK(BM_FrameWithZipperAsleep)->Unit(benchmark::kMicrosecond);

} // namespace
