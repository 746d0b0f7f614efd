/*
 * Turns a content folder into parsed scenes and templates, builds them into engine scenes on
 * request, and checks the whole folder. A ContentSource passes its calls to a shared Library,
 * which indexes file names at construction, then reads, validates and caches a scene or template
 * when it is first asked for. Templates are looked up in the scene's own set first, then in the
 * Library. The full check builds everything in a scratch engine, also verifying the object names
 * that scripts look for, and check_content adds the registered file checks and logs the outcome.
 */
#include "engine/scene/content_source.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_template.h"
#include "engine/scene/json_file.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/schema_set.h"

namespace hw {

namespace {

void collect_names(const GameObject& o, std::set<std::string, std::less<>>& names) {
  names.emplace(o.name());
  for (const auto& c : o.children()) collect_names(*c, names);
}

// Every script of the tree whose found names (HW_FINDS) the scene lacks is an error; the
// templates its fields hold are queued, since their copies look in the same scene.
void check_tree(const GameObject& o, const std::set<std::string, std::less<>>& names,
                const std::string& file, const std::string& where,
                std::vector<std::shared_ptr<const ObjectTemplate>>& templates) {
  // The path grows by object name as the walk descends, for example "Level/Player/Gun"; for a
  // template copy it begins with "template:" and the template's name.
  const std::string path = where.empty() ? o.name() : where + "/" + o.name();
  for (const auto& c : o.components()) {
    const auto* s = dynamic_cast<const Script*>(c.get());
    if (!s) continue;
    const ClassInfo& info = s->class_info();
    for (const std::string& n : info.finds)
      if (!names.contains(n))
        throw_content_error(
            file, path,
            info.name + " looks for an object named \"" + n + "\", which the scene does not have");
    for (const FieldInfo& f : info.fields) {
      if (f.kind != FieldKind::Template) continue;
      const Value v = f.get(s);
      // Each template is queued once, compared by pointer. This is what lets check_found_names
      // finish when templates hold each other in their fields.
      if (v.tmpl && std::find(templates.begin(), templates.end(), v.tmpl) == templates.end())
        templates.push_back(v.tmpl);
    }
  }
  for (const auto& c : o.children()) check_tree(*c, names, file, path, templates);
}

// The objects that scripts find by name exist in the scene: for the scene's own scripts
// and for those of every template a field of the scene (or of such a template) copies.
void check_found_names(Scene& scene, const std::string& file) {
  // Names come from the scene's own objects before any template is copied, so an object that
  // exists only inside a copy does not satisfy a search.
  std::set<std::string, std::less<>> names;
  for (const auto& r : scene.roots()) collect_names(*r, names);
  std::vector<std::shared_ptr<const ObjectTemplate>> templates;
  for (const auto& r : scene.roots()) check_tree(*r, names, file, "", templates);
  // check_tree may append to the list during the loop, so it goes by index and reads the size anew
  // each time; iterators would not survive the growth.
  for (size_t i = 0; i < templates.size(); ++i) {
    // Holding a shared_ptr of its own keeps the template usable when the list reallocates in
    // check_tree.
    const std::shared_ptr<const ObjectTemplate> t = templates[i];
    // The copy is made just to inspect its scripts and is destroyed at the end of this pass.
    const std::unique_ptr<GameObject> copy = t->build(scene);
    check_tree(*copy, names, file, "template:" + t->name(), templates);
  }
}

}  // namespace

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kSceneSchema = "scene.schema.json";
constexpr const char* kTemplateSchema = "template.schema.json";

// Gives an absolute path without a trailing slash: "content/" run from /work becomes
// "/work/content". The Library needs this, since it takes parent_path to find the folder that
// holds the content.
fs::path normal(const fs::path& p) {
  fs::path n = fs::absolute(p).lexically_normal();
  if (n.filename().empty()) n = n.parent_path();
  return n;
}

std::vector<fs::path> json_files(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
  // Directory iteration has no set order; sorting makes it predictable which of two scene files
  // with the same index is kept. Subfolders are not entered.
  std::sort(out.begin(), out.end());
  return out;
}

// "04_level1_b.json" gives 4; false for a name not of the form NN_name.json.
bool scene_index_of(const std::string& file_name, int& index) {
  size_t digits = 0;
  while (digits < file_name.size() && file_name[digits] >= '0' && file_name[digits] <= '9')
    ++digits;
  const std::string_view rest = std::string_view(file_name).substr(digits);
  // Six digits at most keep std::stoi within int. The rest needs at least one character between
  // '_' and ".json": "04_a.json" leaves "_a.json", 7 characters, and passes, while "04_.json"
  // leaves 6 and fails. The length test also comes before rest[0] is read.
  if (digits == 0 || digits > 6 || rest.size() < std::string_view("_x.json").size() ||
      rest[0] != '_')
    return false;
  index = std::stoi(file_name.substr(0, digits));
  return true;
}

// A scene's own templates: found before the content folder's.
class LocalTemplates : public TemplateLookup {
 public:
  // The outer lookup is held weakly because the Library caches the scenes that own these objects;
  // a strong pointer back would form a cycle and neither would be freed.
  explicit LocalTemplates(std::weak_ptr<TemplateLookup> outer) : outer_(std::move(outer)) {}

