/*
 * Runs a control's bindings after the player changes its value, choosing for each what to pass
 * from the method's declared argument kind. Targets are looked up at the moment of each call, so a
 * binding sees what earlier ones changed.
 */
#include "engine/ui/change_event.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace hw {

namespace {
// A slider value of 2.6 reaches an int method as 3 when the binding has no argument; an argument
// that is present is passed on unrounded.
Value argument_for(MethodArg kind, const Value& given, const Value& new_value) {
  switch (kind) {
    case MethodArg::None:
      return Value::null();
    case MethodArg::Object:
      return given;
    case MethodArg::Int:
      if (!given.is_null()) return given;
      if (new_value.kind == Value::Kind::Number) return Value::of(std::round(new_value.number));
      return new_value;
    case MethodArg::Float:
    case MethodArg::Bool:
      return given.is_null() ? new_value : given;
  }
  return given;
}
}  // namespace

void ChangeEvent::fire(Component& control, const Value& new_value) const {
  Ref<Component> self(&control);
  GameObject& object = control.game_object();
  Engine& engine = control.engine();
  // Copied: a called method may change the bindings or destroy the control.
  const std::vector<PointerBinding> list = bindings;
  for (const PointerBinding& b : list) {
    // The order matters: `object` may be a dangling reference once the control is gone, so `self`
    // is tested first.
    if (!self || !object.active_in_hierarchy()) return;
    const BoundCall call = find_bound_call(b);
    if (!call.method) {
      engine.log().error(std::string(control.type_name()) + " change on \"" + object.name() +
                         "\": no " + b.script + "." + b.method + " to call");
      continue;
    }
    const Value arg = argument_for(call.method->arg, b.argument, new_value);
    engine.guard(call.script, b.method.c_str(), [&] { call.method->call(*call.script, arg); });
  }
}

}  // namespace hw
