#include "engine/scene/scene_loader.h"

#include "engine/scene/component_loader.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/content_error.h"
#include "engine/scene/json_file.h"

namespace hw {

using Json = nlohmann::json;

namespace {

constexpr const char* kColourPhrase = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
constexpr const char* kVectorPhrase = "[x, y] or [x, y, z]";
constexpr std::string_view kTemplatePrefix = "template:";
constexpr std::string_view kSoundPrefix = "sound:";

// Reads the parts of a file that passed its schema. The schema already holds the shape
// of every component; the checks here repeat the few that a hand-edited schema could
// loosen, so that nothing unchecked ever reaches the engine.
class Reader {
 public:
  Reader(std::string_view file, const TemplateLookup& templates)
      : file_(file), templates_(templates) {}

  ObjectSpec object(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    ObjectSpec o;
    o.name = string(*member(j, path, "name", true), path_key(path, "name"));
    if (const Json* v = member(j, path, "tag")) o.tag = string(*v, path_key(path, "tag"));
    if (const Json* v = member(j, path, "active")) o.active = boolean(*v, path_key(path, "active"));
    if (const Json* v = member(j, path, "position"))
      o.position = vec3(*v, path_key(path, "position"), 0.0f);
    if (const Json* v = member(j, path, "rotation"))
      o.rotation = number(*v, path_key(path, "rotation"));
    if (const Json* v = member(j, path, "scale")) o.scale = vec3(*v, path_key(path, "scale"), 1.0f);
    if (const Json* v = member(j, path, "sprite")) o.sprite = sprite(*v, path_key(path, "sprite"));
    if (const Json* v = member(j, path, "collider")) {
      const std::string p = path_key(path, "collider");
      if (v->is_array()) {
        for (size_t i = 0; i < v->size(); ++i)
          o.colliders.push_back(collider((*v)[i], path_index(p, i)));
      } else {
        o.colliders.push_back(collider(*v, p));
      }
    }
    if (const Json* v = member(j, path, "body")) o.body = body(*v, path_key(path, "body"));
    for (const ComponentLoader& l : component_loaders())
      if (const Json* v = member(j, path, l.key.c_str())) {
        ComponentReadContext where{file_, path_key(path, l.key)};
        o.extras.push_back({&l, l.read(*v, where), where.path});
      }
    if (const Json* v = member(j, path, "camera")) o.camera = camera(*v, path_key(path, "camera"));
    if (const Json* v = member(j, path, "pointer_events")) {
      const std::string p = path_key(path, "pointer_events");
      for (size_t i = 0; i < array(*v, p).size(); ++i)
        o.pointer_events.push_back(pointer_event((*v)[i], path_index(p, i)));
    }
    if (const Json* v = member(j, path, "scripts")) {
      const std::string p = path_key(path, "scripts");
      for (size_t i = 0; i < array(*v, p).size(); ++i)
        o.scripts.push_back(script((*v)[i], path_index(p, i)));
    }
    if (const Json* v = member(j, path, "children")) {
      const std::string p = path_key(path, "children");
      for (size_t i = 0; i < array(*v, p).size(); ++i)
        o.children.push_back(object((*v)[i], path_index(p, i)));
    }
    return o;
  }

 private:
  [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
    throw_content_error(file_, path, problem);
  }
  [[noreturn]] void expected(const std::string& path, const std::string& what,
                             const Json& found) const {
    fail(path, "expected " + what + ", found " + json_quote(found));
  }

  const Json* member(const Json& j, const std::string& path, const char* key,
                     bool required = false) const {
    auto it = j.find(key);
    if (it != j.end()) return &*it;
    if (required) fail(path, std::string("missing \"") + key + "\"");
    return nullptr;
  }
  const Json& array(const Json& j, const std::string& path) const {
    if (!j.is_array()) expected(path, "a list", j);
    return j;
  }

