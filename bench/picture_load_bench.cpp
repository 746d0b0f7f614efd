// The pictures of each real scene, read as a first visit reads them: every picture its
// sprites and UI images name, decoded from the build's art folder (or content/art) with
// its edges bled. Together with the scene's own load this is the cost of entering a scene
// (budget: 20 ms); the label gives the scene's texture memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_source.h"
#include "engine/ui/image.h"

namespace {

void collect(const hw::GameObject& o, std::set<std::string>& names) {
  for (const hw::Sprite* s : o.get_components_in_children<hw::Sprite>())
    if (!s->picture.empty()) names.insert(s->picture);
  for (const hw::Image* i : o.get_components_in_children<hw::Image>())
    if (!i->picture().empty()) names.insert(i->picture());
}

void BM_ScenePictures(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  hw::ContentSource source(hw::default_content_dir());
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  // The scene's autosave goes to a scratch folder, not the working folder.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hw_picture_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine.set_data_dir(data.string());
  engine.load_scene_now(index);
  std::set<std::string> names;
  for (const auto& root : engine.scene()->roots()) collect(*root, names);
  double bytes = 0.0;
  for (auto _ : state) {
    hw::Engine fresh;  // an empty cache, as on a first visit
    fresh.log().set_echo(false);
    hw::Pictures& pictures = fresh.service<hw::Pictures>();
    bytes = 0.0;
    for (const std::string& n : names)
      if (hw::TexturePtr t = pictures.find(n)) bytes += static_cast<double>(t->rgba.size());
  }
  std::filesystem::remove_all(data);
  state.SetLabel(std::to_string(names.size()) + " pictures, " +
                 std::to_string(static_cast<int>(bytes / (1024 * 1024))) + " MB");
}
BENCHMARK(BM_ScenePictures)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

}  // namespace
