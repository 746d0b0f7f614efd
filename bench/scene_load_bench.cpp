// Scene loading time for a scene of 500 objects, 200 colliders and 100 scripts (with
// references, lists, templates and bound events), generated here into a scratch folder.
// The budget is 30 ms for a first load (read, schema check, parse, build) and far less
// for a load from the kept parsed form.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/scene/content_source.h"

class SceneBenchMover : public hw::Script {
 public:
  float speed = 0.0f;
  int32_t step = 0;
  bool loop = false;
  std::string label;
  hw::Vec3 goal;
  hw::Color tint;
  hw::Ref<hw::GameObject> partner;
  hw::Ref<hw::Transform> anchor;
  hw::TemplateRef spark;
  std::vector<hw::Ref<hw::GameObject>> stops;
  std::vector<int32_t> weights;
  void Go() {}
};
HW_SCRIPT(SceneBenchMover, HW_FIELD(speed) HW_FIELD(step) HW_FIELD(loop) HW_FIELD(label)
                               HW_FIELD(goal) HW_FIELD(tint) HW_FIELD(partner) HW_FIELD(anchor)
                                   HW_FIELD(spark) HW_FIELD(stops) HW_FIELD(weights) HW_METHOD(Go))

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kGroups = 50;   // root objects
constexpr int kPerGroup = 9;  // children of each: 50 x 10 = 500 objects
constexpr int kScripts = 100;
constexpr int kColliders = 200;

// The scratch content folder, written once and removed at exit.
class BenchContent {
 public:
  BenchContent()
      : dir_(fs::temp_directory_path() / ("hw_scene_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "templates");
    std::ofstream(dir_ / "templates" / "Bench_spark.json")
        << Json{{"template", "Bench_spark"},
                {"object",
                 {{"name", "Spark"}, {"sprite", {{"shape", "ellipse"}, {"color", "#ffcc00"}}}}}}
               .dump(2);
    std::ofstream(dir_ / "scenes" / "01_bench.json") << scene().dump(2);
  }
  ~BenchContent() { fs::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }

 private:
  static Json scene() {
    Json objects = Json::array();
    int colliders = 0;
    int scripts = 0;
    for (int g = 0; g < kGroups; ++g) {
      const std::string group = "Group_" + std::to_string(g);
      Json children = Json::array();
      for (int c = 0; c < kPerGroup; ++c) {
        Json o = {{"name", "Item_" + std::to_string(c)},
                  {"position", {c * 0.5, g * 0.25, 0}},
                  {"sprite",
                   {{"shape", "rect"},
                    {"size", {0.5, 0.5}},
                    {"color", "#7a4b2a"},
                    {"label", "Item"},
                    {"order", c}}}};
        if (colliders < kColliders && c % 2 == 0) {
          o["collider"] = c % 4 == 0 ? Json{{"shape", "circle"}, {"radius", 0.3}}
                                     : Json{{"size", {0.5, 0.5}}, {"offset", {0, 0.1}}};
          ++colliders;
        }
        if (scripts < kScripts && c == 1) {
          // References point forward, to the next group, and into this one.
          const std::string next = "Group_" + std::to_string((g + 1) % kGroups);
          o["scripts"] = {{{"class", "SceneBenchMover"},
                           {"fields",
                            {{"speed", 1.5},
                             {"step", g},
                             {"loop", true},
                             {"label", "mover"},
                             {"goal", {1, 2}},
                             {"tint", {0.1, 0.2, 0.3, 1}},
                             {"partner", next + "/Item_0"},
                             {"anchor", group + "/Item_2"},
                             {"spark", "template:Bench_spark"},
                             {"stops", {next, next + "/Item_3", group}},
                             {"weights", {1, 2, 3, 4}}}}}};
          o["pointer_events"] = {{{"event", "down"},
                                  {"target", group + "/Item_1"},
                                  {"script", "SceneBenchMover"},
                                  {"method", "Go"}}};
          ++scripts;
        }
        children.push_back(std::move(o));
      }
      Json root = {{"name", group}, {"tag", "Golovolomka"}, {"children", std::move(children)}};
      if (colliders < kColliders) {
        root["collider"] = {{"shape", "polygon"}, {"points", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}};
        ++colliders;
      }
      if (scripts < kScripts) {
        root["scripts"] = {
            {{"class", "SceneBenchMover"}, {"fields", {{"partner", group + "/Item_5"}}}}};
        ++scripts;
      }
      objects.push_back(std::move(root));
    }
    // The remaining colliders go on extra leaves of the first groups.
    for (int g = 0; colliders < kColliders; ++g, ++colliders)
      objects[g % kGroups]["children"][kPerGroup - 1]["collider"] = {{"size", {1, 1}}};
    return {{"build_index", 1}, {"objects", std::move(objects)}};
  }

  fs::path dir_;
};

const BenchContent& content() {
  static const BenchContent c;
  return c;
}

// Everything a first load does: read, check against the schema, parse, build.
void BM_SceneLoadFirst(benchmark::State& state) {
  const std::string dir = content().dir();
  hw::Engine engine;
  engine.log().set_echo(false);
  for (auto _ : state) {
    hw::ContentSource source(dir);
    hw::Scene& scene = engine.new_empty_scene(1);
    source.build_scene(1, scene);
    benchmark::DoNotOptimize(scene.roots().size());
  }
}
BENCHMARK(BM_SceneLoadFirst)->Unit(benchmark::kMillisecond);

// A load from the kept parsed form: objects, components, fields and references only.
void BM_SceneLoadAgain(benchmark::State& state) {
  hw::ContentSource source(content().dir());
  hw::Engine engine;
  engine.log().set_echo(false);
  source.build_scene(1, engine.new_empty_scene(1));
  for (auto _ : state) {
    hw::Scene& scene = engine.new_empty_scene(1);
    source.build_scene(1, scene);
    benchmark::DoNotOptimize(scene.roots().size());
  }
}
BENCHMARK(BM_SceneLoadAgain)->Unit(benchmark::kMillisecond);

// The engine's own load: the build above plus wake and start of every object.
void BM_SceneLoadNowFirst(benchmark::State& state) {
  const std::string dir = content().dir();
  for (auto _ : state) {
    hw::ContentSource source(dir);
    hw::Engine engine;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.load_scene_now(1);
    benchmark::DoNotOptimize(engine.scene());
  }
}
BENCHMARK(BM_SceneLoadNowFirst)->Unit(benchmark::kMillisecond);

}  // namespace