  float number(const Json& j, const std::string& path, const char* what = "a number") const {
    if (!j.is_number()) expected(path, what, j);
    const float f = static_cast<float>(j.get<double>());
    if (!std::isfinite(f)) expected(path, "a number within float range", j);
    return f;
  }
  int32_t integer(const Json& j, const std::string& path, const char* what = "an int") const {
    if (!j.is_number_integer()) expected(path, what, j);
    if (j.is_number_unsigned()) {
      if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        expected(path, "an int within 32 bits", j);
    } else {
      const int64_t v = j.get<int64_t>();
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        expected(path, "an int within 32 bits", j);
    }
    return static_cast<int32_t>(j.get<int64_t>());
  }
  bool boolean(const Json& j, const std::string& path) const {
    if (!j.is_boolean()) expected(path, "true or false", j);
    return j.get<bool>();
  }
  std::string string(const Json& j, const std::string& path) const {
    if (!j.is_string()) expected(path, "a string", j);
    return j.get<std::string>();
  }

  // [x, y] or [x, y, z]; a missing z takes `z_default`.
  Vec3 vec3(const Json& j, const std::string& path, float z_default) const {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) expected(path, kVectorPhrase, j);
    for (const Json& e : j)
      if (!e.is_number()) expected(path, kVectorPhrase, j);
    return {number(j[0], path_index(path, 0)), number(j[1], path_index(path, 1)),
            j.size() == 3 ? number(j[2], path_index(path, 2)) : z_default};
  }
  Vec2 vec2(const Json& j, const std::string& path, const char* what = "[x, y]") const {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      expected(path, what, j);
    return {number(j[0], path_index(path, 0)), number(j[1], path_index(path, 1))};
  }
  Vec2 size(const Json& j, const std::string& path) const {
    const char* what = "[width, height], both at least 0";
    const Vec2 s = vec2(j, path, what);
    if (s.x < 0.0f || s.y < 0.0f) expected(path, what, j);
    return s;
  }
  std::vector<Vec2> points(const Json& j, const std::string& path) const {
    if (!j.is_array() || j.size() < 3) expected(path, "a list of at least 3 points [x, y]", j);
    std::vector<Vec2> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) out.push_back(vec2(j[i], path_index(path, i)));
    return out;
  }
  Color colour(const Json& j, const std::string& path) const {
    Color c;
    if (!parse_colour(j, c)) expected(path, kColourPhrase, j);
    return c;
  }

  // A key that the chosen shape has no use for is a mistake (a forgotten "shape").
  void reject_unused(const Json& j, const std::string& path, const char* key,
                     const std::string& owner) const {
    if (j.contains(key)) fail(path_key(path, key), owner + " takes no \"" + key + "\"");
  }

  // One of a fixed set of words, each standing for a value.
  template <class E>
  E keyword(const Json& j, const std::string& path,
            std::initializer_list<std::pair<const char*, E>> words) const {
    if (j.is_string())
      for (const auto& [word, value] : words)
        if (j.get_ref<const std::string&>() == word) return value;
    std::string what;
    for (const auto& [word, value] : words)
      what += (what.empty() ? "one of \"" : ", \"") + std::string(word) + "\"";
    expected(path, what, j);
  }

  // A label's world-text style: {"font": face, "color": COLOUR}, both optional.
  WorldText world_text(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    WorldText t;
    t.on = true;
    if (const Json* v = member(j, path, "font"))
      t.font = keyword<TextFont>(*v, path_key(path, "font"),
                                 {{"sans", TextFont::Sans},
                                  {"sans-bold", TextFont::SansBold},
                                  {"serif", TextFont::Serif},
                                  {"serif-bold", TextFont::SerifBold},
                                  {"mono", TextFont::Mono},
                                  {"mono-bold", TextFont::MonoBold}});
    if (const Json* v = member(j, path, "color")) t.color = colour(*v, path_key(path, "color"));
    return t;
  }

