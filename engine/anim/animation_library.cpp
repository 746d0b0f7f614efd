/*
 * Turns the JSON under the anim folder into shared clips and controllers, throwing a ContentError
 * that names the file and the place in it. A request by name goes through read_once, which answers
 * from the kept results or failures, or else parses the file and passes it on. The schema check
 * comes first, because Reader and read_controller then use at() and get() on members without
 * testing that they exist. Controllers look up clip files through the same cache, so two that name
 * one file share one clip, and state names become indices before a controller is handed out.
 */
#include "engine/anim/animation_library.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/reflection.h"
#include "engine/scene/content_error.h"
#include "engine/scene/json_file.h"
#include "engine/scene/schema_set.h"

namespace hw {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kControllerSchema = "anim_controller.schema.json";
constexpr const char* kClipSchema = "anim_clip.schema.json";
constexpr const char* kControllerSuffix = ".controller.json";
constexpr const char* kClipSuffix = ".clip.json";
constexpr const char* kColourPhrase = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";

// Drops a trailing slash as well: "game/content/" has an empty filename, and its parent_path()
// would be the content folder itself instead of the folder that holds it.
fs::path normal(const fs::path& p) {
  fs::path n = fs::absolute(p).lexically_normal();
  if (n.filename().empty()) n = n.parent_path();
  return n;
}

// What a property's keys hold. Width 0: a vector of 2 or 3 numbers.
struct PropertyForm {
  const char* name;
  TrackProperty property;
  TrackValues values;
  // Numbers per key. A row for a single component has width 1, and `first` gives the component:
  // "position.y" is width 1, first 1.
  int width;
  int first;
  // Completes "expected ..., found ..." when a key has the wrong form.
  const char* phrase;
};

constexpr const char* kNumber = "a number";
constexpr const char* kVector = "[x, y] or [x, y, z]";
constexpr const char* kDegrees = "a number of degrees";
// A vector row and its component rows share one TrackProperty; width and first tell them apart, as
// in "position" (0, 0) and "position.z" (1, 2). track() rejects a name that is not here.
constexpr PropertyForm kProperties[] = {
    {"position", TrackProperty::Position, TrackValues::Numbers, 0, 0, kVector},
    {"position.x", TrackProperty::Position, TrackValues::Numbers, 1, 0, kNumber},
    {"position.y", TrackProperty::Position, TrackValues::Numbers, 1, 1, kNumber},
    {"position.z", TrackProperty::Position, TrackValues::Numbers, 1, 2, kNumber},
    {"local_position", TrackProperty::LocalPosition, TrackValues::Numbers, 0, 0, kVector},
    {"local_position.x", TrackProperty::LocalPosition, TrackValues::Numbers, 1, 0, kNumber},
    {"local_position.y", TrackProperty::LocalPosition, TrackValues::Numbers, 1, 1, kNumber},
    {"local_position.z", TrackProperty::LocalPosition, TrackValues::Numbers, 1, 2, kNumber},
    {"rotation", TrackProperty::Rotation, TrackValues::Numbers, 1, 0, kDegrees},
    {"local_rotation", TrackProperty::LocalRotation, TrackValues::Numbers, 1, 0, kDegrees},
    {"scale", TrackProperty::Scale, TrackValues::Numbers, 0, 0, kVector},
    {"scale.x", TrackProperty::Scale, TrackValues::Numbers, 1, 0, kNumber},
    {"scale.y", TrackProperty::Scale, TrackValues::Numbers, 1, 1, kNumber},
    {"scale.z", TrackProperty::Scale, TrackValues::Numbers, 1, 2, kNumber},
    {"active", TrackProperty::Active, TrackValues::Flags, 1, 0, "true or false"},
    {"sprite.picture", TrackProperty::SpritePicture, TrackValues::Texts, 1, 0,
     "a picture name (a non-empty string)"},
    {"sprite.color", TrackProperty::SpriteColor, TrackValues::Numbers, 4, 0, kColourPhrase},
    {"sprite.color.r", TrackProperty::SpriteColor, TrackValues::Numbers, 1, 0, kNumber},
    {"sprite.color.g", TrackProperty::SpriteColor, TrackValues::Numbers, 1, 1, kNumber},
    {"sprite.color.b", TrackProperty::SpriteColor, TrackValues::Numbers, 1, 2, kNumber},
    {"sprite.color.a", TrackProperty::SpriteColor, TrackValues::Numbers, 1, 3, kNumber},
};

// Strictly longer, so a file called just ".clip.json" does not match and cannot give an empty
// name.
bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Reads one document (a clip or a controller) that passed its schema, with messages that
// name the file and the place in it.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
    throw_content_error(file_, path, problem);
  }
  [[noreturn]] void expected(const std::string& path, const std::string& what,
                             const Json& found) const {
    fail(path, "expected " + what + ", found " + json_quote(found));
  }

  // The duration is set before the tracks are read because keys() compares every key time with it.
  // `path` is the clip's place in the document: empty for a clip file, an entry under "clips" for
  // a controller's own clip.
  std::shared_ptr<AnimationClip> clip(const Json& j, std::string name,
                                      const std::string& path) const {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->duration = j.at("duration").get<float>();
    c->loop = j.at("loop").get<bool>();
    const Json& tracks = j.at("tracks");
    const std::string tracks_path = path_key(path, "tracks");
    for (size_t i = 0; i < tracks.size(); ++i)
      c->tracks.push_back(track(tracks[i], *c, path_index(tracks_path, i)));
    return c;
  }

  const std::string& file() const { return file_; }

 private:
  // Settles what the track writes before reading its keys, since that fixes the kind and width
  // each key is checked against.
  AnimationTrack track(const Json& j, const AnimationClip& clip, const std::string& path) const {
    AnimationTrack t;
    t.target = j.value("target", "");
    const bool has_property = j.contains("property");
    const bool has_field = j.contains("field");
    // Equal flags mean both are present or both are missing; has_field then tells which of the two
    // it was.
    if (has_property == has_field)
      fail(path, has_field ? "takes \"property\" or \"field\", not both"
                           : "needs a \"property\" or a \"field\" to write");
    std::string phrase;
    if (has_property) {
      const std::string name = j.at("property").get<std::string>();
      const auto* form = std::find_if(std::begin(kProperties), std::end(kProperties),
                                      [&](const PropertyForm& f) { return name == f.name; });
      if (form == std::end(kProperties))
        fail(path_key(path, "property"), "no property \"" + name + "\"");
      t.property = form->property;
      t.values = form->values;
      // A width of 0 is provisional here: value() replaces it with the length of the first key's
      // vector.
      t.width = form->width;
      t.first = form->first;
      phrase = form->phrase;
    } else {
      field(j.at("field").get<std::string>(), path_key(path, "field"), t);
      // field() lets through bool and float fields alone, so two phrases are enough.
      phrase = t.values == TrackValues::Flags ? "true or false" : "a number";
    }
    keys(j.at("keys"), clip, path_key(path, "keys"), phrase, t);
    return t;
  }

  // Looks the field up among the registered script classes while loading, so a misspelt name fails
  // with its place in the file. The text splits at the first dot: "Door.open" gives class "Door"
  // and field "open".
  void field(const std::string& text, const std::string& path, AnimationTrack& t) const {
    const size_t dot = text.find('.');
    t.property = TrackProperty::Field;
    t.field_class = text.substr(0, dot);
    t.field_name = text.substr(dot + 1);
    const ClassInfo* info = ClassRegistry::instance().script(t.field_class);
    if (!info) fail(path, "no script class \"" + t.field_class + "\"");
    t.field = info->field(t.field_name);
    if (!t.field) fail(path, "class " + t.field_class + " has no field \"" + t.field_name + "\"");
    // The registered kind decides how the keys are read, not the keys themselves, so a key of 1 on
    // a bool field is refused in value().
    if (t.field->kind == FieldKind::Bool) {
      t.values = TrackValues::Flags;
    } else if (t.field->kind == FieldKind::Float) {
      t.values = TrackValues::Numbers;
    } else {
      fail(path, text + " is of kind " + field_kind_name(t.field->kind) +
                     "; tracks write only bool and float fields");
    }
    t.width = 1;
  }

  // Appends times and values in step, so times[k] belongs to the k-th value. Keys are not sorted,
  // only checked. With a duration of 0.5, the times 0, 0.25, 0.25, 0.5 pass, because both
  // comparisons are strict; 0.6 fails at the first.
  void keys(const Json& keys, const AnimationClip& clip, const std::string& path,
            const std::string& phrase, AnimationTrack& t) const {
    for (size_t k = 0; k < keys.size(); ++k) {
      const std::string key_path = path_index(path, k);
      const float time = keys[k][0].get<float>();
      if (time > clip.duration)
        fail(path_index(key_path, 0), "a key at " + json_quote(keys[k][0]) +
                                          " s lies past the clip's end at " +
                                          json_quote(Json(clip.duration)) + " s");
      if (!t.times.empty() && time < t.times.back())
        fail(path_index(key_path, 0),
             "a key at " + json_quote(keys[k][0]) + " s comes after one at a later time");
      t.times.push_back(time);
      value(keys[k][1], path_index(key_path, 1), phrase, t);
    }
  }

  // Appends one key to the list that t.values selects and leaves the other two lists alone.
  // Numbers lie flat, `width` of them per key: at width 3, key 2 starts at numbers[6].
  void value(const Json& v, const std::string& path, const std::string& phrase,
             AnimationTrack& t) const {
    switch (t.values) {
      case TrackValues::Flags:
        if (!v.is_boolean()) expected(path, phrase, v);
        t.flags.push_back(v.get<bool>() ? 1 : 0);
        return;
      case TrackValues::Texts:
        // The type test must stay in front: get_ref throws the JSON library's own type error on
        // anything but a string, without the file and place.
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) expected(path, phrase, v);
        t.texts.push_back(v.get<std::string>());
        return;
      case TrackValues::Numbers:
        break;
    }
    if (t.width == 1) {
      if (!v.is_number()) expected(path, phrase, v);
      t.numbers.push_back(v.get<float>());
    } else if (t.width == 4) {
      colour(v, path, t.numbers);
    } else {
      const bool vector =
          v.is_array() && v.size() >= 2 && v.size() <= 3 &&
          std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); });
      if (!vector) expected(path, phrase, v);
      const int size = static_cast<int>(v.size());
      // The first key fixes the length for the track: [1, 2] sets width 2, and a later [1, 2, 0]
      // is refused. Mixed lengths would break the flat layout, where a key is found by multiplying
      // its index by width.
      if (t.width == 0) {
        t.width = size;
      } else if (t.width != size) {
        expected(path,
                 size == 2 ? std::string("[x, y, z] as in the first key")
                           : std::string("[x, y] as in the first key"),
                 v);
      }
      for (const Json& e : v) t.numbers.push_back(e.get<float>());
    }
  }

  // Whatever form the colour was written in, four floats are appended in the order r, g, b, a,
  // matching width 4.
  void colour(const Json& v, const std::string& path, std::vector<float>& out) const {
    Color c;
    if (!parse_colour(v, c)) expected(path, kColourPhrase, v);
    out.insert(out.end(), {c.r, c.g, c.b, c.a});
  }

  std::string file_;
};

}  // namespace

