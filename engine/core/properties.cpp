/*
 * Holds the process-wide table that maps names such as "Transform.x" or "Screen.width" to getters
 * and setters. The registry fills in the built-in transform, screen and app entries as it is
 * constructed, and other modules add theirs through register_properties. A reader looks up a type
 * or group first, then a property in it, and calls the stored function with the component or
 * engine. Setters pass the incoming value through the property_* checks, which throw PropertyError
 * on a mismatch.
 */
#include "engine/core/properties.h"

#include <cmath>

#include "engine/core/engine.h"

namespace hw {

namespace {

std::string wrong_kind(const Value& v, std::string_view property, const char* wanted) {
  return std::string(property) + " wants " + wanted + ", not " + v.describe();
}

// One axis of a vector that the transform reads and writes whole.
void add_axis(ComponentType& t, std::string name, Vec3 (Transform::*get)() const,
              void (Transform::*set)(Vec3), float Vec3::*axis) {
  // Built before name is moved from below, and captured by value because the setter outlives this
  // call.
  const std::string full = "Transform." + name;
  t.add<Transform>(
      std::move(name), [get, axis](const Transform& tr) { return Value::of((tr.*get)().*axis); },
      [get, set, axis, full](Transform& tr, const Value& v) {
        // Reads the whole vector, replaces one axis and writes it back, so the other two keep
        // their values. get and set must therefore use the same space, world or local. A wrong
        // kind throws before set is called, leaving the transform untouched.
        Vec3 p = (tr.*get)();
        p.*axis = property_number(v, full);
        (tr.*set)(p);
      });
}

void add_transform(PropertyRegistry& r) {
  // The finder receives a const object but must return a component that setters can change, hence
  // the const_cast. It never returns null, as transform() yields a reference.
  auto& t = r.component_type("Transform", [](const GameObject& o) -> Component* {
    return const_cast<Transform*>(&o.transform());
  });
  add_axis(t, "x", &Transform::position, &Transform::set_position, &Vec3::x);
  add_axis(t, "y", &Transform::position, &Transform::set_position, &Vec3::y);
  add_axis(t, "z", &Transform::position, &Transform::set_position, &Vec3::z);
  add_axis(t, "local_x", &Transform::local_position, &Transform::set_local_position, &Vec3::x);
  add_axis(t, "local_y", &Transform::local_position, &Transform::set_local_position, &Vec3::y);
  t.add<Transform>(
      "rotation", [](const Transform& tr) { return Value::of(tr.rotation()); },
      [](Transform& tr, const Value& v) {
        tr.set_rotation(property_number(v, "Transform.rotation"));
      });
  add_axis(t, "scale_x", &Transform::local_scale, &Transform::set_local_scale, &Vec3::x);
  add_axis(t, "scale_y", &Transform::local_scale, &Transform::set_local_scale, &Vec3::y);
}

void add_screen_and_app(PropertyRegistry& r) {
  r.engine_group("Screen")
      .add(
          "width", [](Engine& e, std::string_view) { return Value::of(e.screen().width); },
          [](Engine& e, std::string_view, const Value& v) {
            e.screen().width = property_int(v, "Screen.width");
          })
      .add(
          "height", [](Engine& e, std::string_view) { return Value::of(e.screen().height); },
          [](Engine& e, std::string_view, const Value& v) {
            e.screen().height = property_int(v, "Screen.height");
          })
      .add(
          "fullscreen",
          [](Engine& e, std::string_view) { return Value::of(e.screen().fullscreen); },
          [](Engine& e, std::string_view, const Value& v) {
            e.screen().fullscreen = property_bool(v, "Screen.fullscreen");
          });
  r.engine_group("App").add(
      "quit_requested", [](Engine& e, std::string_view) { return Value::of(e.quit_requested()); },
      [](Engine& e, std::string_view, const Value& v) {
        // Writing false withdraws a pending quit request.
        if (property_bool(v, "App.quit_requested"))
          e.quit();
        else
          e.clear_quit();
      });
}

}  // namespace

const ComponentProperty* ComponentType::property(std::string_view n) const {
  for (const auto& p : properties)
    if (p.name == n) return &p;
  return nullptr;
}

// An exact name wins over "*" wherever the two stand in the list, so the wildcard is only
// remembered until the loop ends.
const EngineProperty* EngineGroup::property(std::string_view n) const {
  const EngineProperty* any = nullptr;
  for (const auto& p : properties) {
    if (p.name == n) return &p;
    if (p.name == "*") any = &p;
  }
  return any;
}

EngineGroup& EngineGroup::add(std::string property_name,
                              std::function<Value(Engine&, std::string_view)> get,
                              std::function<void(Engine&, std::string_view, const Value&)> set) {
  properties.push_back({std::move(property_name), std::move(get), std::move(set)});
  return *this;
}

// Passes *this on: calling instance() here would re-enter the initialisation of its own static.
PropertyRegistry::PropertyRegistry() {
  add_transform(*this);
  add_screen_and_app(*this);
}

// Built on the first call, so static initialisers in other files can register in whatever order
// they run.
PropertyRegistry& PropertyRegistry::instance() {
  static PropertyRegistry registry;
  return registry;
}

// For a name already present the existing type is returned and the new find is dropped, so several
// callers can extend one type. Entries are held by pointer, which keeps returned references valid
// while types_ grows.
ComponentType& PropertyRegistry::component_type(std::string name,
                                                std::function<Component*(const GameObject&)> find) {
  for (auto& t : types_)
    if (t->name == name) return *t;
  auto t = std::make_unique<ComponentType>();
  t->name = std::move(name);
  t->find = std::move(find);
  types_.push_back(std::move(t));
  return *types_.back();
}

const ComponentType* PropertyRegistry::find_component_type(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

EngineGroup& PropertyRegistry::engine_group(std::string name) {
  for (auto& g : groups_)
    if (g->name == name) return *g;
  auto g = std::make_unique<EngineGroup>();
  g->name = std::move(name);
  groups_.push_back(std::move(g));
  return *groups_.back();
}

const EngineGroup* PropertyRegistry::find_engine_group(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name == name) return g.get();
  return nullptr;
}

// Runs add at once and does not keep it.
bool register_properties(const std::function<void(PropertyRegistry&)>& add) {
  add(PropertyRegistry::instance());
  return true;
}

float property_number(const Value& v, std::string_view property) {
  if (v.kind != Value::Kind::Number) throw PropertyError(wrong_kind(v, property, "a number"));
  return static_cast<float>(v.number);
}

// NaN fails the floor comparison and infinity fails the range test, so the cast only sees values
// an int can hold. For example 3.0 gives 3, while 2.5 and 2147483648 throw.
int property_int(const Value& v, std::string_view property) {
  if (v.kind != Value::Kind::Number || v.number != std::floor(v.number) ||
      std::fabs(v.number) > 2147483647.0)
    throw PropertyError(wrong_kind(v, property, "a whole number"));
  return static_cast<int>(v.number);
}

// Strict: the numbers 0 and 1 are refused here, though value_to_bool takes them for script fields.
bool property_bool(const Value& v, std::string_view property) {
  if (v.kind != Value::Kind::Bool) throw PropertyError(wrong_kind(v, property, "true or false"));
  return v.b;
}

std::string property_string(const Value& v, std::string_view property) {
  if (v.kind != Value::Kind::String) throw PropertyError(wrong_kind(v, property, "a string"));
  return v.text;
}

}  // namespace hw