  SpriteSpec sprite(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    SpriteSpec s;
    if (const Json* v = member(j, path, "picture"))
      s.picture = string(*v, path_key(path, "picture"));
    if (const Json* v = member(j, path, "shape"))
      s.shape = keyword<PlaceholderShape>(*v, path_key(path, "shape"),
                                          {{"rect", PlaceholderShape::Rect},
                                           {"ellipse", PlaceholderShape::Ellipse},
                                           {"polygon", PlaceholderShape::Polygon}});
    if (s.shape == PlaceholderShape::Polygon) {
      s.points = points(*member(j, path, "points", true), path_key(path, "points"));
    } else {
      reject_unused(j, path, "points", "a sprite that is not a polygon");
    }
    if (const Json* v = member(j, path, "size")) s.size = size(*v, path_key(path, "size"));
    if (const Json* v = member(j, path, "color")) s.color = colour(*v, path_key(path, "color"));
    if (const Json* v = member(j, path, "material_color"))
      s.material_color = colour(*v, path_key(path, "material_color"));
    if (const Json* v = member(j, path, "label")) s.label = string(*v, path_key(path, "label"));
    if (const Json* v = member(j, path, "world_text"))
      s.world_text = world_text(*v, path_key(path, "world_text"));
    if (const Json* v = member(j, path, "order")) s.order = integer(*v, path_key(path, "order"));
    if (const Json* v = member(j, path, "mask"))
      s.mask = keyword<MaskInteraction>(*v, path_key(path, "mask"),
                                        {{"none", MaskInteraction::None},
                                         {"inside", MaskInteraction::VisibleInside},
                                         {"outside", MaskInteraction::VisibleOutside}});
    return s;
  }

  ColliderSpec collider(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    ColliderSpec c;
    if (const Json* v = member(j, path, "shape"))
      c.shape = keyword<ShapeKind>(*v, path_key(path, "shape"),
                                   {{"box", ShapeKind::Box},
                                    {"circle", ShapeKind::Circle},
                                    {"polygon", ShapeKind::Polygon}});
    switch (c.shape) {
      case ShapeKind::Box:
        reject_unused(j, path, "radius", "a box collider");
        reject_unused(j, path, "points", "a box collider");
        if (const Json* v = member(j, path, "size")) c.size = size(*v, path_key(path, "size"));
        break;
      case ShapeKind::Circle:
        reject_unused(j, path, "size", "a circle collider");
        reject_unused(j, path, "points", "a circle collider");
        if (const Json* v = member(j, path, "radius")) {
          c.radius = number(*v, path_key(path, "radius"), "a number of at least 0");
          if (c.radius < 0.0f) expected(path_key(path, "radius"), "a number of at least 0", *v);
        }
        break;
      case ShapeKind::Polygon:
        reject_unused(j, path, "size", "a polygon collider");
        reject_unused(j, path, "radius", "a polygon collider");
        c.points = points(*member(j, path, "points", true), path_key(path, "points"));
        break;
    }
    if (const Json* v = member(j, path, "offset")) c.offset = vec2(*v, path_key(path, "offset"));
    if (const Json* v = member(j, path, "trigger"))
      c.trigger = boolean(*v, path_key(path, "trigger"));
    return c;
  }

  BodySpec body(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    BodySpec b;
    if (const Json* v = member(j, path, "velocity"))
      b.velocity = vec3(*v, path_key(path, "velocity"), 0.0f);
    if (const Json* v = member(j, path, "gravity_scale"))
      b.gravity_scale = number(*v, path_key(path, "gravity_scale"));
    if (const Json* v = member(j, path, "kinematic"))
      b.kinematic = boolean(*v, path_key(path, "kinematic"));
    return b;
  }

  CameraSpec camera(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    CameraSpec c;
    if (const Json* v = member(j, path, "size")) {
      c.size = number(*v, path_key(path, "size"), "a number above 0");
      if (c.size <= 0.0f) expected(path_key(path, "size"), "a number above 0", *v);
    }
    if (const Json* v = member(j, path, "pixel_size")) {
      const std::string p = path_key(path, "pixel_size");
      const char* what = "[width, height] in pixels, both at least 1";
      if (!v->is_array() || v->size() != 2) expected(p, what, *v);
      c.pixel_width = integer((*v)[0], path_index(p, 0), what);
      c.pixel_height = integer((*v)[1], path_index(p, 1), what);
      if (c.pixel_width < 1 || c.pixel_height < 1) expected(p, what, *v);
    }
    if (const Json* v = member(j, path, "background"))
      c.background = colour(*v, path_key(path, "background"));
    return c;
  }

