// Named properties of the engine's built-in components and of engine-wide state, read and
// written as values by name. Script fields have their table in reflection.h; this is the
// same idea for what the engine itself owns, so that tools (the scenario driver, the debug
// inspector) can say `Transform.x` or `Screen.width` without knowing the component.
//
//   component properties  "Type.name"  on an object's component of that type
//                                       (Transform.x, Sprite.order, Collider.enabled, ...)
//   engine properties     "Group.name" on the engine (Screen.width, App.quit_requested,
//                                       Mixer.NAME, Listener.paused, ...)
//
// Each module registers its own types and groups beside its implementation, in the .cpp
// file that implements the component, so the registration is linked in whenever the
// component is:
//
//   static const bool kAudioProperties = hw::register_properties([](hw::PropertyRegistry& r) {
//     r.component_type<AudioSource>().add<AudioSource>(
//         "playing", [](const AudioSource& s) { return hw::Value::of(s.playing()); });
//   });
//
// A component type may also offer two hooks for tools: `player_input` changes a control
// as the player would (its change event fires), and `states` lists the current state of
// each animation layer.
//
// Registered here: Transform (x, y, z world position; local_x, local_y; rotation in
// degrees, read in [0, 360); scale_x, scale_y local scale), Sprite (r, g, b, a, order,
// picture, label, visible: enabled on an effectively active object, read-only), Collider
// (enabled), Screen (width, height, fullscreen) and App (quit_requested).
//
// Filled during static initialisation and read-only afterwards, like ClassRegistry.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/value.h"

namespace hw {

class Component;
class Engine;

// A property was given a value it cannot hold, or it cannot be written.
class PropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ComponentProperty {
  std::string name;
  std::function<Value(const Component&)> get;
  std::function<void(Component&, const Value&)> set;  // empty: read-only
};

struct ComponentType {
  std::string name;
  // The object's component of this type, or null. Transform: the object's own.
  std::function<Component*(const GameObject&)> find;
  std::vector<ComponentProperty> properties;
  // Changes the control (slider, toggle, drop-down) as the player would: its change
  // event fires. Empty for types that are not player controls.
  std::function<void(Component&, const Value&)> player_input;
  // The current state of each animation layer. Empty for types without states.
  std::function<std::vector<std::string>(const Component&)> states;

  const ComponentProperty* property(std::string_view n) const;

  // Adds a property of a component of class T (the type's own class).
  template <class T>
  ComponentType& add(std::string property_name, std::function<Value(const T&)> get,
                     std::function<void(T&, const Value&)> set = {}) {
    ComponentProperty p;
    p.name = std::move(property_name);
    p.get = [get = std::move(get)](const Component& c) { return get(static_cast<const T&>(c)); };
    if (set)
      p.set = [set = std::move(set)](Component& c, const Value& v) { set(static_cast<T&>(c), v); };
    properties.push_back(std::move(p));
    return *this;
  }
};

struct EngineProperty {
  std::string name;  // "*": any name in the group (the mixer's exposed parameters)
  std::function<Value(Engine&, std::string_view name)> get;
  std::function<void(Engine&, std::string_view name, const Value&)> set;  // empty: read-only
};

struct EngineGroup {
  std::string name;
  std::vector<EngineProperty> properties;

  // The property of that name, else the group's "*" property, else null.
  const EngineProperty* property(std::string_view n) const;
  EngineGroup& add(std::string property_name, std::function<Value(Engine&, std::string_view)> get,
                   std::function<void(Engine&, std::string_view, const Value&)> set = {});
};

class PropertyRegistry {
 public:
  static PropertyRegistry& instance();

  // The component type of that name, added with `find` when it is new.
  ComponentType& component_type(std::string name,
                                std::function<Component*(const GameObject&)> find);
  // The same for a component class with a kTypeName.
  template <class T>
  ComponentType& component_type() {
    return component_type(std::string(T::kTypeName),
                          [](const GameObject& o) -> Component* { return o.get_component<T>(); });
  }
  const ComponentType* find_component_type(std::string_view name) const;
  const std::vector<std::unique_ptr<ComponentType>>& component_types() const { return types_; }

  EngineGroup& engine_group(std::string name);
  const EngineGroup* find_engine_group(std::string_view name) const;

 private:
  PropertyRegistry();
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::vector<std::unique_ptr<EngineGroup>> groups_;
};

// Runs a module's registrations; returns true, for use in a static initialiser.
bool register_properties(const std::function<void(PropertyRegistry&)>& add);

// Reading property values, with a PropertyError naming the property when the value has
// the wrong kind. property_int wants a whole number.
float property_number(const Value& v, std::string_view property);
int property_int(const Value& v, std::string_view property);
bool property_bool(const Value& v, std::string_view property);
std::string property_string(const Value& v, std::string_view property);

}  // namespace hw
