// Bound pointer events: entries that call a public script method when the pointer goes
// down, up, drags, begins or ends a drag over the object, or drops something on it.
//
// The pointer router talks to an object's first PointerEvents component; that one speaks
// for the whole object. UI controls (slider, toggle, drop-down: engine/ui/ui.h) are
// PointerEvents too: they handle the pointer themselves in on_pointer, before or after
// the other components' bindings, in component order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/value.h"

namespace hw {

class Engine;
class Script;
struct MethodInfo;

enum class PointerEvent { Down, Up, Drag, BeginDrag, EndDrag, Drop };
const char* pointer_event_name(PointerEvent e);
bool parse_pointer_event(const std::string& s, PointerEvent& out);

// A call of a public script method: the target object, its script class, the method and
// the argument given to a method that takes one. Controls' change events use it too.
struct PointerBinding {
  PointerEvent event = PointerEvent::Down;  // unused by change events
  Ref<GameObject> target;                   // the object whose script is called
  std::string script;                       // its class
  std::string method;
  Value argument;  // passed to a method that takes one
};

// What a binding calls: the target's script of the binding's class and the method in
// its class table. Both null when the target, the script or the method is missing.
struct BoundCall {
  Script* script = nullptr;
  const MethodInfo* method = nullptr;
};
BoundCall find_bound_call(const PointerBinding& b);

class PointerEvents : public Component {
 public:
  static constexpr std::string_view kTypeName = "PointerEvents";
  std::string_view type_name() const override { return kTypeName; }

  std::vector<PointerBinding> bindings;

  // Whether any PointerEvents component of the object has a binding for the event, or
  // one calling the method.
  bool has(PointerEvent e) const;
  bool calls(std::string_view method) const;
  // Delivers the event to the whole object: every PointerEvents component of it, in
  // component order, handles it (on_pointer) and then calls its bindings of the event,
  // in order. A binding whose target or method is missing logs and is skipped; a failing
  // method ends that call only. Nothing more runs once the object is inactive or gone.
  void fire(PointerEvent e);

 protected:
  // What the component itself does with the pointer (engine().input().pointer is where it
  // is). Controls override it; plain bound events do nothing here.
  virtual void on_pointer(PointerEvent e) { (void)e; }

 private:
  void fire_own(PointerEvent e, const Ref<GameObject>& self);
};

}  // namespace hw