  const ClassInfo& script_class(const Json& j, const std::string& path) const {
    const std::string name = string(j, path);
    const ClassInfo* info = ClassRegistry::instance().script(name);
    if (!info) fail(path, "no script class \"" + name + "\"");
    return *info;
  }

  PointerSpec pointer_event(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    PointerSpec p;
    p.path = path;
    const Json& event = *member(j, path, "event", true);
    if (!event.is_string() || !parse_pointer_event(event.get<std::string>(), p.event))
      expected(path_key(path, "event"),
               "one of \"down\", \"up\", \"drag\", \"begin_drag\", \"end_drag\", \"drop\"", event);
    p.target = string(*member(j, path, "target", true), path_key(path, "target"));
    if (p.target.empty())
      expected(path_key(path, "target"), "an object path such as \"Parent/Child\"", j["target"]);
    p.script = &script_class(*member(j, path, "script", true), path_key(path, "script"));
    const std::string method = string(*member(j, path, "method", true), path_key(path, "method"));
    p.method = p.script->method(method);
    if (!p.method)
      fail(path_key(path, "method"), p.script->name + " has no method \"" + method + "\"");

    const std::string who = p.script->name + "." + p.method->name;
    const std::string arg_path = path_key(path, "argument");
    const Json* arg = member(j, path, "argument");
    switch (p.method->arg) {
      case MethodArg::None:
        if (arg) fail(arg_path, who + " takes no argument");
        break;
      case MethodArg::Object:
        if (arg && !arg->is_null())
          p.argument = object_path(*arg, arg_path, "an object path or null");
        break;
      case MethodArg::Float:
        if (!arg) fail(path, "missing \"argument\": " + who + " takes a number");
        p.argument.literal = Value::of(static_cast<double>(number(*arg, arg_path)));
        break;
      case MethodArg::Int:
        if (!arg) fail(path, "missing \"argument\": " + who + " takes an int");
        p.argument.literal = Value::of(integer(*arg, arg_path));
        break;
      case MethodArg::Bool:
        if (!arg) fail(path, "missing \"argument\": " + who + " takes true or false");
        p.argument.literal = Value::of(boolean(*arg, arg_path));
        break;
    }
    return p;
  }

  ScriptSpec script(const Json& j, const std::string& path) const {
    if (!j.is_object()) expected(path, "an object", j);
    ScriptSpec s;
    s.info = &script_class(*member(j, path, "class", true), path_key(path, "class"));
    const Json* fields = member(j, path, "fields");
    if (!fields) return s;
    const std::string fields_path = path_key(path, "fields");
    if (!fields->is_object()) expected(fields_path, "an object of field values", *fields);
    s.fields.reserve(fields->size());
    for (const auto& [name, value] : fields->items()) {
      FieldSpec f;
      f.path = path_key(fields_path, name);
      f.field = s.info->field(name);
      if (!f.field) fail(f.path, s.info->name + " has no field \"" + name + "\"");
      f.value = field_value(*f.field, f.field->kind, value, f.path);
      s.fields.push_back(std::move(f));
    }
    return s;
  }

  ValueSpec literal(Value v) const {
    ValueSpec s;
    s.literal = std::move(v);
    return s;
  }

