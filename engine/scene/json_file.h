// Reading a content file as JSON. Besides plain syntax errors (reported with their line
// and column) a key given twice in one object is an error: a JSON parser would silently
// keep only the last value, and the first would be lost without a word.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace hw {

// Parses text; `file` names it in messages. Throws ContentError.
nlohmann::json parse_json_text(std::string_view text, std::string_view file);

// Reads and parses a file; `file` names it in messages. Throws ContentError.
nlohmann::json read_json_file(const std::string& path, std::string_view file);

// A colour as content files write it: "#rrggbb", "#rrggbbaa" or [r, g, b, a] with each
// in 0..1. False when the value is none of these.
bool parse_colour(const nlohmann::json& j, Color& out);

}  // namespace hw
