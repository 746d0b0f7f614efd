// Component kinds that modules add to scene files. Every kind (sprite, collider, body,
// camera, pointer events, animation, audio, UI, navigation...) registers a loader for its
// object key in its own module's .cpp file; the scene loader then reads that key, the
// object schema accepts it, and building an object adds the module's components. The
// scene loader itself knows no kind.
//
//   const bool registered = hw::register_component_loader({
//       .key = "animator",
//       .schema = R"({"type": "object", ...})"_json,   // may $ref "#/definitions/vec"
//       .read = [](const nlohmann::json& j, const hw::ComponentReadContext& c) { ... },
//       .build = [](const void* parsed, hw::GameObject& o) { ... },
//   });
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class GameObject;
class Log;
class Scene;

// Where a key is being read, for messages: `fail` throws the standard
// "FILE: PATH: problem" error.
struct ComponentReadContext {
  std::string_view file;
  std::string path;  // the key's place in the file ("objects[3].animator")
  // Set while a template copy is linked: there a problem is logged here and the copy
  // goes on with what it has; in a scene it stops the load.
  Log* copy_log = nullptr;
  [[noreturn]] void fail(const std::string& problem) const;
  [[noreturn]] void fail_at(const std::string& sub_path, const std::string& problem) const;
  // A problem found while linking: throws in a scene; in a template copy logs it ("...;
  // left empty") and returns false.
  bool problem(const std::string& sub_path, const std::string& problem) const;
  bool in_copy() const { return copy_log != nullptr; }
};

// Resolves a path in the scene (or in the copy being made) as field references do.
using PathFinder = std::function<GameObject*(const std::string& path)>;

struct ComponentLoader {
  std::string key;
  // The JSON schema of the key's value; it is placed under the object definition of
  // object.schema.json, so "#/definitions/..." references work inside it.
  nlohmann::json schema;
  // Turns the (schema-checked) value into the module's parsed form, once per file.
  std::function<std::shared_ptr<const void>(const nlohmann::json& value,
                                            const ComponentReadContext& where)>
      read;
  // Adds the components to the object being built (before any reference is resolved).
  std::function<void(const void* parsed, GameObject& o)> build;
  // Optional: runs once every object of the scene or copy exists, to resolve paths. A
  // path that leads nowhere is reported through `where.fail`.
  std::function<void(const void* parsed, GameObject& o, const PathFinder& find,
                     const ComponentReadContext& where)>
      link;
  // Where the key's components go among the object's: loaders run by this order (then
  // registration order); below 0 they come before the object's scripts, else after them.
  int order = 0;
  // Definitions the schema refers to ("#/definitions/NAME"), added to object.schema.json's.
  nlohmann::json definitions = nlohmann::json::object();
};

// A key of the scene file itself (beside "objects"), such as "navigation": read once per
// file, built after every object of the scene exists.
struct SceneKeyLoader {
  std::string key;
  nlohmann::json schema;  // placed under the properties of scene.schema.json
  std::function<std::shared_ptr<const void>(const nlohmann::json& value,
                                            const ComponentReadContext& where)>
      read;
  std::function<void(const void* parsed, Scene& scene)> build;
};
bool register_scene_key_loader(SceneKeyLoader loader);
const std::vector<SceneKeyLoader>& scene_key_loaders();

// Registers a loader; returns true so it can initialise a static. Two loaders for one key
// are a build mistake and abort.
bool register_component_loader(ComponentLoader loader);
const std::vector<ComponentLoader>& component_loaders();
const ComponentLoader* component_loader(std::string_view key);

}  // namespace hw
