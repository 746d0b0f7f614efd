// Scene and template files: their format, their parsed form, and building object trees
// from it.
//
// ---- Files -------------------------------------------------------------------------------
// content/scenes/NN_name.json   a scene, NN its build index (the number before the "_")
//   { "build_index": NN, "objects": [OBJECT...],
//     "templates": [TEMPLATE...],      optional: templates known only inside this scene
//     "navigation": {...} }            optional: read by the navigation system, not here
// content/templates/Name.json   a template; Name equals the file name without .json
//   TEMPLATE = { "template": "Name", "object": OBJECT }
// Every file is checked against content/schema/{scene,template}.schema.json first; no key
// that the schema does not list is allowed anywhere, and no key may repeat in one object.
// Any problem stops the load with one ContentError (content_error.h): "FILE: PATH: problem".
//
// ---- OBJECT --------------------------------------------------------------------------------
//   "name"       required, no "/" in it
//   "tag"        default "Untagged"
//   "active"     own active flag, default true
//   "position"   [x, y] or [x, y, z], local to the parent, default 0s
//   "rotation"   degrees about z, default 0
//   "scale"      [x, y] or [x, y, z], default 1s (z stays 1 when only x and y are given)
//   "children"   [OBJECT...], in scene order
//   component keys: "sprite", "collider", "body", "camera", "pointer_events", "animator",
//                "audio", the UI keys... each registered by its module with its schema
//                fragment and reader (component_loader.h); their rules are in those
//                schemas and, for what a schema cannot say, in the module's reader.
//   "scripts"    [ { "class": "Class", "fields": { "field": VALUE, ... } } ... ]
//                Every class and field must be registered (HW_SCRIPT); fields not given
//                keep the class's own initial values.
//
// COLOUR = "#rrggbb" | "#rrggbbaa" | [r, g, b, a] with each in 0..1.
//
// ---- Field values, by the field's registered kind -------------------------------------------
//   bool            true / false              int     an integer (1.5 is an error)
//   float           any number                string  a string
//   vector          [x, y] or [x, y, z]        colour  COLOUR
//   object          PATH, or null for none
//   component       PATH of an object that has a component of the field's type
//                   (Ref<Transform>, Ref<SomeScript>...), or null
//   template        "template:Name", or null; a scene's own templates come before the
//                   content folder's
//   list            [VALUE...], each entry as the list's element kind
//   list of ints    [int...] or null (no list)
//
// ---- PATHs ---------------------------------------------------------------------------------
// In a scene, a path names objects from the scene root down: "Inventar/Molnia/Molnia_beg".
// Inactive objects are found too; with several objects of one name the first in scene
// order that continues the path wins. References are resolved once the whole tree exists,
// so an object may refer to one that comes later in the file. A path to nothing is an
// error.
// In a template, a path is first looked up in the copy being made, relative to its root
// ("." is the root itself, "Kid/Grandkid" a descendant), then in the scene from its root
// at the time of the copy. A path found in neither is logged and the reference left empty.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/reflection.h"
#include "engine/core/value.h"

namespace hw {

class GameObject;
class Log;
class Scene;

// Where a file's "template:Name" references lead.
class TemplateLookup {
 public:
  virtual ~TemplateLookup() = default;
  // Whether a template of this name exists (asked while a file is read, without reading
  // the template itself, so that templates may refer to each other).
  virtual bool has_template(std::string_view name) const = 0;
  // The template, read on first use. Null when there is none; throws ContentError when
  // its file is broken.
  virtual std::shared_ptr<const ObjectTemplate> get_template(std::string_view name) = 0;
};

// ---- the parsed form ------------------------------------------------------------------------

// A field value or pointer-event argument whose references are still names.
struct ValueSpec {
  enum class Kind { Literal, ObjectPath, TemplateName, List };
  Kind kind = Kind::Literal;
  Value literal;                 // Literal
  std::string text;              // ObjectPath: the path; TemplateName: the name
  std::vector<ValueSpec> items;  // List
};

struct FieldSpec {
  const FieldInfo* field = nullptr;
  ValueSpec value;
  std::string path;  // in the file, for messages
};

struct ScriptSpec {
  const ClassInfo* info = nullptr;
  std::vector<FieldSpec> fields;
};

struct ComponentLoader;

// A component kind added by a module (see component_loader.h), in its parsed form.
struct ExtraSpec {
  const ComponentLoader* loader = nullptr;
  std::shared_ptr<const void> data;
  std::string path;
};

struct ObjectSpec {
  std::string name;
  std::string tag;  // empty: the default tag
  bool active = true;
  Vec3 position;
  float rotation = 0.0f;
  Vec3 scale{1.0f, 1.0f, 1.0f};
  std::vector<ScriptSpec> scripts;
  std::vector<ExtraSpec> extras;  // in the loaders' order
  std::vector<ObjectSpec> children;
};

// ---- reading -------------------------------------------------------------------------------

// Turns an OBJECT that passed its schema into its parsed form, checking what the schema
// cannot: script classes, fields and their value types, template names; each component
// key goes to its module's reader. `path` is the object's place in the file. Throws ContentError.
ObjectSpec read_object(const nlohmann::json& j, const std::string& path, std::string_view file,
                       const TemplateLookup& templates);

// ---- building ------------------------------------------------------------------------------

// Builds a scene's top-level objects into `scene` (objects, components, scripts, fields,
// bound events; nothing woken). Every reference must resolve. Throws ContentError.
void build_scene_objects(const std::vector<ObjectSpec>& objects, Scene& scene,
                         std::string_view file, TemplateLookup* templates);

// Builds a detached copy of a template's object tree for `scene`. References resolve in
// the copy first, then in the scene; what resolves nowhere is logged to `log` and left
// empty. `templates` may be null (the content is gone): template references stay empty.
std::unique_ptr<GameObject> build_template_copy(const ObjectSpec& root, Scene& scene,
                                                std::string_view file, TemplateLookup* templates,
                                                Log& log);

}  // namespace hw
