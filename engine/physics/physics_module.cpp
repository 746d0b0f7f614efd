// The physics module's scene keys (colliders, bodies) and properties.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/json_values.h"

namespace hw {

namespace {

using Json = nlohmann::json;

// Holds one collider's settings between reading and building, independent of any object. The
// defaults here stand for keys the scene leaves out.
struct ColliderSpec {
  ShapeKind shape = ShapeKind::Box;
  Vec2 offset;
  Vec2 size{1.0f, 1.0f};
  float radius = 0.5f;
  std::vector<Vec2> points;
  bool trigger = true;
};

// A key that the chosen shape has no use for is a mistake (a forgotten "shape").
void reject_unused(const Json& j, const ComponentReadContext& where, const std::string& at,
                   const char* key, const char* owner) {
  // Presence alone is tested, so a key holding null is reported too.
  if (j.contains(key))
    where.fail_at(path_key(at, key), std::string(owner) + " takes no \"" + key + "\"");
}

// The shape is read first because it decides which other keys are accepted: { "radius": 2 }
// without a shape counts as a box, so "radius" is reported.
ColliderSpec read_collider(const Json& j, const ComponentReadContext& where,
                           const std::string& at) {
  ColliderSpec c;
  if (auto v = j.find("shape"); v != j.end())
    c.shape = read_keyword<ShapeKind>(
        *v, where, path_key(at, "shape"),
        {{"box", ShapeKind::Box}, {"circle", ShapeKind::Circle}, {"polygon", ShapeKind::Polygon}});
  switch (c.shape) {
    case ShapeKind::Box:
      reject_unused(j, where, at, "radius", "a box collider");
      reject_unused(j, where, at, "points", "a box collider");
      if (auto v = j.find("size"); v != j.end())
        c.size = read_vec2(*v, where, path_key(at, "size"));
      break;
    case ShapeKind::Circle:
      reject_unused(j, where, at, "size", "a circle collider");
      reject_unused(j, where, at, "points", "a circle collider");
      if (auto v = j.find("radius"); v != j.end())
        c.radius = read_float(*v, where, path_key(at, "radius"));
      break;
    case ShapeKind::Polygon:
      reject_unused(j, where, at, "size", "a polygon collider");
      reject_unused(j, where, at, "radius", "a polygon collider");
      // Indexing a const Json with a missing key is undefined behaviour, so this relies on the
      // schema, which requires "points" once the shape is "polygon".
      c.points = read_points(j["points"], where, path_key(at, "points"));
      break;
  }
  // Offset and trigger apply to every shape, so they are read outside the switch.
  if (auto v = j.find("offset"); v != j.end())
    c.offset = read_vec2(*v, where, path_key(at, "offset"));
  c.trigger = j.value("trigger", true);
  return c;
}

// Initialising this constant registers the loader as a side effect. The work is in two halves:
// read turns the JSON into a list of specs, and build makes one component from each spec, so bad
// values are reported before any component exists.
const bool kColliderLoader = register_component_loader({
    .key = "collider",
    .schema = Json::parse(R"json({
      "description": "a collider or a list of colliders",
      "oneOf": [
        { "$ref": "#/definitions/collider" },
        { "type": "array", "items": { "$ref": "#/definitions/collider" } }
      ]
    })json"),
    .read = [](const Json& j, const ComponentReadContext& where) -> std::shared_ptr<const void> {
      // A single collider and a list both become a vector, so build has one case to handle. An
      // empty array gives an empty vector and adds no collider.
      auto list = std::make_shared<std::vector<ColliderSpec>>();
      if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
          list->push_back(read_collider(j[i], where, path_index("", i)));
      } else {
        list->push_back(read_collider(j, where, ""));
      }
      // Converting to shared_ptr<const void> keeps the original deleter, so the vector is still
      // destroyed as a vector.
      return list;
    },
    .build =
        [](const void* parsed, GameObject& o) {
          // The cast must name exactly the type that read allocated, since a void pointer carries
          // nothing to check it against. The specs are only read and copied, so the parsed list
          // stays intact.
          for (const ColliderSpec& d : *static_cast<const std::vector<ColliderSpec>*>(parsed)) {
            auto c = std::make_unique<Collider>();
            c->shape = d.shape;
            c->offset = d.offset;
            c->size = d.size;
            c->radius = d.radius;
            c->points = d.points;
            c->trigger = d.trigger;
            // Ownership passes to the object here, after all fields are set, so the object never
            // receives a half-filled collider.
            o.add_component(std::move(c));
          }
        },
    .link = {},
    .order = -40,  // after the sprite, before the body
    .definitions = Json::parse(R"json({
      "collider": {
        "type": "object",
        "additionalProperties": false,
        "properties": {
          "shape": { "enum": ["box", "circle", "polygon"] },
          "size": { "$ref": "#/definitions/size" },
          "radius": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
          "points": { "$ref": "#/definitions/points" },
          "offset": { "$ref": "#/definitions/vec2" },
          "trigger": { "type": "boolean" }
        },
        "if": { "required": ["shape"], "properties": { "shape": { "const": "polygon" } } },
        "then": { "required": ["points"] }
      }
    })json"),
});

// The defaults mirror those of Body, so an empty "body" object builds the same component as a
// plain Body.
struct BodySpec {
  Vec3 velocity;
  float gravity_scale = 1.0f;
  bool kinematic = false;
};

// Works like the collider loader, but the schema accepts one object and no list. Its order of -30
// comes after the collider's -40.
const bool kBodyLoader = register_component_loader({
    .key = "body",
    .schema = Json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "properties": {
        "velocity": { "$ref": "#/definitions/vec" },
        "gravity_scale": { "type": "number" },
        "kinematic": { "type": "boolean" }
      }
    })json"),
    .read = [](const Json& j, const ComponentReadContext& where) -> std::shared_ptr<const void> {
      auto b = std::make_shared<BodySpec>();
      if (auto v = j.find("velocity"); v != j.end())
        b->velocity = read_vec3(*v, where, "velocity", 0.0f);
      if (auto v = j.find("gravity_scale"); v != j.end())
        b->gravity_scale = read_float(*v, where, "gravity_scale");
      b->kinematic = j.value("kinematic", false);
      return b;
    },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& d = *static_cast<const BodySpec*>(parsed);
          auto b = std::make_unique<Body>();
          // The physics step moves the object by x and y of this velocity and leaves its z
          // position alone.
          b->velocity = d.velocity;
          b->gravity_scale = d.gravity_scale;
          // Being kinematic turns off gravity only; the velocity still moves the object at each
          // step.
          b->kinematic = d.kinematic;
          o.add_component(std::move(b));
        },
    .link = {},
    .order = -30,
});

// A write goes through set_enabled, the component's own switch, instead of setting a field
// directly. Shape, size and the other settings are not registered here.
const bool kColliderProperties = register_properties([](PropertyRegistry& r) {
  r.component_type<Collider>().add<Collider>(
      "enabled", [](const Collider& c) { return Value::of(c.enabled()); },
      [](Collider& c, const Value& v) { c.set_enabled(property_bool(v, "Collider.enabled")); });
});

}  // namespace

}  // namespace hw