  ValueSpec object_path(const Json& j, const std::string& path, const std::string& what) const {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) expected(path, what, j);
    ValueSpec s;
    s.kind = ValueSpec::Kind::ObjectPath;
    s.text = j.get<std::string>();
    return s;
  }

  // A field value, directed by the kind the field was registered with.
  ValueSpec field_value(const FieldInfo& f, FieldKind kind, const Json& j,
                        const std::string& path) const {
    switch (kind) {
      case FieldKind::Bool:
        return literal(Value::of(boolean(j, path)));
      case FieldKind::Int:
        return literal(Value::of(integer(j, path)));
      case FieldKind::Float:
        return literal(Value::of(static_cast<double>(number(j, path))));
      case FieldKind::String:
        return literal(Value::of(string(j, path)));
      case FieldKind::Vec3:
        if (!j.is_array()) expected(path, kVectorPhrase, j);
        return literal(Value::of(vec3(j, path, 0.0f)));
      case FieldKind::Color:
        return literal(Value::of(colour(j, path)));
      case FieldKind::Object:
        if (j.is_null()) return literal(Value::null());
        return object_path(j, path, "an object path or null");
      case FieldKind::Component:
        if (j.is_null()) return literal(Value::null());
        return object_path(j, path, "a path to an object with a " + f.component + ", or null");
      case FieldKind::Template: {
        if (j.is_null()) return literal(Value::null());
        const char* what = "\"template:Name\" or null";
        if (!j.is_string()) expected(path, what, j);
        const std::string& s = j.get_ref<const std::string&>();
        if (s.rfind(kTemplatePrefix, 0) != 0 || s.size() == kTemplatePrefix.size())
          expected(path, what, j);
        const std::string name = s.substr(kTemplatePrefix.size());
        if (!templates_.has_template(name)) fail(path, "no template \"" + name + "\"");
        ValueSpec v;
        v.kind = ValueSpec::Kind::TemplateName;
        v.text = name;
        return v;
      }
      case FieldKind::Sound: {
        // Any name is a clip (a missing file plays as a tone); the value is the name.
        if (j.is_null()) return literal(Value::null());
        const char* what = "\"sound:Name\" or null";
        if (!j.is_string()) expected(path, what, j);
        const std::string& s = j.get_ref<const std::string&>();
        if (s.rfind(kSoundPrefix, 0) != 0 || s.size() == kSoundPrefix.size())
          expected(path, what, j);
        return literal(Value::of(s.substr(kSoundPrefix.size())));
      }
      case FieldKind::IntList: {
        if (j.is_null()) return literal(Value::null());
        if (!j.is_array()) expected(path, "a list of ints or null", j);
        std::vector<Value> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i)
          items.push_back(Value::of(integer(j[i], path_index(path, i))));
        return literal(Value::of_list(std::move(items)));
      }
      case FieldKind::List: {
        if (!j.is_array()) expected(path, "a list", j);
        if (f.element == FieldKind::List || f.element == FieldKind::IntList)
          fail(path, "a list of lists cannot be given in a file");
        ValueSpec v;
        v.kind = ValueSpec::Kind::List;
        v.items.reserve(j.size());
        bool all_literal = true;
        for (size_t i = 0; i < j.size(); ++i) {
          v.items.push_back(field_value(f, f.element, j[i], path_index(path, i)));
          all_literal = all_literal && v.items.back().kind == ValueSpec::Kind::Literal;
        }
        if (!all_literal) return v;
        // Nothing to resolve: keep the list as one ready value.
        std::vector<Value> items;
        items.reserve(v.items.size());
        for (auto& e : v.items) items.push_back(std::move(e.literal));
        return literal(Value::of_list(std::move(items)));
      }
    }
    fail(path, "a field of an unknown kind");
  }

  std::string_view file_;
  const TemplateLookup& templates_;
};

// ---- building --------------------------------------------------------------------------------

// A first-match search down the tree by names, inactive objects included.
GameObject* find_by_path(const std::vector<std::unique_ptr<GameObject>>& list,
                         std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& o : list) {
    if (o->destroyed() || o->name() != head) continue;
    if (slash == std::string_view::npos) return o.get();
    if (GameObject* hit = find_by_path(o->children(), rest)) return hit;
  }
  return nullptr;
}

Script* script_of_class(const GameObject& o, const std::string& class_name) {
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<Script*>(c.get()); s && s->type_name() == class_name) return s;
  return nullptr;
}

// The objects built so far whose references wait for the whole tree.
struct Pending {
  struct Entry {
    Script* script = nullptr;
    const ScriptSpec* form = nullptr;
    PointerEvents* events = nullptr;
    const ObjectSpec* object = nullptr;
  };
  std::vector<Entry> entries;
  struct Link {
    const ExtraSpec* extra;
    GameObject* object;
  };
  std::vector<Link> links;
};

