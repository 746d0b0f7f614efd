// A template read from a content file (content/templates/Name.json, or an entry of a
// scene's "templates"): a parsed object tree that builds a fresh copy each time.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/object_template.h"
#include "engine/scene/scene_loader.h"

namespace hw {

class ContentTemplate final : public ObjectTemplate {
 public:
  // `templates` answers the template's own "template:Name" references; it may go away
  // before the template does, and then those references stay empty.
  ContentTemplate(std::string name, std::string file, ObjectSpec root,
                  std::weak_ptr<TemplateLookup> templates);

  const std::string& name() const override { return name_; }
  // A new detached tree named as the template's root object, every field filled;
  // references resolve in the copy first, then in the scene (see scene_loader.h).
  std::unique_ptr<GameObject> build(Scene& scene) const override;

  const std::string& file() const { return file_; }
  const ObjectSpec& root() const { return root_; }

 private:
  std::string name_;
  std::string file_;
  ObjectSpec root_;
  std::weak_ptr<TemplateLookup> templates_;
};

// Reads a TEMPLATE document ({"template": ..., "object": ...}) that passed its schema;
// `path` is where it sits in `file` (empty for a template file of its own). `check`
// answers whether referenced templates exist. Throws ContentError.
std::shared_ptr<ContentTemplate> read_template(const nlohmann::json& j, const std::string& path,
                                               const std::string& file, const TemplateLookup& check,
                                               std::weak_ptr<TemplateLookup> templates);

}  // namespace hw
