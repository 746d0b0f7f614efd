// GCC 12 warns falsely inside libstdc++ as valijson uses it, in optimised builds:
// std::function within <regex> ("pattern") and std::string::replace in its JSON
// pointers. The pragmas come first so that they cover every header included below.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wrestrict"

#include "engine/scene/schema_set.h"

// valijson reports schema problems by exception only with this set; every file that
// includes valijson must agree on it, and only this one does.
#define VALIJSON_USE_EXCEPTIONS 1
#include <algorithm>
#include <filesystem>
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>
#include <vector>

#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"
#include "engine/scene/json_file.h"

namespace hw {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// One compiled schema per document name. The constructor fills these after all documents are read
// and merged, and validate() looks them up by the same name.
struct SchemaSet::Compiled {
  valijson::Schema schema;
};

namespace {

// Bounds the recursion of phrase() and expand(): a definition whose $ref leads back to itself
// would otherwise never end. Nested combinations count towards it as well as references.
constexpr int kMaxRefDepth = 32;

// One step into a document: an array entry or an object key.
struct Step {
  // Selects the member that counts: index when true, key when false.
  bool is_index = false;
  size_t index = 0;
  std::string key;
};

// A node of one of the schema documents.
struct Node {
  // Points at the document's name in the map. A reference such as "#/definitions/x" names no file,
  // so resolve() needs this to know which document it is in.
  const std::string* doc;
  const Json* json;
};

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The text between the last pair of single quotes: the property name that valijson puts
// at the end of its message.
std::string quoted_name(const std::string& description) {
  // With b at 0 there is no room for an opening quote, and b - 1 would wrap round to a search of
  // the whole string. "Missing required property 'name'." gives name.
  const size_t b = description.rfind('\'');
  if (b == std::string::npos || b == 0) return {};
  const size_t a = description.rfind('\'', b - 1);
  if (a == std::string::npos) return {};
  return description.substr(a + 1, b - a - 1);
}

class SchemaWalker {
 public:
  // Keeps a reference to the map, and the nodes handed out point into it, so the documents must
  // outlive the walker and stay unchanged meanwhile.
  explicit SchemaWalker(const std::map<std::string, Json, std::less<>>& docs) : docs_(docs) {}

  // The schema nodes that apply to the value at `steps`, starting from a whole document.
  std::vector<Node> nodes_at(std::string_view schema, const std::vector<Step>& steps) const {
    // Steps through the schema in parallel with the value. For objects, 0, name it goes from the
    // root to properties/objects, then its items, then properties/name. Several nodes can apply at
    // once, since each is expanded before the step; a branch that knows nothing of the step drops
    // out, and an empty result means that no schema node was found.
    auto it = docs_.find(schema);
    if (it == docs_.end()) return {};
    std::vector<Node> current{{&it->first, &it->second}};
    for (const Step& s : steps) {
      std::vector<Node> next;
      for (const Node& n : current)
        for (const Node& e : expand(n, 0)) step_into(e, s, next);
      current = std::move(next);
    }
    return current;
  }

  // What a node expects, in words.
  std::string phrase(const Node& n, int depth = 0) const {
    if (depth > kMaxRefDepth || !n.json->is_object()) return {};
    const Json& j = *n.json;
    // A written description wins over anything derived from the keywords, even beside a $ref.
    if (auto d = j.find("description"); d != j.end() && d->is_string())
      return d->get<std::string>();
    if (auto r = j.find("$ref"); r != j.end()) {
      Node target;
      return resolve(n, *r, target) ? phrase(target, depth + 1) : std::string();
    }
    // Alternatives gather here without repeats, so "type": ["string", "null"] reads "a string or
    // null".
    std::vector<std::string> parts;
    for (const char* k : {"oneOf", "anyOf"})
      if (auto b = j.find(k); b != j.end() && b->is_array())
        for (const Json& sub : *b) add_part(parts, phrase({n.doc, &sub}, depth + 1));
    if (auto e = j.find("enum"); e != j.end() && e->is_array()) {
      std::string s = "one of ";
      for (size_t i = 0; i < e->size(); ++i) s += (i ? ", " : "") + (*e)[i].dump();
      add_part(parts, s);
    }
    if (auto c = j.find("const"); c != j.end()) add_part(parts, c->dump());
    if (auto t = j.find("type"); t != j.end()) {
      if (t->is_string()) add_part(parts, type_phrase(t->get<std::string>()));
      if (t->is_array())
        for (const Json& one : *t)
          if (one.is_string()) add_part(parts, type_phrase(one.get<std::string>()));
    }
    // The parts of an allOf hold together rather than as alternatives, so they are consulted only
    // when the node's own keywords said nothing.
    if (parts.empty())
      if (auto b = j.find("allOf"); b != j.end() && b->is_array())
        for (const Json& sub : *b) add_part(parts, phrase({n.doc, &sub}, depth + 1));
    return join_or(parts);
  }

