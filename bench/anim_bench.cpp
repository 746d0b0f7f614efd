// The cost of animation per frame: 100 animators, each playing a looping clip of three
// tracks (its own position, a child's rotation, a child's sprite colour) with five keys
// each, and a script bool field pulse on a quarter of them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animation_library.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_source.h"

namespace {

class BenchFootprints : public hw::Script {
 public:
  bool ostavit_sled = false;
};
HW_SCRIPT(BenchFootprints, HW_FIELD(ostavit_sled))

constexpr const char* kWalk = R"({
  "layers": [ { "states": [
    { "name": "Walk", "clip": "walk" },
    { "name": "Walk_sled", "clip": "walk_sled" } ] } ],
  "clips": {
    "walk": { "duration": 1, "loop": true, "tracks": [
      { "property": "local_position", "keys": [[0, [0, 0]], [0.25, [0.1, 0.05]], [0.5, [0.2, 0]], [0.75, [0.1, -0.05]], [1, [0, 0]]] },
      { "target": "Telo", "property": "local_rotation", "keys": [[0, -5], [0.25, 0], [0.5, 5], [0.75, 0], [1, -5]] },
      { "target": "Telo", "property": "sprite.color", "keys": [[0, [1, 1, 1, 1]], [0.25, [1, 0.9, 0.9, 1]], [0.5, [1, 0.8, 0.8, 1]], [0.75, [1, 0.9, 0.9, 1]], [1, [1, 1, 1, 1]]] } ] },
    "walk_sled": { "duration": 1, "loop": true, "tracks": [
      { "property": "local_position", "keys": [[0, [0, 0]], [0.25, [0.1, 0.05]], [0.5, [0.2, 0]], [0.75, [0.1, -0.05]], [1, [0, 0]]] },
      { "target": "Telo", "property": "local_rotation", "keys": [[0, -5], [0.25, 0], [0.5, 5], [0.75, 0], [1, -5]] },
      { "field": "BenchFootprints.ostavit_sled", "keys": [[0, false], [0.2, true], [0.25, false], [0.7, true], [0.75, false]] } ] }
  }
})";

void build(hw::Engine& engine) {
  hw::AnimationLibrary library(hw::default_content_dir());
  const auto controller = library.controller_from_text("Walk", kWalk, "bench.controller.json");
  hw::Scene& s = engine.new_empty_scene(0);
  for (int i = 0; i < 100; ++i) {
    hw::GameObject& o = s.create("Walker_" + std::to_string(i));
    o.transform().set_position({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    hw::GameObject& body = s.create("Telo", &o);
    body.add<hw::Sprite>();
    hw::add_script<BenchFootprints>(o);
    auto& a = o.add<hw::Animator>(controller);
    if (i % 4 == 0) a.play("Walk_sled");
  }
  engine.begin_scene();
  engine.run_frame(1.0f / 60.0f);  // every state entered and bound
}

void BM_Animation100Animators3Tracks(benchmark::State& state) {
  hw::Engine engine;
  engine.log().set_echo(false);
  build(engine);
  hw::AnimationSystem& animation = hw::AnimationSystem::of(engine);
  for (auto _ : state) animation.evaluate(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Animation100Animators3Tracks);

// The same scene, whole headless frames (the animation is most of their work).
void BM_FrameWith100Animators(benchmark::State& state) {
  hw::Engine engine;
  engine.log().set_echo(false);
  build(engine);
  for (auto _ : state) engine.run_frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith100Animators);

}  // namespace
