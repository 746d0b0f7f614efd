// The sprite's scene key and its properties for the scenario driver.
#include "engine/render/sprite.h"

#include "engine/core/game_object.h"
#include "engine/core/properties.h"

namespace hw {

namespace {

const bool kSpriteProperties = register_properties([](PropertyRegistry& r) {
  auto& t = r.component_type<Sprite>();
  auto channel = [&t](const std::string& name, float Color::*c) {
    const std::string full = "Sprite." + name;
    t.add<Sprite>(
        name, [c](const Sprite& s) { return Value::of(s.color.*c); },
        [c, full](Sprite& s, const Value& v) { s.color.*c = property_number(v, full); });
  };
  channel("r", &Color::r);
  channel("g", &Color::g);
  channel("b", &Color::b);
  channel("a", &Color::a);
  t.add<Sprite>(
      "order", [](const Sprite& s) { return Value::of(s.order); },
      [](Sprite& s, const Value& v) { s.order = property_int(v, "Sprite.order"); });
  t.add<Sprite>(
      "picture", [](const Sprite& s) { return Value::of(s.picture); },
      [](Sprite& s, const Value& v) { s.picture = property_string(v, "Sprite.picture"); });
  t.add<Sprite>(
      "label", [](const Sprite& s) { return Value::of(s.label); },
      [](Sprite& s, const Value& v) { s.label = property_string(v, "Sprite.label"); });
  // Drawn: the sprite is enabled and its object is effectively active.
  t.add<Sprite>("visible", [](const Sprite& s) {
    return Value::of(s.enabled() && s.game_object().active_in_hierarchy());
  });
});

}  // namespace

}  // namespace hw
