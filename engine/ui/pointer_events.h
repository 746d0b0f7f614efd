// Bound pointer events: entries that call a public script method when the pointer goes
// down, up, drags, begins or ends a drag over the object, or drops something on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/value.h"

namespace hw {

enum class PointerEvent { Down, Up, Drag, BeginDrag, EndDrag, Drop };
const char* pointer_event_name(PointerEvent e);
bool parse_pointer_event(const std::string& s, PointerEvent& out);

struct PointerBinding {
  PointerEvent event = PointerEvent::Down;
  Ref<GameObject> target;  // the object whose script is called
  std::string script;      // its class
  std::string method;
  Value argument;          // passed to a method that takes one
};

class PointerEvents : public Component {
 public:
  static constexpr std::string_view kTypeName = "PointerEvents";
  std::string_view type_name() const override { return kTypeName; }

  std::vector<PointerBinding> bindings;

  bool has(PointerEvent e) const;
  // Calls every binding of the event, in order. A binding whose target or method is
  // missing logs and is skipped; a failing method ends that call only.
  void fire(PointerEvent e);
  bool calls(std::string_view method) const;
};

}  // namespace hw
