// A component: a piece of behaviour or data attached to one game object.
#pragma once

#include <string_view>

#include "engine/core/lifetime.h"

namespace hw {

class GameObject;
class Engine;

class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  GameObject& game_object() const { return *owner_; }
  Engine& engine() const;

  // The component's type name as scenes and the scenario driver write it.
  virtual std::string_view type_name() const = 0;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  // Called by the object tree when the component starts or stops taking part in the
  // scene (its object became effectively active or inactive, or it was enabled).
  virtual void on_become_active() {}
  virtual void on_become_inactive() {}

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;

 protected:
  void end_component_life() { end_life(); }
};

}  // namespace hw
