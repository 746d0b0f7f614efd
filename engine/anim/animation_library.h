// Animation files: controllers and clips under content/anim/, read, checked against their
// schemas (content/schema/anim_controller.schema.json, anim_clip.schema.json) and kept.
//
// ---- content/anim/NAME.controller.json: the controller NAME ---------------------------
//   { "layers": [ LAYER... ],                  at least one; layer 0 is the base layer
//     "clips": { "CLIP_NAME": CLIP, ... } }     optional: clips used only here
//   LAYER = { "name": "Base",                  optional, for messages
//             "default": "STATE",              optional: the layer's first state otherwise
//             "states": [ STATE... ] }          at least one
//   STATE = { "name": "Player Idle",           unique across all layers of the controller
//             "clip": "CLIP_NAME",             optional (an empty state writes nothing):
//                                              the controller's own clip of that name, else
//                                              content/anim/CLIP_NAME.clip.json
//             "speed": 1,                      optional; negative plays from the end back
//             "transitions": [ { "trigger": "exit_1", "to": "STATE" } ... ],
//             "on_end": "STATE" }              optional, for a clip that plays once
//   Transitions and "on_end" lead to states of the same layer.
//
// ---- content/anim/NAME.clip.json, or an entry of "clips": a CLIP -----------------------
//   { "duration": 0.5,                         seconds, above 0
//     "loop": true,                            false: plays once, holds its last frame
//     "tracks": [ TRACK... ] }
//   TRACK = { "target": "Telo/Golova",         optional: a path below the animated object,
//                                              "" (the default) is the object itself
//             "property": PROPERTY  or  "field": "Class.field",
//             "keys": [ [TIME, VALUE], ... ] }  at least one; times in [0, duration], not
//                                              decreasing (two keys at one time: a jump)
//   PROPERTY and its VALUEs:
//     "position", "local_position", "scale"      [x, y] (z left alone) or [x, y, z], the
//                                                same length in every key
//     "position.x" .. ".z", "local_position.x" .. ".z", "scale.x" .. ".z",
//     "rotation" (world), "local_rotation"       a number (degrees for rotations)
//     "active"                                   true / false: the target's own flag
//     "sprite.picture"                           a picture name (the target's Sprite)
//     "sprite.color"                             "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//     "sprite.color.r" .. ".a"                   a number
//   A "field" track writes a bool field (true / false keys) or a float field (number keys)
//   of the target's script of that class; the class and field must be registered.
//   Numbers, vectors and colours interpolate linearly; bools and names step.
//
// Messages have the form of every content file: "content/anim/Player.controller.json:
// layers[0].states[2].to: no state "Idle" in this layer". A controller whose clip file is
// broken fails with that clip file's message.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/controller.h"

namespace hw {

class SchemaSet;

class AnimationLibrary {
 public:
  // Files come from CONTENT_DIR/anim; schemas from `schema_dir`, by default
  // CONTENT_DIR/schema when it exists, else the repository's content/schema. Messages
  // name files from the folder that holds CONTENT_DIR ("content/anim/X.clip.json").
  explicit AnimationLibrary(const std::string& content_dir, const std::string& schema_dir = {});
  ~AnimationLibrary();
  AnimationLibrary(const AnimationLibrary&) = delete;
  AnimationLibrary& operator=(const AnimationLibrary&) = delete;

  const std::string& content_dir() const { return content_dir_; }

  // Read on first use and kept; a failure is kept too, and thrown again as the same
  // ContentError on every later request.
  std::shared_ptr<const AnimatorController> controller(std::string_view name);
  std::shared_ptr<const AnimationClip> clip(std::string_view name);

  // A controller from text rather than a file (tools and tests), checked the same way;
  // `shown_as` names it in messages. Its clip names may refer to the library's clip
  // files. Not kept.
  std::shared_ptr<const AnimatorController> controller_from_text(std::string_view name,
                                                                 std::string_view text,
                                                                 std::string_view shown_as);

  // The names of the controller and clip files in the folder, sorted.
  std::vector<std::string> controller_names() const;
  std::vector<std::string> clip_names() const;

  // Reads every controller and clip file, stopping at the first problem. False with its
  // message.
  bool check_all(std::string& error);

 private:
  const SchemaSet& schemas();
  std::string shown(const std::filesystem::path& p) const;
  std::shared_ptr<const AnimatorController> read_controller(std::string_view name,
                                                            const nlohmann::json& doc,
                                                            const std::string& file);
  std::vector<std::string> names_with(std::string_view suffix) const;

  std::string content_dir_;
  std::filesystem::path anim_dir_;
  std::filesystem::path base_;
  std::filesystem::path schema_dir_;
  std::unique_ptr<SchemaSet> schemas_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
  std::map<std::string, std::string, std::less<>> failures_;  // messages, by file
};

}  // namespace hw