void fill_object(const ObjectSpec& s, GameObject& o, Scene& scene, Pending& pending) {
  Transform& t = o.transform();
  t.set_local_position(s.position);
  if (s.rotation != 0.0f) t.set_local_rotation(s.rotation);
  t.set_local_scale(s.scale);
  if (!s.tag.empty()) o.set_tag(s.tag);

  if (s.sprite) {
    auto sp = std::make_unique<Sprite>();
    const SpriteSpec& d = *s.sprite;
    sp->picture = d.picture;
    sp->shape = d.shape;
    sp->size = d.size;
    sp->points = d.points;
    sp->label = d.label;
    sp->world_text = d.world_text;
    sp->color = d.color;
    sp->material_color = d.material_color;
    sp->order = d.order;
    sp->mask = d.mask;
    o.add_component(std::move(sp));
  }
  for (const ColliderSpec& d : s.colliders) {
    auto c = std::make_unique<Collider>();
    c->shape = d.shape;
    c->offset = d.offset;
    c->size = d.size;
    c->radius = d.radius;
    c->points = d.points;
    c->trigger = d.trigger;
    o.add_component(std::move(c));
  }
  if (s.body) {
    auto b = std::make_unique<Body>();
    b->velocity = s.body->velocity;
    b->gravity_scale = s.body->gravity_scale;
    b->kinematic = s.body->kinematic;
    o.add_component(std::move(b));
  }
  if (s.camera) {
    auto c = std::make_unique<Camera>();
    c->orthographic_size = s.camera->size;
    c->pixel_width = s.camera->pixel_width;
    c->pixel_height = s.camera->pixel_height;
    c->background = s.camera->background;
    o.add_component(std::move(c));
  }
  if (!s.pointer_events.empty()) {
    PointerEvents& pe = o.add<PointerEvents>();
    pending.entries.push_back({nullptr, nullptr, &pe, &s});
  }
  for (const ScriptSpec& ss : s.scripts) {
    std::unique_ptr<Script> script = ClassRegistry::instance().create_script(*ss.info);
    Script& raw = o.add_component(std::move(script));
    pending.entries.push_back({&raw, &ss, nullptr, nullptr});
  }
  for (const ExtraSpec& e : s.extras) {
    e.loader->build(e.data.get(), o);
    if (e.loader->link) pending.links.push_back({&e, &o});
  }
  if (!s.active) o.set_active(false);
  for (const ObjectSpec& child : s.children)
    fill_object(child, scene.create(child.name, &o), scene, pending);
}

// Resolves references and fills fields and bound events, once every object exists.
class Resolver {
 public:
  Resolver(Scene& scene, std::string_view file, TemplateLookup* templates, GameObject* copy_root,
           Log* log)
      : scene_(scene), file_(file), templates_(templates), copy_root_(copy_root), log_(log) {}

  void run(const Pending& pending) {
    for (const Pending::Entry& e : pending.entries) {
      if (e.script) fill_fields(*e.script, *e.form);
      if (e.events) fill_events(*e.events, *e.object);
    }
    for (const Pending::Link& l : pending.links) {
      const ComponentReadContext where{file_, l.extra->path};
      try {
        l.extra->loader->link(l.extra->data.get(), *l.object,
                              [this](const std::string& path) { return find(path); }, where);
      } catch (const ContentError& e) {
        if (!copy_root_) throw;
        log_->warning(std::string(e.what()) + "; left empty");
      }
    }
  }

 private:
  // In a scene a problem stops the load; in a template copy it is logged and skipped.
  // Returns false when the problem was logged.
  bool problem(const std::string& path, const std::string& what) {
    if (!copy_root_) throw_content_error(file_, path, what);
    log_->warning(content_message(file_, path, what + "; left empty"));
    return false;
  }

  GameObject* find(const std::string& path) const {
    if (copy_root_) {
      if (path == ".") return copy_root_;
      if (GameObject* o = find_by_path(copy_root_->children(), path)) return o;
    }
    return find_by_path(scene_.roots(), path);
  }