AnimationLibrary::AnimationLibrary(const std::string& content_dir, const std::string& schema_dir) {
  const fs::path content = normal(content_dir);
  content_dir_ = content.string();
  anim_dir_ = content / "anim";
  // The folder above the content folder, from which shown() names files.
  base_ = content.parent_path();
  if (!schema_dir.empty()) {
    // A given folder wins, then the content folder's own schemas, then the repository's, which
    // serve a content folder that has none. The error_code form makes a failed lookup count as
    // "not a folder" instead of throwing.
    schema_dir_ = normal(schema_dir);
  } else if (std::error_code ec; fs::is_directory(content / "schema", ec)) {
    schema_dir_ = content / "schema";
  } else {
    schema_dir_ = normal(fs::path(HW_SOURCE_DIR) / "content" / "schema");
  }
}

// Defined here because the header only declares SchemaSet, and unique_ptr needs the complete type
// to delete it.
AnimationLibrary::~AnimationLibrary() = default;

std::string AnimationLibrary::shown(const fs::path& p) const {
  const fs::path rel = p.lexically_relative(base_);
  // rel is empty when no relative path exists, so that is tested before its first element is read.
  // A path outside base_ starts with ".." and is cut to its last two parts: "/repo/content/schema"
  // shows as "content/schema".
  if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
  return (p.parent_path().filename() / p.filename()).generic_string();
}

