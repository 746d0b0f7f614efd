#include "engine/app/headless.h"

#include <iostream>

#include "engine/app/data_folder.h"
#include "engine/core/engine.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_source.h"

namespace hw {

int run_headless(const HeadlessOptions& options) {
  std::string error;
  if (!ensure_dir(options.data_dir, error)) {
    std::cerr << "hellworks: " << error << "\n";
    return 1;
  }
  ContentSource source(options.content_dir);
  Engine engine;
  engine.set_source(&source);
  engine.set_data_dir(options.data_dir);
  engine.log().open_file(engine.data_path("hellworks.log"));
  engine.random().seed(options.seed);
  engine.service<Pictures>().set_folder(options.content_dir + "/art");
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
