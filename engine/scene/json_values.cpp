/*
 * Turns JSON values into floats, vectors, point lists and colours for component readers. Compound
 * values pass each number through read_float with the element's own path, so a message points at
 * the bad entry, and the first problem ends the read through where.fail_at.
 */
#include "engine/scene/json_values.h"

#include <cmath>

#include "engine/scene/json_file.h"

namespace hw {

namespace {
// Has to list the same forms that parse_colour accepts.
constexpr const char* kColourPhrase = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";

std::string below(const std::string& sub, size_t index) { return path_index(sub, index); }
}  // namespace

float read_float(const nlohmann::json& j, const ComponentReadContext& where,
                 const std::string& sub) {
  if (!j.is_number()) where.fail_at(sub, "expected a number, found " + json_quote(j));
  // The range test must follow the cast: 1e39 is a finite double but becomes infinity as a float.
  const float f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f))
    where.fail_at(sub, "expected a number within float range, found " + json_quote(j));
  return f;
}

Vec3 read_vec3(const nlohmann::json& j, const ComponentReadContext& where, const std::string& sub,
               float z_default) {
  // With a z_default of 1, [4, 5] gives (4, 5, 1). A third element that is present must be a
  // number; null does not select the default.
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    where.fail_at(sub, "expected [x, y] or [x, y, z], found " + json_quote(j));
  return {read_float(j[0], where, below(sub, 0)), read_float(j[1], where, below(sub, 1)),
          j.size() == 3 ? read_float(j[2], where, below(sub, 2)) : z_default};
}

Vec2 read_vec2(const nlohmann::json& j, const ComponentReadContext& where, const std::string& sub) {
  if (!j.is_array() || j.size() != 2) where.fail_at(sub, "expected [x, y], found " + json_quote(j));
  return {read_float(j[0], where, below(sub, 0)), read_float(j[1], where, below(sub, 1))};
}

std::vector<Vec2> read_points(const nlohmann::json& j, const ComponentReadContext& where,
                              const std::string& sub) {
  if (!j.is_array())
    where.fail_at(sub, "expected a list of at least 3 points [x, y], found " + json_quote(j));
  std::vector<Vec2> out;
  out.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) out.push_back(read_vec2(j[i], where, below(sub, i)));
  return out;
}

Color read_colour(const nlohmann::json& j, const ComponentReadContext& where,
                  const std::string& sub) {
  Color c;
  // parse_colour writes c only when it succeeds.
  if (!parse_colour(j, c))
    where.fail_at(sub, std::string("expected ") + kColourPhrase + ", found " + json_quote(j));
  return c;
}

}  // namespace hw