  bool has_template(std::string_view name) const override {
    // A declared name counts as present even before its template is added, while get_template
    // hands out only templates already added here or found in the outer lookup.
    if (own_.find(name) != own_.end() || declared_.find(name) != declared_.end()) return true;
    auto outer = outer_.lock();
    return outer && outer->has_template(name);
  }
  std::shared_ptr<const ObjectTemplate> get_template(std::string_view name) override {
    if (auto it = own_.find(name); it != own_.end()) return it->second;
    auto outer = outer_.lock();
    return outer ? outer->get_template(name) : nullptr;
  }

  // Names are declared before any template is read, so that they may refer to each other.
  bool declare(const std::string& name) { return declared_.emplace(name, true).second; }
  void add(std::shared_ptr<ContentTemplate> t) { own_[t->name()] = std::move(t); }
  const std::map<std::string, std::shared_ptr<ContentTemplate>, std::less<>>& own() const {
    return own_;
  }

 private:
  std::weak_ptr<TemplateLookup> outer_;
  std::map<std::string, bool, std::less<>> declared_;
  std::map<std::string, std::shared_ptr<ContentTemplate>, std::less<>> own_;
};

// The parsed form of one scene file, from which the scene can be built repeatedly. keys points at
// entries of scene_key_loaders(), so scene key loaders must be registered before a scene is read:
// a later registration may move them.
struct SceneSpec {
  std::string file;
  std::vector<ObjectSpec> objects;
  std::shared_ptr<LocalTemplates> templates;
  std::vector<std::pair<const SceneKeyLoader*, std::shared_ptr<const void>>> keys;
};

}  // namespace

// The index and caches behind a ContentSource. It must be owned by a shared_ptr, because
// weak_from_this supplies the lookup that templates and scenes keep; in the constructor that
// pointer would still be empty, so no content is read there.
class ContentSource::Library : public TemplateLookup, public std::enable_shared_from_this<Library> {
 public:
  Library(const std::string& content_dir, const std::string& schema_dir) {
    content_ = normal(content_dir);
    base_ = content_.parent_path();
    // A schema folder passed by the caller wins, then the content folder's own "schema", then the
    // one in the source tree.
    if (!schema_dir.empty()) {
      schema_dir_ = normal(schema_dir);
    } else if (std::error_code ec; fs::is_directory(content_ / "schema", ec)) {
      schema_dir_ = content_ / "schema";
    } else {
      schema_dir_ = normal(fs::path(HW_SOURCE_DIR) / "content" / "schema");
    }
    scan();
  }

  std::string content_dir() const { return content_.string(); }

  // How messages name a file.
  std::string shown(const fs::path& p) const {
    const fs::path rel = p.lexically_relative(base_);
    // With base_ /work, /work/content/scenes/01_a.json shows as "content/scenes/01_a.json". A file
    // outside would start with "..", so its last two parts are used instead: /opt/schema shows as
    // "opt/schema".
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    const fs::path tail = p.parent_path().filename() / p.filename();
    return tail.generic_string();
  }

  const SchemaSet& schemas() {
    // The schemas are loaded on first use, so listing scenes or templates does not need them.
    if (!schemas_) schemas_ = std::make_unique<SchemaSet>(schema_dir_.string(), shown(schema_dir_));
    return *schemas_;
  }

  bool has_template(std::string_view name) const override {
    return template_files_.find(name) != template_files_.end();
  }

  std::shared_ptr<const ObjectTemplate> get_template(std::string_view name) override {
    return load_template(name);
  }

