// A scene of the game loading with its sounds: the load, its first frame (which prepares
// every clip the scene names) and the clips' decoding on a real SDL_mixer backend, SDL's
// dummy driver standing in for a sound card. Each iteration starts from a fresh engine and
// device, so nothing is decoded yet: the cost of a first visit (the scene's files are
// parsed before, as the game keeps them). The effects decode on the backend's worker
// thread and the music streams, so the sounds add little to the load itself.
//
//   BM_SceneWithSounds/scene:N/device:1   scene N with the device
//   BM_SceneWithSounds/scene:N/device:0   the same on the silent backend (the difference
//                                         is what the sounds cost)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/scene/content_source.h"

namespace {

namespace fs = std::filesystem;

void BM_SceneWithSounds(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const bool device = state.range(1) != 0;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string pattern = (fs::temp_directory_path() / "hw-scene-sounds-XXXXXX").string();
  const std::string data = ::mkdtemp(pattern.data());
  hw::ContentSource source(hw::default_content_dir());
  {
    // The scene's files read and parsed once before: the figure is a load from memory.
    hw::Engine warm;
    warm.log().set_echo(false);
    warm.set_source(&source);
    warm.set_data_dir(data);
    warm.load_scene_now(index);
  }
  size_t clips = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<hw::Engine>();
    engine->log().set_echo(false);
    engine->set_source(&source);
    engine->set_data_dir(data);
    hw::AudioSettings settings;
    settings.want_device = device;
    hw::Audio& audio = hw::install_audio(*engine, settings);
    if (device && audio.backend().name().rfind("SDL_mixer", 0) != 0) {
      state.SkipWithError("no SDL_mixer device");
      break;
    }
    state.ResumeTiming();
    engine->load_scene_now(index);
    engine->run_frame(1.0f / 60.0f);
    state.PauseTiming();
    clips = audio.prepare_scene(*engine->scene());  // counted, already prepared: no cost
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["clips"] = static_cast<double>(clips);
  fs::remove_all(data);
}
BENCHMARK(BM_SceneWithSounds)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1), {1, 0}})
    ->ArgNames({"scene", "device"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
