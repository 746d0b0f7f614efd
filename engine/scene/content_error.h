// A broken content file: the one exception that scene, template and schema loading throw.
// Its message always has the form
//
//   FILE: JSONPATH: problem        content/scenes/04_level1_b.json: objects[12].name: ...
//   FILE: line L, column C: problem   for a file that is not JSON at all
//   FILE: problem                  when the problem is the file as a whole
//
// JSONPATH names a value inside the file: keys joined by dots, array entries by index
// (`objects[3].children[0].collider.radius`); a key that is not a plain identifier is
// written quoted in brackets (`fields["odd key"]`).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/printable.h"

namespace hw {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "FILE: PATH: problem", or "FILE: problem" when the path is empty (the whole document).
std::string content_message(std::string_view file, std::string_view path, std::string_view problem);
[[noreturn]] void throw_content_error(std::string_view file, std::string_view path,
                                      std::string_view problem);

// A path one step further down: a key of an object, or an entry of an array.
std::string path_key(std::string_view path, std::string_view key);
std::string path_index(std::string_view path, size_t index);

// A JSON value as messages quote it: compact, cut short when long.
std::string json_quote(const nlohmann::json& v);

}  // namespace hw
