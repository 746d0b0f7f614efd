// The whole autosave of a scene entry at 1280x720: the capture camera's offscreen render,
// the PNG, the save record and both files written (the budget: under 40 ms). The scene is
// a busy fixture scene with a full-screen background, 60 sprites and a point light.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/All/Autosave.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

void BM_AutosaveOnEntry1280x720(benchmark::State& state) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "hw-autosave-bench-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  Game_data::reset();
  hw::ContentSource source(std::string(HW_TEST_DIR) + "/fixtures/autosave/content");
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  engine.set_data_dir(dir);
  engine.load_scene_now(12);  // the entry itself writes the first autosave
  hw::GameObject* o = engine.find("Autosave");
  Autosave* autosave = o ? o->get_component<Autosave>() : nullptr;
  if (!autosave || !fs::exists(dir + "/Screenshot_autosave.png")) {
    state.SkipWithError("the bench scene did not autosave");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(autosave->write_autosave());
  state.counters["png_bytes"] =
      static_cast<double>(fs::file_size(dir + "/Screenshot_autosave.png"));
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_AutosaveOnEntry1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