  // Returns the cached template, or reads and validates its file. An unknown name gives null, but
  // a broken file throws; nothing is cached then, so the next call reads it again.
  std::shared_ptr<ContentTemplate> load_template(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    auto file = template_files_.find(name);
    if (file == template_files_.end()) return nullptr;
    const std::string shown_name = shown(file->second);
    const Json j = read_json_file(file->second.string(), shown_name);
    schemas().validate(j, kTemplateSchema, shown_name);
    // Templates are indexed by file name, so the name inside must agree: coin.json has to say
    // "coin".
    if (j.at("template").get<std::string>() != name)
      throw_content_error(shown_name, "template",
                          "expected " + Json(std::string(name)).dump() +
                              " as in the file name, found " + json_quote(j.at("template")));
    auto t = read_template(j, "", shown_name, *this, weak_from_this());
    templates_.emplace(std::string(name), t);
    return t;
  }

  const SceneSpec& scene(int index) {
    if (auto it = scenes_.find(index); it != scenes_.end()) return *it->second;
    // When two files claim one index, scene_files_ still holds the first, so the recorded problem
    // has to be thrown before that lookup.
    for (const auto& [i, problem] : scan_problems_)
      if (i == index) throw ContentError(problem);
    auto file = scene_files_.find(index);
    if (file == scene_files_.end())
      throw_content_error(shown(content_ / "scenes"), "",
                          "no scene file for build index " + std::to_string(index));
    // The form enters the cache in the last statement, so an exception on the way leaves no
    // half-read scene behind.
    auto form = std::make_shared<SceneSpec>();
    form->file = shown(file->second);
    const Json j = read_json_file(file->second.string(), form->file);
    schemas().validate(j, kSceneSchema, form->file);
    if (j.at("build_index") != index)
      throw_content_error(form->file, "build_index",
                          "expected " + std::to_string(index) + " as in the file name, found " +
                              json_quote(j.at("build_index")));

    form->templates = std::make_shared<LocalTemplates>(weak_from_this());
    if (auto locals = j.find("templates"); locals != j.end()) {
      // The first pass declares the names and rejects duplicates; the second reads the bodies,
      // when has_template already knows the whole set.
      for (size_t i = 0; i < locals->size(); ++i) {
        const Json& name = (*locals)[i].at("template");
        if (!form->templates->declare(name.get<std::string>()))
          throw_content_error(form->file, path_key(path_index("templates", i), "template"),
                              "a second template " + json_quote(name) + " in this scene");
      }
      for (size_t i = 0; i < locals->size(); ++i)
        form->templates->add(read_template((*locals)[i], path_index("templates", i), form->file,
                                           *form->templates, form->templates));
    }
    const Json& objects = j.at("objects");
    form->objects.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
      form->objects.push_back(
          read_object(objects[i], path_index("objects", i), form->file, *form->templates));
    // Keys are read, and later built, in registration order. The context has no copy_log, so a
    // problem reported through it throws.
    for (const SceneKeyLoader& l : scene_key_loaders())
      if (auto v = j.find(l.key); v != j.end())
        form->keys.emplace_back(&l, l.read(*v, ComponentReadContext{form->file, l.key}));
    // The reference stays valid as long as the Library, since scenes_ holds shared pointers and
    // entries are not removed.
    return *scenes_.emplace(index, std::move(form)).first->second;
  }

  // Scene keys are built after the objects, because their loaders may count on every object of the
  // scene being there.
  void build_scene(int index, Scene& scene_out) {
    const SceneSpec& form = scene(index);
    build_scene_objects(form.objects, scene_out, form.file, form.templates.get());
    for (const auto& [loader, parsed] : form.keys) loader->build(parsed.get(), scene_out);
  }

  std::vector<int> build_indices() const {
    std::vector<int> out;
    for (const auto& [i, f] : scene_files_) out.push_back(i);
    return out;
  }
  std::vector<std::string> template_names() const {
    std::vector<std::string> out;
    for (const auto& [n, f] : template_files_) out.push_back(n);
    return out;
  }

  // The problems found in the folder's file names, in file order.
  const std::vector<std::pair<int, std::string>>& scan_problems() const { return scan_problems_; }

  void check(ContentSource& source) {
    const SchemaSet& s = schemas();
    for (const char* needed : {kSceneSchema, kTemplateSchema})
      if (!s.has(needed)) throw_content_error(shown(schema_dir_), "", std::string("no ") + needed);
    // A badly named file or a doubled index stops the check before anything is built, and the
    // first such problem is the one reported.
    if (!scan_problems_.empty()) throw ContentError(scan_problems_.front().second);

    Engine engine;
    engine.log().set_echo(false);  // copies log references they cannot resolve in a scratch scene
    engine.set_source(&source);
    // Each scene gets its own scratch scene: it is built, its scripts' searches are checked
    // against its objects, and then its local templates are copied once, including those that no
    // field uses. The first exception ends the whole check.
    for (const auto& [index, file] : scene_files_) {
      Scene& scratch = engine.new_empty_scene(index);
      build_scene(index, scratch);
      check_found_names(scratch, scene(index).file);
      for (const auto& [name, t] : scene(index).templates->own()) t->build(scratch);
    }
    Scene& scratch = engine.new_empty_scene(0);
    // Folder templates are loaded and copied in an empty scene, so a broken one is found even if
    // no scene refers to it.
    for (const auto& [name, file] : template_files_) load_template(name)->build(scratch);
  }

