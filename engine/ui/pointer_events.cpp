/*
 * Delivers a pointer event to all PointerEvents components of an object and resolves bindings to
 * script methods. fire walks the components, letting each react through on_pointer before fire_own
 * makes its bound calls. Handlers can change or destroy what is being walked, so both loops run
 * over copies and test weak references before each step.
 */
#include "engine/ui/pointer_events.h"

#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace hw {

namespace {

constexpr struct {
  PointerEvent event;
  const char* name;
} kEventNames[] = {
    {PointerEvent::Down, "down"},        {PointerEvent::Up, "up"},
    {PointerEvent::Drag, "drag"},        {PointerEvent::BeginDrag, "begin_drag"},
    {PointerEvent::EndDrag, "end_drag"}, {PointerEvent::Drop, "drop"},
};

// Searches the bindings of all PointerEvents components on the object, not just the one asked, and
// stops at the first match.
template <class Fn>
bool any_events(const GameObject& o, Fn&& fn) {
  for (const auto& c : o.components())
    if (auto* pe = dynamic_cast<const PointerEvents*>(c.get()))
      for (const auto& b : pe->bindings)
        if (fn(b)) return true;
  return false;
}
}  // namespace

const char* pointer_event_name(PointerEvent e) {
  for (const auto& n : kEventNames)
    if (n.event == e) return n.name;
  return "?";
}

// On an unknown name `out` is left as it was.
bool parse_pointer_event(const std::string& s, PointerEvent& out) {
  for (const auto& n : kEventNames)
    if (s == n.name) {
      out = n.event;
      return true;
    }
  return false;
}

BoundCall find_bound_call(const PointerBinding& b) {
  GameObject* target = b.target.get();
  if (!target) return {};
  for (const auto& c : target->components())
    if (auto* s = dynamic_cast<Script*>(c.get()); s && s->type_name() == b.script) {
      // The first script of the class decides: if it lacks the method the search ends, even if
      // another script follows.
      const MethodInfo* m = s->class_info().method(b.method);
      return m ? BoundCall{s, m} : BoundCall{};
    }
  return {};
}

bool PointerEvents::has(PointerEvent e) const {
  return any_events(game_object(), [e](const PointerBinding& b) { return b.event == e; });
}

bool PointerEvents::calls(std::string_view method) const {
  return any_events(game_object(),
                    [method](const PointerBinding& b) { return b.method == method; });
}

void PointerEvents::fire(PointerEvent e) {
  // Passed down to fire_own as well, so both loops notice when the object has gone.
  Ref<GameObject> self(&game_object());
  // Collected first: a handler may add components or destroy the object.
  std::vector<Ref<PointerEvents>> all;
  for (const auto& c : game_object().components())
    if (auto* pe = dynamic_cast<PointerEvents*>(c.get())) all.emplace_back(pe);
  for (const auto& ref : all) {
    if (!self || !self->active_in_hierarchy()) return;
    PointerEvents* pe = ref.get();
    // An earlier handler may have removed this component while the object lives on, so the others
    // still get their turn.
    if (!pe) continue;
    pe->on_pointer(e);
    // Tested again because on_pointer itself may have destroyed the component.
    if (ref) ref->fire_own(e, self);
  }
}

void PointerEvents::fire_own(PointerEvent e, const Ref<GameObject>& self) {
  // Fetched before the calls, since this component may not outlive them; the loop then relies on
  // locals and on `self`, which lives in fire.
  Engine& eng = engine();
  // Copied: a called method may change the bindings (or destroy this object).
  const std::vector<PointerBinding> list = bindings;
  for (const auto& b : list) {
    if (b.event != e) continue;
    // Checked before each matching call, so a method that deactivates the object stops the
    // bindings after it.
    if (!self || !self->active_in_hierarchy()) return;
    const BoundCall call = find_bound_call(b);
    if (!call.method) {
      eng.log().error("pointer event " + std::string(pointer_event_name(e)) + " on \"" +
                      self->name() + "\": no " + b.script + "." + b.method + " to call");
      continue;
    }
    eng.guard(call.script, b.method.c_str(), [&] { call.method->call(*call.script, b.argument); });
  }
}

}  // namespace hw
