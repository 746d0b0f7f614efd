// The frame cost of level 2's crane hall (scene 8) at its busiest: the player sits in the
// crane cabin, the trolley drives back and forth along its track, the armed devil stands
// in the booth, the driver waits by the conveyor. The headless frame budget here is 0.1 ms.
#include <benchmark/benchmark.h>

#include "bench/level1_room.h"
#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Chert_2_all.h"
#include "game/Scripts/Level_2/Level_2_2/Kran_most.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

constexpr int kCraneHall = 8;
constexpr int kSeatedInCabin = 2;
constexpr float kFrame = 1.0f / 60.0f;

struct CraneHall : Level1Room {
  CraneHall() : Level1Room(kCraneHall, [] { Game_data::Gde_poyavitca = kSeatedInCabin; }) {}
};

void BM_CraneHallFrame(benchmark::State& state) {
  CraneHall hall;
  hw::Engine& engine = hall.engine;
  Kran_most* kran = engine.find_component<Kran_most>("Kran");
  Chert_2_all* chert = engine.find_component<Chert_2_all>("Chert_2_all");
  if (!kran || !kran->Motor || !kran->Lev_ogran || !kran->Pra_ogran || !chert) {
    state.SkipWithError("scene 8 has no crane or no booth devil");
    return;
  }
  chert->Chert_2_avtomat();
  const float left = kran->Lev_ogran->transform().position().x + 1.0f;
  const float right = kran->Pra_ogran->transform().position().x - 1.0f;
  kran->Deystvie = 2;
  int turns = 0;
  for (auto _ : state) {
    // Turned round short of each end, so that it never stops nor leaves for scene 9.
    const float x = kran->Motor->transform().position().x;
    if (x < left && kran->Deystvie != 1) {
      kran->Deystvie = 1;
      ++turns;
    }
    if (x > right && kran->Deystvie != 2) {
      kran->Deystvie = 2;
      ++turns;
    }
    engine.run_frame(kFrame);
  }
  state.counters["turns"] = turns;
  if (engine.build_index() != kCraneHall) state.SkipWithError("the crane left scene 8");
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CraneHallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
