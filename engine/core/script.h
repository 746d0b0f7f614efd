// The base of every game script. Handlers are named after the game's words; a class
// overrides those it needs, and the engine calls only the overridden ones.
#pragma once

#include <functional>
#include <stdexcept>
#include <typeindex>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"

namespace hw {

class Script : public Component {
 public:
  virtual void on_wake() {}
  virtual void on_start() {}
  virtual void on_frame() {}
  virtual void on_late_frame() {}
  virtual void on_fixed_step() {}
  virtual void on_press() {}
  virtual void on_drag() {}
  virtual void on_release() {}
  virtual void on_contact_enter(GameObject& other) { (void)other; }
  virtual void on_contact_exit(GameObject& other) { (void)other; }

  std::string_view type_name() const override { return info_->name; }
  const ClassInfo& class_info() const { return *info_; }
  bool handles(uint32_t bits) const { return (info_->handlers & bits) != 0; }
  bool started() const { return started_; }
  bool woken() const { return woken_; }

  Transform& transform() const;

  // Calls this script's own method after `seconds` of game time. Pending calls of the
  // same method stack; they fire on inactive objects and die with destroyed ones.
  template <class T>
  void invoke(void (T::*method)(), float seconds) {
    T* self = static_cast<T*>(this);
    schedule_call([self, method] { (self->*method)(); }, seconds);
  }
  void start_routine(Routine r);

 private:
  friend class Engine;
  friend class ClassRegistry;
  void schedule_call(std::function<void()> call, float seconds);

  const ClassInfo* info_ = nullptr;
  bool woken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
};

// Adds a new script of a registered class to an object (it wakes at once when the
// object is active in a running scene).
template <class T>
T& add_script(GameObject& o) {
  const ClassInfo* info = ClassRegistry::instance().script(std::type_index(typeid(T)));
  if (!info) throw std::logic_error("script class " + demangle(typeid(T).name()) + " is not registered");
  return static_cast<T&>(o.add_component(ClassRegistry::instance().create_script(*info)));
}

template <class T>
uint32_t handler_bits() {
  uint32_t bits = 0;
  if (!std::is_same_v<decltype(&T::on_frame), void (Script::*)()>) bits |= kHandlesFrame;
  if (!std::is_same_v<decltype(&T::on_late_frame), void (Script::*)()>) bits |= kHandlesLateFrame;
  if (!std::is_same_v<decltype(&T::on_fixed_step), void (Script::*)()>) bits |= kHandlesFixedStep;
  if (!std::is_same_v<decltype(&T::on_press), void (Script::*)()>) bits |= kHandlesPress;
  if (!std::is_same_v<decltype(&T::on_drag), void (Script::*)()>) bits |= kHandlesDrag;
  if (!std::is_same_v<decltype(&T::on_release), void (Script::*)()>) bits |= kHandlesRelease;
  if (!std::is_same_v<decltype(&T::on_contact_enter), void (Script::*)(GameObject&)>)
    bits |= kHandlesContactEnter;
  if (!std::is_same_v<decltype(&T::on_contact_exit), void (Script::*)(GameObject&)>)
    bits |= kHandlesContactExit;
  return bits;
}

}  // namespace hw