 private:
  // Looks at file names only and records problems instead of throwing, so one bad name does not
  // keep the other scenes from loading.
  void scan() {
    for (const fs::path& p : json_files(content_ / "scenes")) {
      int index = 0;
      if (!scene_index_of(p.filename().string(), index)) {
        // An index read from a name is never negative, so -1 cannot be mistaken for a real scene's
        // problem.
        scan_problems_.emplace_back(-1, content_message(shown(p), "",
                                                        "a scene file is named NN_name.json, "
                                                        "NN being its build index"));
        continue;
      }
      // 04_b.json and 4_a.json both give 4; the first in sorted order, 04_b.json, keeps the index
      // and the other is reported.
      auto [it, added] = scene_files_.emplace(index, p);
      if (!added)
        scan_problems_.emplace_back(index, content_message(shown(p), "",
                                                           "build index " + std::to_string(index) +
                                                               " is also " + shown(it->second)));
    }
    for (const fs::path& p : json_files(content_ / "templates"))
      template_files_.emplace(p.stem().string(), p);
  }

  fs::path content_;
  fs::path base_;
  fs::path schema_dir_;
  std::unique_ptr<SchemaSet> schemas_;
  std::map<int, fs::path> scene_files_;
  std::map<std::string, fs::path, std::less<>> template_files_;
  std::vector<std::pair<int, std::string>> scan_problems_;
  std::map<int, std::shared_ptr<SceneSpec>> scenes_;
  std::map<std::string, std::shared_ptr<ContentTemplate>, std::less<>> templates_;
};

// make_shared is required here, not just convenient: weak_from_this in Library works only under
// shared ownership.
ContentSource::ContentSource(const std::string& content_dir, const std::string& schema_dir)
    : lib_(std::make_shared<Library>(content_dir, schema_dir)) {}

ContentSource::~ContentSource() = default;

void ContentSource::build_scene(int build_index, Scene& scene) {
  lib_->build_scene(build_index, scene);
}

// Null means that no template file has this name; a file that exists but cannot be read or
// validated throws.
std::shared_ptr<const ObjectTemplate> ContentSource::find_template(std::string_view name) {
  return lib_->load_template(name);
}

std::string ContentSource::content_dir() const { return lib_->content_dir(); }

std::vector<int> ContentSource::build_indices() const { return lib_->build_indices(); }
std::vector<std::string> ContentSource::template_names() const { return lib_->template_names(); }

// Turns the first exception into a message and false. On success error is emptied, so text from an
// earlier call does not linger.
bool ContentSource::check_all(std::string& error) {
  try {
    lib_->check(*this);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  error.clear();
  return true;
}

namespace {
std::vector<ContentFileCheck>& file_checks() {
  // Made on first call, so checks can register from static initialisers in any order.
  static std::vector<ContentFileCheck> checks;
  return checks;
}
}  // namespace

bool register_content_file_check(ContentFileCheck check) {
  file_checks().push_back(std::move(check));
  return true;
}

const std::vector<ContentFileCheck>& content_file_checks() { return file_checks(); }

std::string default_content_dir() { return (fs::path(HW_SOURCE_DIR) / "content").string(); }

bool check_content(const std::string& content_dir, Log& log) {
  ContentSource source(content_dir);
  std::string error;
  const bool built = source.check_all(error);
  if (!built) log.error(error);
  // The modules' checks of the folder's own files (every picture and sound decoded),
  // each problem reported by name.
  bool files_ok = true;
  // These run even when the build check failed, so one run logs the build problem together with
  // the file problems.
  for (const ContentFileCheck& check : content_file_checks())
    for (const std::string& problem : check(content_dir)) {
      log.error(problem);
      files_ok = false;
    }
  if (!built || !files_ok) return false;
  log.write("content checked: " + std::to_string(source.build_indices().size()) + " scenes, " +
            std::to_string(source.template_names().size()) + " templates");
  return true;
}

}  // namespace hw
