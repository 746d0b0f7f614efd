/*
 * Computes how a point light fades with distance, and registers lights with the scene loader and
 * the property system while static objects are initialised. Scene JSON passes through two steps:
 * read turns it into a LightSpec, and build copies that onto a new Light2D. Property setters write
 * to the component directly and apply their own lower limit.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/properties.h"
#include "engine/scene/component_loader.h"

namespace hw {

float Light2D::falloff(float distance) const {
  // Testing the outer radius first settles equal radii: the answer is 0 or 1 and the division
  // below is never reached. The same holds if a property sets the outer radius below the inner
  // one, which leaves a hard edge at the outer radius.
  if (distance >= outer_radius) return 0.0f;
  if (distance <= inner_radius) return 1.0f;
  const float t = (distance - inner_radius) / (outer_radius - inner_radius);
  // Inverted smoothstep, flat at both ends so no ring shows. With radii 1 and 3, distance 2 gives
  // t = 0.5 and a result of 0.5, while distance 1.5 gives t = 0.25 and about 0.84.
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

namespace {

// The parsed form of a light, held between read and build. The reader passes its own fallback
// numbers for intensity and radii, so changing those defaults here alone has no effect on loaded
// scenes.
struct LightSpec {
  LightType type = LightType::Point;
  float intensity = 1.0f;
  float outer_radius = 3.0f;
  float inner_radius = 0.0f;
  Color color;
};

// Expects a hex digit; any character outside 0-9 and a-f is treated as upper case.
int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// A colour that passed the schema: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
Color read_colour(const nlohmann::json& j) {
  if (j.is_array())
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  const std::string s = j.get<std::string>();
  auto byte = [&s](size_t i) {
    return static_cast<float>(hex(s[i]) * 16 + hex(s[i + 1])) / 255.0f;
  };
  // The offsets skip the leading '#', and nine characters means an alpha pair is present. "80"
  // becomes 128 / 255, about 0.5.
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
}

const bool kLightLoader = register_component_loader({
    .key = "light",
    .schema = nlohmann::json::parse(R"({
      "type": "object", "additionalProperties": false,
      "properties": {
        "type": { "enum": ["global", "point"] },
        "intensity": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "outer_radius": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "inner_radius": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "color": { "$ref": "#/definitions/color" }
      }
    })"),
    .read =
        [](const nlohmann::json& j, const ComponentReadContext& where) {
          auto form = std::make_shared<LightSpec>();
          if (j.value("type", "point") == "global") form->type = LightType::Global;
          form->intensity = j.value("intensity", 1.0f);
          if (form->type == LightType::Global) {
            for (const char* key : {"outer_radius", "inner_radius"})
              if (j.contains(key)) where.fail_at(key, "a global light has no radius");
          }
          form->outer_radius = j.value("outer_radius", 3.0f);
          form->inner_radius = j.value("inner_radius", 0.0f);
          // Compares after defaults are filled in, so an inner_radius of 4 given alone is reported
          // against the default outer radius of 3.
          if (form->inner_radius > form->outer_radius)
            where.fail_at("inner_radius", "larger than outer_radius");
          if (j.contains("color")) form->color = read_colour(j["color"]);
          // The untyped pointer still destroys a LightSpec properly, because shared_ptr remembers
          // how to delete what it was created with. The build step must cast back to this same
          // type.
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& form = *static_cast<const LightSpec*>(parsed);
          Light2D& l = o.add<Light2D>();
          l.type = form.type;
          l.intensity = form.intensity;
          l.outer_radius = form.outer_radius;
          l.inner_radius = form.inner_radius;
          l.color = form.color;
        },
    .link = {},
});

const bool kLightProperties = register_properties([](PropertyRegistry& r) {
  auto& t = r.component_type<Light2D>();
  t.add<Light2D>(
      "intensity", [](const Light2D& l) { return Value::of(l.intensity); },
      [](Light2D& l, const Value& v) {
        // With 0 as the first argument, std::max turns NaN into 0 as well as negative numbers.
        l.intensity = std::max(0.0f, property_number(v, "Light.intensity"));
      });
  t.add<Light2D>(
      "outer_radius", [](const Light2D& l) { return Value::of(l.outer_radius); },
      [](Light2D& l, const Value& v) {
        l.outer_radius = std::max(0.0f, property_number(v, "Light.outer_radius"));
      });
});

}  // namespace

}  // namespace hw
