// The change event of a UI control (slider, toggle, drop-down): the calls it makes when
// the player changes the control's value. A value set from code never fires it.
//
// Each call is a PointerBinding (its `event` unused). What the method is given:
//   no argument           nothing
//   an object             the binding's argument (an object or null)
//   a number, int, bool   the binding's argument when it has one, else the control's new
//                         value (a slider's float, a drop-down's index, a toggle's state;
//                         a whole number for an int method)
#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/ui/pointer_events.h"

namespace hw {

class Component;

struct ChangeEvent {
  std::vector<PointerBinding> bindings;

  // Calls every binding in order, inside the engine's handler guard. A missing target,
  // script or method is logged and skipped. The calls stop when the control is gone or
  // no longer active.
  void fire(Component& control, const Value& new_value) const;
};

}  // namespace hw
