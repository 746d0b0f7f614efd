/*
 * Prepares an engine and drives it with a fixed frame time. run_headless calls set_up_engine,
 * loads the scene, runs frames until the count is reached or the game quits, and can then save a
 * picture of the final state. set_up_engine reports a missing data folder by its return value,
 * while scene loading and the screenshot report by exception, which becomes a log line and status
 * 1.
 */
#include "engine/app/headless.h"

#include <iostream>

#include "engine/app/data_folder.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_source.h"

namespace hw {

bool set_up_engine(Engine& engine, ContentSource& source, const std::string& content_dir,
                   const std::string& data_dir, uint64_t seed, bool sound_device,
                   std::string& error) {
  // The folder has to exist before the log file is opened in it.
  if (!ensure_dir(data_dir, error)) return false;
  engine.set_source(&source);
  engine.set_data_dir(data_dir);
  engine.log().open_file(engine.data_path("hellworks.log"));
  engine.random().seed(seed);
  engine.service<Pictures>().set_folder(content_dir + "/art");
  install_audio(engine, {.clip_folder = content_dir + "/audio", .want_device = sound_device});
  return true;
}

int run_headless(const HeadlessOptions& options) {
  std::string error;
  // Declared before the engine that points to it, so it is destroyed after the engine.
  ContentSource source(options.content_dir);
  Engine engine;
  if (!set_up_engine(engine, source, options.content_dir, options.data_dir, options.seed, false,
                     error)) {
    std::cerr << "hellworks: " << error << "\n";
    return 1;
  }
  try {
    engine.load_scene_now(options.build_index);
  } catch (const std::exception& e) {
    engine.log().error(e.what());
    return 1;
  }
  long long f = 0;
  for (; options.frames < 0 || f < options.frames; ++f) {
    engine.run_frame(kHeadlessFrameTime);
    if (engine.quit_requested()) break;
  }
  if (!options.screenshot.empty()) {
    try {
      save_screenshot(engine, options.screenshot);
    } catch (const std::exception& e) {
      engine.log().error(e.what());
      return 1;
    }
  }
  std::cout << "hellworks: ran " << f << " frames headless, ending in build index " << engine.build_index()
            << (engine.quit_requested() ? " (the game quit)" : "") << "\n";
  return 0;
}

}  // namespace hw