  static void add_part(std::vector<std::string>& parts, const std::string& p) {
    if (!p.empty() && std::find(parts.begin(), parts.end(), p) == parts.end()) parts.push_back(p);
  }
  static std::string join_or(const std::vector<std::string>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? " or " : "") + parts[i];
    return s;
  }

 private:
  static std::string type_phrase(const std::string& t) {
    if (t == "string") return "a string";
    if (t == "number") return "a number";
    if (t == "integer") return "an integer";
    if (t == "boolean") return "true or false";
    if (t == "object") return "an object";
    if (t == "array") return "a list";
    if (t == "null") return "null";
    return t;
  }

  // Finds the target of a $ref of the form "file#/pointer". Without a file part it searches the
  // document of `from`; without a pointer it yields the whole document. `out` is set only on
  // success, so callers must test the result before they use it.
  bool resolve(const Node& from, const Json& ref, Node& out) const {
    if (!ref.is_string()) return false;
    const std::string r = ref.get<std::string>();
    const size_t hash = r.find('#');
    std::string file = r.substr(0, hash);
    if (starts_with(file, "./")) file = file.substr(2);
    const std::string pointer = hash == std::string::npos ? std::string() : r.substr(hash + 1);
    auto it = file.empty() ? docs_.find(*from.doc) : docs_.find(file);
    if (it == docs_.end()) return false;
    // The pointer's constructor throws on bad syntax and at() on a missing target. Both become
    // false, so that wording one problem does not raise another.
    try {
      const Json::json_pointer p(pointer);
      // The target's own document name goes along, so that further local references inside it
      // resolve there and not in the referring file.
      out = {&it->first, &it->second.at(p)};
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // A node and every node it stands for: its $ref target, its combinations and branches.
  std::vector<Node> expand(const Node& n, int depth) const {
    std::vector<Node> out;
    if (depth > kMaxRefDepth || !n.json->is_object()) return out;
    const Json& j = *n.json;
    // A $ref replaces its node: keywords beside it are ignored, and the node itself is not in the
    // result.
    if (auto r = j.find("$ref"); r != j.end()) {
      Node target;
      if (resolve(n, *r, target)) out = expand(target, depth + 1);
      return out;
    }
    out.push_back(n);
    for (const char* k : {"allOf", "anyOf", "oneOf"})
      if (auto b = j.find(k); b != j.end() && b->is_array())
        for (const Json& sub : *b)
          for (const Node& e : expand({n.doc, &sub}, depth + 1)) out.push_back(e);
    // Both branches are taken, because the walker has only the schema and cannot tell which way
    // the "if" went for the value.
    for (const char* k : {"then", "else"})
      if (auto b = j.find(k); b != j.end())
        for (const Node& e : expand({n.doc, &*b}, depth + 1)) out.push_back(e);
    return out;
  }

  // Appends the child schema for one step, or nothing when the node does not describe it. Nodes
  // come from expand(), which returns only JSON objects.
  static void step_into(const Node& n, const Step& s, std::vector<Node>& out) {
    const Json& j = *n.json;
    if (s.is_index) {
      auto items = j.find("items");
      if (items == j.end()) return;
      if (items->is_object()) {
        out.push_back({n.doc, &*items});
      } else if (items->is_array()) {
        // A list under "items" gives one schema per position. With two of them, indexes 0 and 1
        // use their own and index 2 falls to additionalItems.
        if (s.index < items->size()) {
          out.push_back({n.doc, &(*items)[s.index]});
        } else if (auto more = j.find("additionalItems"); more != j.end() && more->is_object()) {
          out.push_back({n.doc, &*more});
        }
      }
      return;
    }
    // additionalProperties covers only keys that "properties" does not name, hence the return once
    // a named one is found.
    if (auto props = j.find("properties"); props != j.end() && props->is_object()) {
      if (auto p = props->find(s.key); p != props->end()) {
        out.push_back({n.doc, &*p});
        return;
      }
    }
    if (auto more = j.find("additionalProperties"); more != j.end() && more->is_object())
      out.push_back({n.doc, &*more});
  }

  const std::map<std::string, Json, std::less<>>& docs_;
};

}  // namespace

// Order matters here: all documents are read first, then the modules' keys are merged in, and only
// then is anything compiled, because a schema may refer to any other document and must see its
// merged form.
SchemaSet::SchemaSet(const std::string& dir, const std::string& shown_as) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw_content_error(shown_as, "", "no schema folder here");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the first broken file reported the same on each
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& p : files) {
    const std::string name = p.filename().string();
    // The bare file name is the key by which $ref and validate() find a document.
    documents_.emplace(name, read_json_file(p.string(), shown_as + "/" + name));
  }
  // Component kinds that modules register join the object definition.
  if (auto it = documents_.find("object.schema.json"); it != documents_.end()) {
    Json* props = nullptr;
    // contains() comes first because operator[] would add the missing entries to the document.
    if (it->second.contains("definitions") && it->second["definitions"].contains("object"))
      props = &it->second["definitions"]["object"]["properties"];
    if (props)
      for (const ComponentLoader& l : component_loaders()) {
        (*props)[l.key] = l.schema;
        // `props` stays valid while definitions are added: JSON objects here are std::map based,
        // and inserting moves no existing entry.
        for (const auto& [name, definition] : l.definitions.items())
          it->second["definitions"][name] = definition;
      }
  }
  if (auto it = documents_.find("scene.schema.json"); it != documents_.end())
    for (const SceneKeyLoader& l : scene_key_loaders()) it->second["properties"][l.key] = l.schema;

