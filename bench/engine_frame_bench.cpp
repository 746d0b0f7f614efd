// Headless frame cost of a busy scene: 500 objects, 200 colliders (some of them moving
// through each other), 100 scripts with frame, fixed-step and contact handlers.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace {

// Times whole engine frames on a scene built once before the timed loop, so setup stays out of the
// figure. The builder hangs items under group roots, gives the earlier items colliders and the
// first item of a group a walker, then begins the scene. Walkers head for their targets frame by
// frame and turn on fixed steps, while contact callbacks keep a running count.
class BenchWalker : public hw::Script {
 public:
  hw::Vec3 target{3, 0, 0};
  float speed = 2.0f;
  int contacts = 0;
  void on_frame() override {
    hw::Transform& t = transform();
    const hw::Vec3 p = t.position();
    // Mirrors x on arrival: a walker sent to (3, 0) next heads for (-3, 0).
    if (hw::distance_xy(p, target) < 0.2f) target = {-target.x, target.y, 0.0f};
    t.set_position(hw::move_towards(p, target, speed * engine().delta_time()));
  }
  void on_fixed_step() override { transform().rotate(1.0f); }
  void on_contact_enter(hw::GameObject&) override { ++contacts; }
  void on_contact_exit(hw::GameObject&) override { --contacts; }
};
HW_SCRIPT(BenchWalker, HW_FIELD(target) HW_FIELD(speed))

void build_busy_scene(hw::Engine& engine) {
  hw::Scene& s = engine.new_empty_scene(0);
  hw::GameObject& cam = s.create("Main Camera");
  cam.add<hw::Camera>();
  cam.transform().set_position({0, 0, -10});
  int objects = 1;
  int colliders = 0;
  int scripts = 0;
  // The camera is object 1 and a full group adds 5, so 99 groups reach 496 and the hundredth ends
  // after its root and three items.
  for (int i = 0; objects < 500; ++i) {
    hw::GameObject& root = s.create("Group_" + std::to_string(i));
    root.transform().set_position({static_cast<float>(i % 10) * 2.0f - 10.0f, static_cast<float>(i / 10) - 5.0f, 0});
    ++objects;
    for (int k = 0; k < 4 && objects < 500; ++k, ++objects) {
      hw::GameObject& o = s.create("Item_" + std::to_string(k), &root);
      o.transform().set_local_position({0.3f * static_cast<float>(k), 0, 0});
      // The first 50 groups use up all 200, so walkers in later groups have no collider.
      if (colliders < 200) {
        auto& c = o.add<hw::Collider>();
        c.size = {0.4f, 0.4f};
        ++colliders;
      }
      if (scripts < 100 && k == 0) {
        auto& w = hw::add_script<BenchWalker>(o);
        w.target = {static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 5) - 2.0f, 0};
        ++scripts;
      }
    }
  }
  engine.begin_scene();
}

}  // namespace

static void BM_HeadlessFrame(benchmark::State& state) {
  hw::Engine engine;
  engine.log().set_echo(false);
  build_busy_scene(engine);
  for (auto _ : state) engine.run_frame(1.0f / 60.0f);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Read after the loop, so this is the last frame's pair count, not an average.
  state.counters["pairs"] = static_cast<double>(hw::physics(engine).pair_count());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
