/*
 * Turns JSON objects into ObjectSpec trees, and ObjectSpec trees into live game objects. Reader
 * checks the values and keeps references to objects and templates as text. Building then takes two
 * passes: fill_object creates the whole tree and notes scripts and linkable components in Pending,
 * and Resolver looks up the references and sets the fields, so an object may refer to one created
 * after it. Building takes the specs as const, so one spec can be built repeatedly. An unresolved
 * reference stops a scene, but in a template copy it is logged and left empty.
 */
#include "engine/scene/scene_loader.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"
#include "engine/scene/json_file.h"

namespace hw {

using Json = nlohmann::json;

namespace {

constexpr const char* kColourPhrase = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
constexpr const char* kVectorPhrase = "[x, y] or [x, y, z]";
constexpr std::string_view kTemplatePrefix = "template:";
constexpr std::string_view kSoundPrefix = "sound:";

// Reads the parts of an object that passed its schema: its own keys and scripts; each
// component key goes to its module's reader.
class Reader {
 public:
  // Keeps a view of the file name and a reference to the lookup, so both must outlive the Reader;
  // read_object uses it as a temporary within one call.
  Reader(std::string_view file, const TemplateLookup& templates)
      : file_(file), templates_(templates) {}

  // Recurses through "children", so one call reads a whole subtree. Only "name" is required; any
  // other absent key leaves the ObjectSpec default in place.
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
    // A two-number scale keeps z at 1, so [2, 3] becomes (2, 3, 1); the 0 used for positions would
    // flatten the object.
    if (const Json* v = member(j, path, "scale")) o.scale = vec3(*v, path_key(path, "scale"), 1.0f);
    // Extras follow the order of component_loaders(), whatever the order of the keys in the file.
    // Each one stores its loader's address, so the registered loaders must stay in place for as
    // long as the spec is used.
    for (const ComponentLoader& l : component_loaders())
      if (const Json* v = member(j, path, l.key.c_str())) {
        ComponentReadContext where{file_, path_key(path, l.key)};
        o.extras.push_back({&l, l.read(*v, where), where.path});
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

  // The result points into j and is valid only while the document lives. A key that holds null
  // counts as present, so its own reader decides whether null is allowed. With `required` set the
  // result is never null, which is why callers dereference it untested.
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
    // A finite double can still overflow the cast: 1e39 turns into infinity and is refused.
    if (!std::isfinite(f)) expected(path, "a number within float range", j);
    return f;
  }
  int32_t integer(const Json& j, const std::string& path, const char* what = "an int") const {
    // The test is on how the number was written: 1.0 is stored as floating point and refused,
    // although its value is whole.
    if (!j.is_number_integer()) expected(path, what, j);
    if (j.is_number_unsigned()) {
      // Compared as uint64_t because a value above the int64_t maximum would change if it were
      // read as signed first. 2147483647 passes and 3000000000 is refused.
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
    // Checking the types first reports a wrong element against the whole vector, with both
    // accepted forms in the message. After that, number() can fail only on range, and it names the
    // single element.
    for (const Json& e : j)
      if (!e.is_number()) expected(path, kVectorPhrase, j);
    return {number(j[0], path_index(path, 0)), number(j[1], path_index(path, 1)),
            j.size() == 3 ? number(j[2], path_index(path, 2)) : z_default};
  }
  Color colour(const Json& j, const std::string& path) const {
    Color c;
    if (!parse_colour(j, c)) expected(path, kColourPhrase, j);
    return c;
  }

  // An unknown class is reported while reading, before any object has been built from the spec.
  const ClassInfo& script_class(const Json& j, const std::string& path) const {
    const std::string name = string(j, path);
    const ClassInfo* info = ClassRegistry::instance().script(name);
    if (!info) fail(path, "no script class \"" + name + "\"");
    return *info;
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
    // nlohmann::json keeps object keys sorted, so fields are stored, and later set, in key order
    // and not in the order of the file.
    for (const auto& [name, value] : fields->items()) {
      FieldSpec f;
      f.path = path_key(fields_path, name);
      f.field = s.info->field(name);
      if (!f.field) fail(f.path, s.info->name + " has no field \"" + name + "\"");
      // The kind is passed apart from the field because a list calls field_value again with the
      // same field and its element kind.
      f.value = field_value(*f.field, f.field->kind, value, f.path);
      s.fields.push_back(std::move(f));
    }
    return s;
  }

  // Leaves `kind` at its default, which the list case below and Resolver::resolve rely on being
  // Literal.
  ValueSpec literal(Value v) const {
    ValueSpec s;
    s.literal = std::move(v);
    return s;
  }

  // Only the form is checked here, as the target may not exist before the build; Resolver::find
  // looks it up. An empty path is refused, and null is handled by the callers.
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
        // number() rounds to float before the value is widened again, so 0.1 is stored as roughly
        // 0.1000000015.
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
        // The component name serves only the message here; reading does not check that the target
        // has such a component.
        return object_path(j, path, "a path to an object with a " + f.component + ", or null");
      case FieldKind::Template: {
        if (j.is_null()) return literal(Value::null());
        const char* what = "\"template:Name\" or null";
        if (!j.is_string()) expected(path, what, j);
        const std::string& s = j.get_ref<const std::string&>();
        // rfind with position 0 is a starts-with test. "template:Door" yields "Door", while a bare
        // "template:" is refused because no name is left after the prefix.
        if (s.rfind(kTemplatePrefix, 0) != 0 || s.size() == kTemplatePrefix.size())
          expected(path, what, j);
        const std::string name = s.substr(kTemplatePrefix.size());
        // Asks only whether the template exists; the template itself is fetched by resolve() at
        // build time.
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
        // Null is a value of its own here, distinct from an empty list; the List kind below does
        // not accept null.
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
        // A field records a single element kind, which leaves an inner List nothing to describe
        // its own entries.
        if (f.element == FieldKind::List || f.element == FieldKind::IntList)
          fail(path, "a list of lists cannot be given in a file");
        ValueSpec v;
        v.kind = ValueSpec::Kind::List;
        v.items.reserve(j.size());
        bool all_literal = true;
        for (size_t i = 0; i < j.size(); ++i) {
          v.items.push_back(field_value(f, f.element, j[i], path_index(path, i)));
          // One reference is enough to keep the list unresolved: ["template:A", null] stays a List
          // of two specs, while [1, 2] is folded into one literal below. An empty list has nothing
          // to resolve and is folded too.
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
    // Reached only when `kind` matches none of the cases, since each of them returns or throws.
    fail(path, "a field of an unknown kind");
  }

  std::string_view file_;
  const TemplateLookup& templates_;
};

// ---- building --------------------------------------------------------------------------------

// A first-match search down the tree by names, inactive objects included.
GameObject* find_by_path(const std::vector<std::unique_ptr<GameObject>>& list,
                         std::string_view path) {
  // Splits off the first name: "Room/Door" gives head "Room" and rest "Door". Without a slash the
  // head is the whole path and the search ends at this level.
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& o : list) {
    // Skipping destroyed objects lets a live one of the same name, later in the list, be found.
    if (o->destroyed() || o->name() != head) continue;
    if (slash == std::string_view::npos) return o.get();
    // A match on the head alone does not settle the search. If the first "Room" has no "Door", the
    // next "Room" in the list is tried.
    if (GameObject* hit = find_by_path(o->children(), rest)) return hit;
  }
  return nullptr;
}

// The objects built so far whose references wait for the whole tree.
struct Pending {
  // Points both at a script in the tree and at its spec, so neither may move or be freed until
  // Resolver::run has finished.
  struct Entry {
    Script* script = nullptr;
    const ScriptSpec* form = nullptr;
  };
  std::vector<Entry> entries;
  struct Link {
    const ExtraSpec* extra;
    GameObject* object;
  };
  std::vector<Link> links;
};

// Works depth first, noting an object's scripts before those of its children, so fields are later
// set parent before child. Nothing here looks up another object, because part of the tree does not
// exist yet.
void fill_object(const ObjectSpec& s, GameObject& o, Scene& scene, Pending& pending) {
  Transform& t = o.transform();
  t.set_local_position(s.position);
  if (s.rotation != 0.0f) t.set_local_rotation(s.rotation);
  t.set_local_scale(s.scale);
  if (!s.tag.empty()) o.set_tag(s.tag);

  // The modules' components that come before the scripts, the scripts, then the rest.
  auto build_extra = [&](const ExtraSpec& e) {
    e.loader->build(e.data.get(), o);
    // A loader without a link function is finished once it has built its component; the others get
    // a second call when the whole tree exists.
    if (e.loader->link) pending.links.push_back({&e, &o});
  };
  // The sign of `order` picks the side of the scripts: -1 is built before them, 0 and 1 after.
  // Within each side the order of s.extras is kept, and the numbers themselves are not sorted.
  for (const ExtraSpec& e : s.extras)
    if (e.loader->order < 0) build_extra(e);
  for (const ScriptSpec& ss : s.scripts) {
    std::unique_ptr<Script> script = ClassRegistry::instance().create_script(*ss.info);
    Script& raw = o.add_component(std::move(script));
    pending.entries.push_back({&raw, &ss});
  }
  for (const ExtraSpec& e : s.extras)
    if (e.loader->order >= 0) build_extra(e);
  // Done once the object has its own components but before its children are created, so they are
  // added under a parent already set inactive.
  if (!s.active) o.set_active(false);
  for (const ObjectSpec& child : s.children)
    fill_object(child, scene.create(child.name, &o), scene, pending);
}

// Resolves references and fills fields and bound events, once every object exists.
class Resolver {
 public:
  // copy_root selects the mode. Null means a scene, where problems throw and the log is not used;
  // otherwise log must not be null, as problem() writes to it without a test.
  Resolver(Scene& scene, std::string_view file, TemplateLookup* templates, GameObject* copy_root,
           Log* log)
      : scene_(scene), file_(file), templates_(templates), copy_root_(copy_root), log_(log) {}

