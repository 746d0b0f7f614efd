// The physics module's scene keys (colliders, bodies) and properties.
#include "engine/core/game_object.h"
#include "engine/core/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace hw {

namespace {

const bool kColliderProperties = register_properties([](PropertyRegistry& r) {
  r.component_type<Collider>().add<Collider>(
      "enabled", [](const Collider& c) { return Value::of(c.enabled()); },
      [](Collider& c, const Value& v) { c.set_enabled(property_bool(v, "Collider.enabled")); });
});

}  // namespace

}  // namespace hw
