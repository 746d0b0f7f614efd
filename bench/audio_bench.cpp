// The audio pass per frame, headless: 60 sources (a scene's worth), a third of them looping,
// the rest firing a one-shot every few frames, with the mixer and master volume moving.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace {

void BM_AudioFrame(benchmark::State& state) {
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Audio& audio = hw::install_audio(engine, {});
  hw::Scene& scene = engine.new_empty_scene(0);
  engine.begin_scene();
  std::vector<hw::AudioSource*> sources;
  for (int i = 0; i < 60; ++i) {
    auto& s = scene.create("Src_" + std::to_string(i)).add<hw::AudioSource>();
    s.set_clip("clip_" + std::to_string(i % 7));
    s.set_group(i % 2 ? "Sound" : "Music");
    s.set_loop(i % 3 == 0);
    if (s.loop()) s.play();
    sources.push_back(&s);
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 1; i < sources.size(); i += 3)
      if ((frame + static_cast<int>(i)) % 9 == 0) sources[i]->play_one_shot("click");
    audio.mixer().set_float("Sound_level", static_cast<float>(-(frame % 40)));
    engine.run_frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_AudioFrame);

}  // namespace