const SchemaSet& AnimationLibrary::schemas() {
  // Made at the first validation, so building a library reads no schemas.
  if (!schemas_) schemas_ = std::make_unique<SchemaSet>(schema_dir_.string(), shown(schema_dir_));
  return *schemas_;
}

namespace {

// A file of the folder read once: what it gave, or its failure thrown again.
template <class T, class Read>
std::shared_ptr<const T> read_once(
    std::map<std::string, std::shared_ptr<const T>, std::less<>>& kept,
    std::map<std::string, std::string, std::less<>>& failures, std::string_view name,
    const fs::path& path, const std::string& file, const Read& read) {
  // Results are kept by name, in one map for each kind. Failures share one map and are kept by
  // file, so a broken clip "Player" does not block a controller "Player".
  if (auto it = kept.find(name); it != kept.end()) return it->second;
  if (auto it = failures.find(file); it != failures.end()) throw ContentError(it->second);
  try {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw_content_error(file, "", "no such file");
    // Reading a controller comes back into this function for its clip files. The result is stored
    // only after `read` returns, so a half-read controller is never kept.
    std::shared_ptr<const T> made = read(read_json_file(path.string(), file));
    kept.emplace(std::string(name), made);
    return made;
  } catch (const ContentError& e) {
    // Only a ContentError is remembered; another exception passes through and the next request
    // tries again. When a clip file breaks a controller, its message is stored twice, under the
    // clip's file and under the controller's.
    failures.emplace(file, e.what());
    throw;
  }
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view name) {
  const fs::path path = anim_dir_ / (std::string(name) + kClipSuffix);
  const std::string file = shown(path);
  return read_once(clips_, failures_, name, path, file, [&](const Json& doc) {
    // Runs on a miss only, since read_once calls this after both maps have been searched.
    schemas().validate(doc, kClipSchema, file);
    return std::shared_ptr<const AnimationClip>(Reader(file).clip(doc, std::string(name), ""));
  });
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view name) {
  const fs::path path = anim_dir_ / (std::string(name) + kControllerSuffix);
  const std::string file = shown(path);
  return read_once(controllers_, failures_, name, path, file,
                   [&](const Json& doc) { return read_controller(name, doc, file); });
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller_from_text(
    std::string_view name, std::string_view text, std::string_view shown_as) {
  const std::string file(shown_as);
  // Goes around read_once, so each call parses again and a failure is not remembered. Clip files
  // the text refers to are still kept by clip().
  return read_controller(name, parse_json_text(text, file), file);
}

// Handles each layer in two passes: the first builds all its states, the second turns the names in
// "transitions", "on_end" and "default" into indices. A transition can therefore lead to a state
// listed further down.
std::shared_ptr<const AnimatorController> AnimationLibrary::read_controller(
    std::string_view name, const Json& doc, const std::string& file) {
  schemas().validate(doc, kControllerSchema, file);
  const Reader reader(file);

  // Read before the layers so that states can find them. They never enter clips_, so two
  // controllers may each have a different clip of the same name.
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> own;
  if (auto clips = doc.find("clips"); clips != doc.end())
    for (const auto& [clip_name, j] : clips->items())
      own.emplace(clip_name, reader.clip(j, clip_name, path_key("clips", clip_name)));

  // Declared outside the layer loop because it spans all layers: a name used in layers[0] is
  // refused in layers[1].
  std::map<std::string, std::string, std::less<>> first_path;  // state name -> its path
  std::vector<AnimLayer> layers;
  const Json& layers_json = doc.at("layers");
  for (size_t l = 0; l < layers_json.size(); ++l) {
    const Json& lj = layers_json[l];
    const std::string lpath = path_index("layers", l);
    AnimLayer layer;
    layer.name = lj.value("name", "Layer " + std::to_string(l));
    const Json& states = lj.at("states");
    for (size_t s = 0; s < states.size(); ++s) {
      const Json& sj = states[s];
      const std::string spath = path_index(path_key(lpath, "states"), s);
      AnimState st;
      st.name = sj.at("name").get<std::string>();
      // A failed emplace leaves the earlier entry in place, so it->second is the path of the first
      // state with this name.
      if (auto [it, added] = first_path.emplace(st.name, spath); !added)
        reader.fail(path_key(spath, "name"), "a second state " + json_quote(sj.at("name")) +
                                                 " (the first is " + it->second + ")");
      st.speed = sj.value("speed", 1.0f);
      if (auto c = sj.find("clip"); c != sj.end()) {
        const std::string clip_name = c->get<std::string>();
        // The controller's own clip hides a clip file of the same name.
        if (auto it = own.find(clip_name); it != own.end()) {
          st.clip = it->second;
        } else {
          std::error_code ec;
          const fs::path clip_file = anim_dir_ / (clip_name + kClipSuffix);
          // Tested here so that a missing clip is reported at the state that names it. A file that
          // exists but is broken fails inside clip(), with its own message.
          if (!fs::is_regular_file(clip_file, ec))
            reader.fail(path_key(spath, "clip"),
                        "no clip " + json_quote(*c) + " in \"clips\" or as " + shown(clip_file));
          st.clip = clip(clip_name);
        }
      }
      layer.states.push_back(std::move(st));
    }
    // States named by transitions, "on_end" and "default" belong to this layer.
    auto state_in_layer = [&](const Json& name_json, const std::string& path) {
      // Searches this layer alone: with states "Idle" and "Walk", "Walk" gives 1, while a state of
      // another layer fails like an unknown name.
      const std::string n = name_json.get<std::string>();
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == n) return static_cast<int>(i);
      reader.fail(path, "no state " + json_quote(name_json) + " in this layer");
    };
    for (size_t s = 0; s < states.size(); ++s) {
      const Json& sj = states[s];
      const std::string spath = path_index(path_key(lpath, "states"), s);
      // The reference stays valid because this pass adds no states to the vector.
      AnimState& st = layer.states[s];
      if (auto ts = sj.find("transitions"); ts != sj.end())
        for (size_t t = 0; t < ts->size(); ++t) {
          const std::string tpath = path_index(path_key(spath, "transitions"), t);
          st.transitions.push_back({(*ts)[t].at("trigger").get<std::string>(),
                                    state_in_layer((*ts)[t].at("to"), path_key(tpath, "to"))});
        }
      if (auto e = sj.find("on_end"); e != sj.end()) {
        // Needs the clip that the first pass attached, since whether it loops is known only from
        // the clip itself.
        if (!st.clip || st.clip->loop)
          reader.fail(
              path_key(spath, "on_end"),
              st.clip ? "the clip loops and never ends; \"on_end\" needs a clip that plays once"
                      : "the state has no clip to end; \"on_end\" needs a clip that plays once");
        st.on_end = state_in_layer(*e, path_key(spath, "on_end"));
      }
    }
    if (auto d = lj.find("default"); d != lj.end())
      layer.default_state = state_in_layer(*d, path_key(lpath, "default"));
    layers.push_back(std::move(layer));
  }
  return std::make_shared<AnimatorController>(std::string(name), std::move(layers));
}

// A missing folder gives an empty list, not an error. "Door.clip.json" is listed as "Door".
std::vector<std::string> AnimationLibrary::names_with(std::string_view suffix) const {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(anim_dir_, ec)) return out;
  for (const auto& entry : fs::directory_iterator(anim_dir_, ec)) {
    const std::string f = entry.path().filename().string();
    if (entry.is_regular_file() && ends_with(f, suffix))
      out.push_back(f.substr(0, f.size() - suffix.size()));
  }
  // Directory order is unspecified; sorting makes the list, and the problem check_all meets first,
  // the same on each run.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> AnimationLibrary::controller_names() const {
  return names_with(kControllerSuffix);
}

std::vector<std::string> AnimationLibrary::clip_names() const { return names_with(kClipSuffix); }

// Uses the same cached loaders, so a successful check leaves everything loaded, and a file that
// failed before fails again with its kept message. Clips go first, so a broken clip file is
// reported before a controller that uses it.
bool AnimationLibrary::check_all(std::string& error) {
  try {
    for (const std::string& n : clip_names()) clip(n);
    for (const std::string& n : controller_names()) controller(n);
    std::error_code ec;
    // The name lists pass over files with other endings, so a "Player.json" would go unnoticed
    // without this scan.
    if (fs::is_directory(anim_dir_, ec))
      for (const auto& entry : fs::directory_iterator(anim_dir_, ec)) {
        const std::string f = entry.path().filename().string();
        if (ends_with(f, ".json") && !ends_with(f, kClipSuffix) && !ends_with(f, kControllerSuffix))
          throw_content_error(shown(entry.path()), "",
                              "an animation file is named NAME.controller.json or NAME.clip.json");
      }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  error.clear();
  return true;
}

}  // namespace hw
