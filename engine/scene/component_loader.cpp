/*
 * Keeps two process-wide lists of loaders, one for object keys and one for scene file keys, and
 * turns problems met while reading into errors or log lines. Registration refuses a key that its
 * list already holds; object loaders are kept sorted by order, scene key loaders as registered.
 */
#include "engine/scene/component_loader.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/content_error.h"

namespace hw {

namespace {
std::vector<ComponentLoader>& registry() {
  // A function-local static is made on first call, so static initialisers in other source files
  // can register whatever order they run in.
  static std::vector<ComponentLoader> loaders;
  return loaders;
}
std::vector<SceneKeyLoader>& scene_registry() {
  static std::vector<SceneKeyLoader> loaders;
  return loaders;
}
}  // namespace

bool register_scene_key_loader(SceneKeyLoader loader) {
  for (const auto& l : scene_registry())
    if (l.key == loader.key) std::abort();
  scene_registry().push_back(std::move(loader));
  return true;
}

const std::vector<SceneKeyLoader>& scene_key_loaders() { return scene_registry(); }

void ComponentReadContext::fail(const std::string& problem) const {
  throw_content_error(file, path, problem);
}

void ComponentReadContext::fail_at(const std::string& sub_path, const std::string& problem) const {
  // An index joins the path without a dot: "objects[3].animator" plus "[2]" gives
  // "objects[3].animator[2]", while "clip" gives "objects[3].animator.clip".
  const bool index = !sub_path.empty() && sub_path[0] == '[';
  throw_content_error(file, path + (index || sub_path.empty() ? "" : ".") + sub_path, problem);
}

bool ComponentReadContext::problem(const std::string& sub_path, const std::string& what) const {
  if (!copy_log) fail_at(sub_path, what);
  const bool index = !sub_path.empty() && sub_path[0] == '[';
  copy_log->warning(content_message(file, path + (index || sub_path.empty() ? "" : ".") + sub_path,
                                    what + "; left empty"));
  return false;
}

bool register_component_loader(ComponentLoader loader) {
  if (component_loader(loader.key)) std::abort();
  auto& loaders = registry();
  const int order = loader.order;
  // Inserting before the first larger order keeps registration order among equals: a new 0 in -1,
  // 0, 5 goes just before the 5.
  loaders.insert(std::find_if(loaders.begin(), loaders.end(),
                              [order](const ComponentLoader& l) { return l.order > order; }),
                 std::move(loader));
  return true;
}

const std::vector<ComponentLoader>& component_loaders() { return registry(); }

// The result points into the registry's vector, so a later registration can invalidate it. An
// unknown key gives null.
const ComponentLoader* component_loader(std::string_view key) {
  for (const auto& l : registry())
    if (l.key == key) return &l;
  return nullptr;
}

}  // namespace hw
