/*
 * Registers the loader of the "instances" key, which works in two steps. The read step turns the
 * JSON into an Instances value without touching a scene and returns it as an untyped shared
 * pointer. The build step casts it back, finds each template through the engine's scene source,
 * builds a copy and adjusts it while still owning it, then hands it to the scene. Template names
 * and inner paths are checked in the build step, so the parsed data carries the file and entry
 * paths its error messages need.
 */
#include "engine/scene/template_instances.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"

namespace hw {

namespace {

struct Instance {
  std::string name;
  std::optional<Vec3> position;
  bool has_z = false;  // [x, y] keeps the template's own z
  std::vector<std::string> inactive;  // paths inside the copy that start switched off
  std::string path;    // the entry's place in the file
};

struct Instances {
  // The build step gets just this value and the object, so the file and the list's own path are
  // stored here for its messages.
  std::string file;
  std::string path;
  std::vector<Instance> list;
};

// Having no parent is not enough: the root of a template copy has none either while it is being
// built, before adopt. The scene's root list is therefore searched for this very object.
bool is_top_level(const GameObject& o) {
  if (o.parent()) return false;
  const auto& roots = o.scene().roots();
  return std::any_of(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &o; });
}

// Initialising this constant does the registration. The schema's "$ref" names a definition this
// fragment does not hold, so it must be placed in a schema document that has "definitions/vec".
const bool kInstancesLoader = register_component_loader({
    .key = "instances",
    .schema = nlohmann::json::parse(R"json({
      "type": "array",
      "items": {
        "oneOf": [
          { "description": "a template name", "type": "string", "minLength": 1 },
          {
            "type": "object",
            "additionalProperties": false,
            "required": ["template"],
            "properties": {
              "template": { "description": "a template name", "type": "string", "minLength": 1 },
              "position": { "$ref": "#/definitions/vec" },
              "inactive": {
                "description": "paths inside the copy whose own active flag starts false",
                "type": "array",
                "items": { "type": "string", "minLength": 1 }
              }
            }
          }
        ]
      }
    })json"),
    .read =
        [](const nlohmann::json& j, const ComponentReadContext& where) {
          auto form = std::make_shared<Instances>();
          form->file = std::string(where.file);
          form->path = where.path;
          for (size_t i = 0; i < j.size(); ++i) {
            Instance in;
            in.path = path_index(where.path, i);
            if (j[i].is_string()) {
              in.name = j[i].get<std::string>();
            } else {
              in.name = j[i].at("template").get<std::string>();
              if (auto p = j[i].find("position"); p != j[i].end()) {
                const nlohmann::json& v = *p;
                // For [3, 4] has_z is false and the 0 stored as z is a filler that the build step
                // replaces. The first two elements are read unconditionally, so the array must
                // hold at least two numbers.
                in.has_z = v.size() > 2;
                in.position =
                    Vec3(v[0].get<float>(), v[1].get<float>(), in.has_z ? v[2].get<float>() : 0.0f);
              }
              if (auto off = j[i].find("inactive"); off != j[i].end())
                in.inactive = off->get<std::vector<std::string>>();
            }
            form->list.push_back(std::move(in));
          }
          // The shared pointer to void keeps the deleter of Instances, so the strings and the list
          // are still destroyed properly.
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          // The cast is unchecked: the type must stay the one the read step creates.
          const auto& form = *static_cast<const Instances*>(parsed);
          if (!is_top_level(o))
            throw_content_error(form.file, form.path,
                                "template instances are placed only by a top-level object of "
                                "a scene");
          Scene& scene = o.scene();
          SceneSource* source = scene.engine().source();
          for (const Instance& in : form.list) {
            // With no scene source, every name is reported as a missing template.
            std::shared_ptr<const ObjectTemplate> t =
                source ? source->find_template(in.name) : nullptr;
            if (!t) throw_content_error(form.file, in.path, "no template \"" + in.name + "\"");
            // Until adopt the copy belongs to this local pointer, so an error below destroys it;
            // copies from earlier entries have already been adopted.
            std::unique_ptr<GameObject> copy = t->build(scene);
            if (in.position) {
              Vec3 p = *in.position;
              // A template root at z -5 with "position": [3, 4] ends up at (3, 4, -5).
              if (!in.has_z) p.z = copy->transform().local_position().z;
              copy->transform().set_local_position(p);
            }
            for (size_t k = 0; k < in.inactive.size(); ++k) {
              GameObject* part = copy->find_child(in.inactive[k]);
              if (!part)
                throw_content_error(form.file, path_index(path_key(in.path, "inactive"), k),
                                    "no object \"" + in.inactive[k] + "\" in template \"" +
                                        in.name + "\"");
              // Switched off before adopt, so the part is already inactive when the copy joins the
              // scene.
              part->set_active(false);
            }
            scene.adopt(std::move(copy), nullptr);
          }
        },
    .link = {},
});

}  // namespace

}  // namespace hw
