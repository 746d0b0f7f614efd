/*
 * Builds the three entry points the command line calls: save tool, scenario driver and monkey. The
 * last two turn a HarnessRun into options through scenario_options, so both use the same content
 * folder, seed and names.
 */
#include "harness/harness.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_source.h"
#include "harness/save_command.h"

namespace hw {

namespace {

ScenarioOptions scenario_options(const HarnessRun& run, const GameNames& names) {
  ScenarioOptions opts;
  const std::string dir = run.content_dir;
  // The folder is captured by value because the callback outlives this function; each call makes a
  // new source.
  opts.make_source = [dir] { return std::unique_ptr<SceneSource>(new ContentSource(dir)); };
  opts.seed = run.seed;
  opts.verbose = run.verbose;
  opts.names = names;
  opts.screenshot = [dir](Engine& engine, const std::string& png_path) {
    engine.service<Pictures>().set_folder(dir + "/art");
    save_screenshot(engine, png_path);
  };
  return opts;
}

}  // namespace

Harness make_harness(const GameNames& names, const MonkeyRules& rules) {
  Harness h;
  h.save = [](int argc, char** argv) {
    return run_save_command(argc, argv, std::cin, std::cout, std::cerr);
  };
  h.scenarios = [names](const std::vector<std::string>& files, const HarnessRun& run) {
    ScenarioOptions opts = scenario_options(run, names);
    opts.keep_data = run.keep_data;
    opts.on_kept = [](const std::string& file, const std::string& folder) {
      std::cout << "kept " << file << "'s data folder: " << folder
                << " (its log: " << (std::filesystem::path(folder) / "hellworks.log").string()
                << ")\n";
    };
    return run_scenarios(files, opts, std::cout);
  };
  // Names and rules are copied into the closure, since the references passed to make_harness may
  // be gone when it runs.
  h.monkey = [names, rules](const HarnessRun& run) {
    MonkeyOptions monkey;
    monkey.scenario = scenario_options(run, names);
    monkey.frames = run.frames;
    monkey.seed = run.seed;
    monkey.scenes = run.scenes;
    monkey.rules = rules;
    // Turns the result into an exit code: 1 when a check failed, 0 otherwise.
    return run_monkey(monkey, std::cout).failed ? 1 : 0;
  };
  return h;
}

}  // namespace hw
