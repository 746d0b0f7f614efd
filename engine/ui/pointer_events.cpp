#include "engine/ui/pointer_events.h"

#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace hw {

namespace {
constexpr struct {
  PointerEvent event;
  const char* name;
} kEventNames[] = {
    {PointerEvent::Down, "down"},           {PointerEvent::Up, "up"},
    {PointerEvent::Drag, "drag"},           {PointerEvent::BeginDrag, "begin_drag"},
    {PointerEvent::EndDrag, "end_drag"},    {PointerEvent::Drop, "drop"},
};
}  // namespace

const char* pointer_event_name(PointerEvent e) {
  for (const auto& n : kEventNames)
    if (n.event == e) return n.name;
  return "?";
}

bool parse_pointer_event(const std::string& s, PointerEvent& out) {
  for (const auto& n : kEventNames)
    if (s == n.name) {
      out = n.event;
      return true;
    }
  return false;
}

bool PointerEvents::has(PointerEvent e) const {
  for (const auto& b : bindings)
    if (b.event == e) return true;
  return false;
}

bool PointerEvents::calls(std::string_view method) const {
  for (const auto& b : bindings)
    if (b.method == method) return true;
  return false;
}

void PointerEvents::fire(PointerEvent e) {
  Engine& eng = engine();
  Ref<GameObject> self(&game_object());
  // Copied: a called method may change the bindings (or destroy this object).
  const std::vector<PointerBinding> list = bindings;
  for (const auto& b : list) {
    if (b.event != e) continue;
    if (!self || !self->active_in_hierarchy()) return;
    GameObject* target = b.target.get();
    Script* script = nullptr;
    if (target)
      for (const auto& c : target->components())
        if (auto* s = dynamic_cast<Script*>(c.get()); s && s->type_name() == b.script) {
          script = s;
          break;
        }
    const MethodInfo* m = script ? script->class_info().method(b.method) : nullptr;
    if (!m) {
      eng.log().error("pointer event " + std::string(pointer_event_name(e)) + " on \"" +
                      game_object().name() + "\": no " + b.script + "." + b.method + " to call");
      continue;
    }
    eng.guard(script, b.method.c_str(), [&] { m->call(*script, b.argument); });
  }
}

}  // namespace hw