  using Adapter = valijson::adapters::NlohmannJsonAdapter;
  // Serves references to other files from the documents already in memory, by file name without
  // "./" or fragment; null for a name that was not read.
  auto fetch = [this](const std::string& uri) -> const Json* {
    std::string file = uri.substr(0, uri.find('#'));
    if (starts_with(file, "./")) file = file.substr(2);
    auto it = documents_.find(file);
    return it == documents_.end() ? nullptr : &it->second;
  };
  auto release = [](const Json*) {};  // the documents stay ours
  for (const auto& [name, doc] : documents_) {
    auto compiled = std::make_unique<Compiled>();
    try {
      valijson::SchemaParser parser(valijson::SchemaParser::kDraft7);
      Adapter adapter(doc);
      parser.populateSchema(adapter, compiled->schema, fetch, release);
    } catch (const std::exception& e) {
      throw_content_error(shown_as + "/" + name, "",
                          std::string("not a usable schema: ") + e.what());
    }
    compiled_.emplace(name, std::move(compiled));
  }
}

// Defined here, where Compiled is a complete type and can be destroyed.
SchemaSet::~SchemaSet() = default;

bool SchemaSet::has(std::string_view schema) const {
  return compiled_.find(schema) != compiled_.end();
}

// Returns quietly when the document matches; otherwise throws ContentError with a single problem,
// chosen by describe_failure().
void SchemaSet::validate(const Json& doc, std::string_view schema, std::string_view file) const {
  auto it = compiled_.find(schema);
  if (it == compiled_.end())
    throw_content_error(file, "", "no schema " + std::string(schema) + " to check it with");
  valijson::Validator validator;
  // Given a results object, valijson goes on past the first error, which leaves describe_failure()
  // a choice.
  valijson::ValidationResults results;
  valijson::adapters::NlohmannJsonAdapter adapter(doc);
  if (validator.validate(it->second->schema, adapter, &results)) return;
  throw ContentError(std::string(file) + ": " + describe_failure(doc, schema, &results));
}