  void run(const Pending& pending) {
    // Fields of every script are set before the first link runs, so a link function that reaches a
    // script finds its fields filled.
    for (const Pending::Entry& e : pending.entries) fill_fields(*e.script, *e.form);
    for (const Pending::Link& l : pending.links) {
      ComponentReadContext where{file_, l.extra->path};
      where.copy_log = copy_root_ ? log_ : nullptr;
      try {
        l.extra->loader->link(
            l.extra->data.get(), *l.object, [this](const std::string& path) { return find(path); },
            where);
      } catch (const ContentError& e) {
        // A failed link ends a scene load; in a copy it costs only that link and the loop goes on
        // with the next.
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

  // In a copy, "." means its root, and other paths start at the root's children, so the root's own
  // name is not matched there. The copy is searched before the scene, so a child "Gun" hides a
  // scene root "Gun". In a scene, "." has no special meaning.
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
        // Copied and not moved, because the spec is const and serves later builds too.
        out = v.literal;
        return true;
      case ValueSpec::Kind::ObjectPath: {
        GameObject* o = find(v.text);
        // Set before the failure is reported, so a list entry that finds nothing still holds an
        // empty object value.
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
            // A referenced template whose file is broken throws here. A scene lets that through,
            // while a copy logs it and loses only this reference. Returning false directly,
            // without problem(), keeps it to one warning.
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
        // resolve() stands on the left of && so that it runs for every entry, even after one has
        // failed. With the operands swapped, the entries after the first failure would stay
        // unresolved and unreported.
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
      // The setter can refuse a value that resolved well. problem() adds the field's path: in a
      // scene this throws a ContentError, in a copy it logs and the loop continues with the next
      // field.
      try {
        f.field->set(static_cast<void*>(&script), v);
      } catch (const FieldError& e) {
        problem(f.path, e.what());
      }
    }
  }

  Scene& scene_;
  std::string_view file_;
  TemplateLookup* templates_;
  GameObject* copy_root_;
  Log* log_;
};

}  // namespace

// The result holds pointers to registered classes, fields and component loaders, so it must not
// outlive those registries. The lookup is used only during the call.
ObjectSpec read_object(const Json& j, const std::string& path, std::string_view file,
                       const TemplateLookup& templates) {
  return Reader(file, templates).object(j, path);
}

void build_scene_objects(const std::vector<ObjectSpec>& objects, Scene& scene,
                         std::string_view file, TemplateLookup* templates) {
  Pending pending;
  // Every root and its subtree is created before any reference is resolved, so the first object in
  // the file can name the last. `pending` points into `objects`, which must stay unchanged until
  // run() returns.
  for (const ObjectSpec& s : objects) fill_object(s, scene.create(s.name), scene, pending);
  Resolver(scene, file, templates, nullptr, nullptr).run(pending);
}

// The caller owns the returned tree. A reference that cannot be resolved does not make the call
// fail: the field keeps its earlier value, or the list entry stays empty, and a warning goes to
// `log`.
std::unique_ptr<GameObject> build_template_copy(const ObjectSpec& root, Scene& scene,
                                                std::string_view file, TemplateLookup* templates,
                                                Log& log) {
  // The copy stays detached until the engine adopts it, so nothing in it wakes yet.
  auto tree = std::make_unique<GameObject>(scene, root.name);
  Pending pending;
  fill_object(root, *tree, scene, pending);
  // Passing the tree as copy_root makes paths resolve inside the copy first and turns reference
  // problems into warnings.
  Resolver(scene, file, templates, tree.get(), &log).run(pending);
  return tree;
}

}  // namespace hw
