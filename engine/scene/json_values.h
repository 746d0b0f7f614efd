// Converting the values of a schema-checked content file: the schema has already said
// what each key holds (content/schema and the modules' fragments), so these only turn
// the JSON into engine values and check what a schema cannot say (a number that does not
// fit a float, a colour's words). Problems go through the ComponentReadContext: "FILE:
// PATH: problem".
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"

namespace hw {

// A number as a float; `sub` is the key's path below the context's.
float read_float(const nlohmann::json& j, const ComponentReadContext& where,
                 const std::string& sub);
// [x, y] or [x, y, z]; a missing z takes `z_default`.
Vec3 read_vec3(const nlohmann::json& j, const ComponentReadContext& where, const std::string& sub,
               float z_default);
Vec2 read_vec2(const nlohmann::json& j, const ComponentReadContext& where, const std::string& sub);
std::vector<Vec2> read_points(const nlohmann::json& j, const ComponentReadContext& where,
                              const std::string& sub);
Color read_colour(const nlohmann::json& j, const ComponentReadContext& where,
                  const std::string& sub);

// One of a fixed set of words (the schema's enum), each standing for a value.
template <class E>
E read_keyword(const nlohmann::json& j, const ComponentReadContext& where, const std::string& sub,
               std::initializer_list<std::pair<const char*, E>> words) {
  if (j.is_string())
    for (const auto& [word, value] : words)
      if (j.get_ref<const std::string&>() == word) return value;
  std::string what;
  for (const auto& [word, value] : words)
    what += (what.empty() ? "one of \"" : ", \"") + std::string(word) + "\"";
  where.fail_at(sub, "expected " + what + ", found " + json_quote(j));
}

}  // namespace hw