// Picks the deepest problem that is not merely a consequence of another (valijson also
// reports every enclosing "failed to validate against ..." ), and words it.
std::string SchemaSet::describe_failure(const Json& doc, std::string_view schema,
                                        const void* raw_results) const {
  // The cast is unchecked, so the caller must pass a valijson::ValidationResults.
  const auto& results = *static_cast<const valijson::ValidationResults*>(raw_results);
  struct Candidate {
    std::vector<Step> steps;
    std::string path;
    const Json* value = nullptr;
    std::string description;
    bool unknown_key = false;
    size_t depth = 0;
  };
  // Leaves are problems in their own right; the others are the enclosing "Failed to validate"
  // reports, used only when there is no leaf.
  std::vector<Candidate> leaves;
  std::vector<Candidate> others;
  for (const auto& error : results) {
    Candidate c;
    const Json* cur = &doc;
    bool ok = true;
    // Entry 0 stands for the document root. The rest are wrapped in one character on each side, so
    // "[name]" becomes name.
    for (size_t i = 1; i < error.context.size() && ok; ++i) {
      const std::string& seg = error.context[i];
      const std::string inner = seg.size() >= 2 ? seg.substr(1, seg.size() - 2) : seg;
      Step s;
      // The value itself decides between index and key, as "[0]" could be either.
      if (cur->is_array()) {
        s.is_index = true;
        s.index = std::stoul(inner);
        ok = s.index < cur->size();
        if (ok) cur = &(*cur)[s.index];
        c.path = path_index(c.path, s.index);
      } else if (cur->is_object()) {
        s.key = inner;
        auto f = cur->find(inner);
        ok = f != cur->end();
        if (ok) cur = &*f;
        c.path = path_key(c.path, inner);
      } else {
        ok = false;
      }
      c.steps.push_back(std::move(s));
    }
    // An error whose path cannot be followed in the document has no value to quote and is left
    // out.
    if (!ok) continue;
    c.value = cur;
    c.description = error.description;
    c.unknown_key =
        starts_with(c.description, "Object contains a property that could not be validated");
    // An unknown key is reported on the object that holds it, but the problem lies one level
    // further down. In objects[0] it has 2 steps and depth 3, level with a bad value at
    // objects[0].name.
    c.depth = c.steps.size() + (c.unknown_key ? 1 : 0);
    (starts_with(c.description, "Failed to validate") ? others : leaves).push_back(std::move(c));
  }
  std::vector<Candidate>& pool = leaves.empty() ? others : leaves;
  if (pool.empty()) return "does not match " + std::string(schema);
  const Candidate* best = &pool.front();
  // Strictly greater, so among equally deep problems the one reported first wins.
  for (const Candidate& c : pool)
    if (c.depth > best->depth) best = &c;

  auto with_path = [&](const std::string& problem) {
    return best->path.empty() ? problem : best->path + ": " + problem;
  };
  // Unknown and missing keys are worded from the key's name alone; only other problems need the
  // schema walk below.
  if (best->unknown_key)
    return with_path("unknown key " + Json(quoted_name(best->description)).dump());
  if (starts_with(best->description, "Missing required property"))
    return with_path("missing " + Json(quoted_name(best->description)).dump());

  SchemaWalker walker(documents_);
  std::vector<std::string> parts;
  for (const Node& n : walker.nodes_at(schema, best->steps))
    SchemaWalker::add_part(parts, walker.phrase(n));
  const std::string expected = SchemaWalker::join_or(parts);
  std::string problem;
  if (!expected.empty()) {
    problem = "expected " + expected + ", found " + json_quote(*best->value);
  } else {
    // No schema node had words for this place, so valijson's own text is used, without its full
    // stop because the sentence goes on.
    problem = best->description;
    if (!problem.empty() && problem.back() == '.') problem.pop_back();
    problem += ", found " + json_quote(*best->value);
  }
  return with_path(problem);
}

}  // namespace hw
