/*
 * Turns a template document into a ContentTemplate and builds a fresh object tree from it for each
 * copy. read_template parses the root object once into an ObjectSpec, and build works from that
 * spec without going back to the JSON. The lookup for other templates is held by a weak pointer,
 * so a template never keeps it alive.
 */
#include "engine/scene/content_template.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/scene/content_error.h"

namespace hw {

ContentTemplate::ContentTemplate(std::string name, std::string file, ObjectSpec root,
                                 std::weak_ptr<TemplateLookup> templates)
    : name_(std::move(name)),
      file_(std::move(file)),
      root_(std::move(root)),
      templates_(std::move(templates)) {}

std::unique_ptr<GameObject> ContentTemplate::build(Scene& scene) const {
  // Locking keeps the lookup alive for the whole build. If it is already gone, null is passed on,
  // and each template reference is logged and left empty.
  std::shared_ptr<TemplateLookup> lookup = templates_.lock();
  return build_template_copy(root_, scene, file_, lookup.get(), scene.engine().log());
}

std::shared_ptr<ContentTemplate> read_template(const nlohmann::json& j, const std::string& path,
                                               const std::string& file, const TemplateLookup& check,
                                               std::weak_ptr<TemplateLookup> templates) {
  const std::string name_path = path_key(path, "template");
  auto name = j.find("template");
  if (name == j.end()) throw_content_error(file, path, "missing \"template\"");
  if (!name->is_string())
    throw_content_error(file, name_path, "expected a string, found " + json_quote(*name));
  auto object = j.find("object");
  if (object == j.end()) throw_content_error(file, path, "missing \"object\"");
  ObjectSpec root = read_object(*object, path_key(path, "object"), file, check);
  return std::make_shared<ContentTemplate>(name->get<std::string>(), file, std::move(root),
                                           std::move(templates));
}

}  // namespace hw
