/*
 * Builds the texts of content errors: the message itself, the path to a value, and a short
 * quotation of it. Readers extend a path with path_key() and path_index() as they descend, then
 * pass it to throw_content_error().
 */
#include "engine/scene/content_error.h"

#include <nlohmann/json.hpp>

namespace hw {

namespace {
constexpr size_t kMaxQuote = 60;

bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}
}  // namespace

std::string content_message(std::string_view file, std::string_view path,
                            std::string_view problem) {
  std::string m(file);
  m += ": ";
  if (!path.empty()) {
    m += path;
    m += ": ";
  }
  m += problem;
  return m;
}

void throw_content_error(std::string_view file, std::string_view path, std::string_view problem) {
  throw ContentError(content_message(file, path, problem));
}

// From "fields", the key "speed" gives fields.speed and "odd key" gives fields["odd key"]; JSON
// dumping escapes quotes inside the key.
std::string path_key(std::string_view path, std::string_view key) {
  std::string p(path);
  if (is_identifier(key)) {
    if (!p.empty()) p += '.';
    p += key;
  } else {
    p += '[';
    p += nlohmann::json(std::string(key)).dump();
    p += ']';
  }
  return p;
}

std::string path_index(std::string_view path, size_t index) {
  std::string p(path);
  p += '[';
  p += std::to_string(index);
  p += ']';
  return p;
}

std::string json_quote(const nlohmann::json& v) {
  // Invalid UTF-8 is replaced instead of throwing, so quoting a bad value cannot hide the error
  // being reported.
  std::string s = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (s.size() <= kMaxQuote) return s;
  // The limit is in bytes, before the three dots are added.
  size_t cut = kMaxQuote;
  // Never split a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return s.substr(0, cut) + "...";
}

}  // namespace hw
