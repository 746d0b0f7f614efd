#include "engine/scene/json_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/scene/content_error.h"

namespace hw {

namespace {

using Json = nlohmann::json;

// Builds the document like nlohmann's own parser, and also knows where it is, so that a
// repeated key can be reported with its path.
class DomBuilder : public nlohmann::json_sax<Json> {
 public:
  Json root;
  std::string duplicate_path;  // set when a key repeats
  size_t error_position = 0;
  std::string error_text;

  bool null() override { return add(Json(nullptr)); }
  bool boolean(bool v) override { return add(Json(v)); }
  bool number_integer(number_integer_t v) override { return add(Json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return add(Json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return add(Json(v)); }
  bool string(string_t& v) override { return add(Json(std::move(v))); }
  bool binary(binary_t& v) override { return add(Json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    Frame& f = frames_.back();
    if (f.node->contains(k)) {
      duplicate_path = path_key(path_of_parents(), k);
      return false;
    }
    f.key = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    error_position = position;
    error_text = ex.what();
    return false;
  }

 private:
  struct Frame {
    Json* node;
    std::string key;  // the key whose value comes next, in an object
  };

  // Places a finished value and returns where it now lives.
  Json* place(Json&& v) {
    if (frames_.empty()) {
      root = std::move(v);
      return &root;
    }
    Frame& f = frames_.back();
    if (f.node->is_array()) {
      f.node->push_back(std::move(v));
      return &f.node->back();
    }
    Json& slot = (*f.node)[f.key];
    slot = std::move(v);
    return &slot;
  }
  bool add(Json&& v) {
    place(std::move(v));
    return true;
  }
  bool open(Json&& empty) {
    frames_.push_back({place(std::move(empty)), {}});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }
  // The path of the innermost open container.
  std::string path_of_parents() const {
    std::string p;
    for (size_t i = 0; i + 1 < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      p = f.node->is_array() ? path_index(p, f.node->size() - 1) : path_key(p, f.key);
    }
    return p;
  }

  std::vector<Frame> frames_;
};

bool literal_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
         c == '-' || c == '.';
}

// nlohmann reports the last character it read, which is the end of the offending token;
// a message is clearer pointing at the token's start. Both count from 1.
// An invalid literal ("tru}") ends on the character that broke it.
size_t token_start(std::string_view text, size_t position, bool invalid_literal) {
  if (position == 0 || position > text.size()) return position;
  size_t p = position - 1;
  if (invalid_literal && !literal_char(text[p]) && p > 0 && literal_char(text[p - 1])) --p;
  if (text[p] == '"') {
    for (size_t i = p; i-- > 0 && text[i] != '\n';) {
      if (text[i] != '"') continue;
      size_t slashes = 0;
      while (i > slashes && text[i - 1 - slashes] == '\\') ++slashes;
      if (slashes % 2 == 0) return i + 1;
    }
    return position;
  }
  if (!literal_char(text[p])) return position;
  while (p > 0 && literal_char(text[p - 1])) --p;
  return p + 1;
}

// The line and column (in characters, not bytes) of the byte at `position`, counted
// from 1 as nlohmann counts it.
void line_and_column(std::string_view text, size_t position, size_t& line, size_t& column) {
  const size_t end = position == 0 ? 0 : std::min(position - 1, text.size());
  line = 1;
  column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while
// parsing value - ..." becomes "syntax error while parsing value - ...".
std::string syntax_problem(const std::string& what) {
  const size_t at = what.find("syntax error");
  if (at != std::string::npos) return what.substr(at);
  const size_t bracket = what.find("] ");
  return "syntax error: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
}

}  // namespace

Json parse_json_text(std::string_view text, std::string_view file) {
  DomBuilder dom;
  const bool ok =
      Json::sax_parse(text.begin(), text.end(), &dom, nlohmann::detail::input_format_t::json,
                      /*strict=*/true, /*ignore_comments=*/false);
  if (ok) return std::move(dom.root);
  if (!dom.duplicate_path.empty()) throw_content_error(file, dom.duplicate_path, "duplicate key");
  size_t line = 0;
  size_t column = 0;
  const bool invalid_literal = dom.error_text.find("invalid literal") != std::string::npos;
  line_and_column(text, token_start(text, dom.error_position, invalid_literal), line, column);
  throw_content_error(file, "line " + std::to_string(line) + ", column " + std::to_string(column),
                      syntax_problem(dom.error_text));
}

Json read_json_file(const std::string& path, std::string_view file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw_content_error(file, "", std::string("cannot be read: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw_content_error(file, "", "cannot be read");
  return parse_json_text(text.str(), file);
}

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool parse_colour(const nlohmann::json& j, Color& out) {
  float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i + 1 < s.size(); i += 2) {
      const int hi = hex_digit(s[i]);
      const int lo = hex_digit(s[i + 1]);
      if (hi < 0 || lo < 0) return false;
      c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
  } else if (j.is_array() && j.size() == 4) {
    for (size_t i = 0; i < 4; ++i) {
      if (!j[i].is_number() || j[i].get<double>() < 0.0 || j[i].get<double>() > 1.0) return false;
      c[i] = static_cast<float>(j[i].get<double>());
    }
  } else {
    return false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace hw