  std::string missing_object(const std::string& target) const {
    return "no object \"" + target + "\"" + (copy_root_ ? " in the copy or the scene" : "");
  }

  // False when a reference could not be resolved (only ever in a template copy).
  bool resolve(const ValueSpec& v, const std::string& path, Value& out) {
    switch (v.kind) {
      case ValueSpec::Kind::Literal:
        out = v.literal;
        return true;
      case ValueSpec::Kind::ObjectPath: {
        GameObject* o = find(v.text);
        out = Value::of_object(o);
        return o ? true : problem(path, missing_object(v.text));
      }
      case ValueSpec::Kind::TemplateName: {
        out = Value::null();
        std::shared_ptr<const ObjectTemplate> t;
        if (templates_) {
          if (!copy_root_) {
            t = templates_->get_template(v.text);
          } else {
            try {
              t = templates_->get_template(v.text);
            } catch (const ContentError& e) {
              log_->warning(std::string(e.what()) + " (a template referred to by " +
                            content_message(file_, path, "left empty") + ")");
              return false;
            }
          }
        }
        if (!t) return problem(path, "no template \"" + v.text + "\"");
        out.kind = Value::Kind::Template;
        out.text = v.text;
        out.tmpl = std::move(t);
        return true;
      }
      case ValueSpec::Kind::List: {
        std::vector<Value> items(v.items.size());
        bool all = true;
        for (size_t i = 0; i < v.items.size(); ++i)
          all = resolve(v.items[i], path_index(path, i), items[i]) && all;
        out = Value::of_list(std::move(items));
        return all;
      }
    }
    return false;
  }

  void fill_fields(Script& script, const ScriptSpec& form) {
    for (const FieldSpec& f : form.fields) {
      Value v;
      // An unresolved single reference leaves the field as it was; in a list the entry
      // stays empty and the rest is kept.
      if (!resolve(f.value, f.path, v) && f.value.kind != ValueSpec::Kind::List) continue;
      try {
        f.field->set(static_cast<void*>(&script), v);
      } catch (const FieldError& e) {
        problem(f.path, e.what());
      }
    }
  }

  void fill_events(PointerEvents& pe, const ObjectSpec& form) {
    for (const PointerSpec& p : form.pointer_events) {
      PointerBinding b;
      b.event = p.event;
      b.script = p.script->name;
      b.method = p.method->name;
      const std::string target_path = path_key(p.path, "target");
      GameObject* target = find(p.target);
      if (!target) {
        problem(target_path, missing_object(p.target));
      } else if (!script_of_class(*target, p.script->name)) {
        problem(target_path, "object \"" + p.target + "\" has no " + p.script->name);
      }
      b.target = target;
      resolve(p.argument, path_key(p.path, "argument"), b.argument);
      pe.bindings.push_back(std::move(b));
    }
  }

  Scene& scene_;
  std::string_view file_;
  TemplateLookup* templates_;
  GameObject* copy_root_;
  Log* log_;
};

}  // namespace

ObjectSpec read_object(const Json& j, const std::string& path, std::string_view file,
                       const TemplateLookup& templates) {
  return Reader(file, templates).object(j, path);
}

void build_scene_objects(const std::vector<ObjectSpec>& objects, Scene& scene,
                         std::string_view file, TemplateLookup* templates) {
  Pending pending;
  for (const ObjectSpec& s : objects) fill_object(s, scene.create(s.name), scene, pending);
  Resolver(scene, file, templates, nullptr, nullptr).run(pending);
}

std::unique_ptr<GameObject> build_template_copy(const ObjectSpec& root, Scene& scene,
                                                std::string_view file, TemplateLookup* templates,
                                                Log& log) {
  // The copy stays detached until the engine adopts it, so nothing in it wakes yet.
  auto tree = std::make_unique<GameObject>(scene, root.name);
  Pending pending;
  fill_object(root, *tree, scene, pending);
  Resolver(scene, file, templates, tree.get(), &log).run(pending);
  return tree;
}

}  // namespace hw
