/*
 * Turns the bound pointer events of scene objects from JSON into script calls. Loading has three
 * steps: read checks each entry against the class registry and keeps a PointerSpec, build adds the
 * component, and link resolves object paths into PointerBindings. At run time fire walks the
 * object's PointerEvents components, and fire_own looks up each matching binding with
 * find_bound_call before calling it under the engine's guard. Bindings hold the class and method
 * by name, so both are looked up again at every call. Called methods may destroy the object or
 * change its components, so delivery works on Refs and copies.
 */
#include "engine/ui/pointer_events.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/script.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"
#include "engine/scene/json_values.h"

namespace hw {

namespace {

// Serves both directions of the name mapping. The enum in the pointer_event schema at the end
// lists the same names, so a new event needs a row here and an entry there.
constexpr struct {
  PointerEvent event;
  const char* name;
} kEventNames[] = {
    {PointerEvent::Down, "down"},        {PointerEvent::Up, "up"},
    {PointerEvent::Drag, "drag"},        {PointerEvent::BeginDrag, "begin_drag"},
    {PointerEvent::EndDrag, "end_drag"}, {PointerEvent::Drop, "drop"},
};

// The cast also matches derived controls, so bindings held by a slider or toggle count too. The
// search stops at the first binding that fn accepts.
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

// Matching is exact, case included. On an unknown name, out keeps the value it had.
bool parse_pointer_event(const std::string& s, PointerEvent& out) {
  for (const auto& n : kEventNames)
    if (s == n.name) {
      out = n.event;
      return true;
    }
  return false;
}

// The first script of the class decides: if its class table lacks the method, the result is empty
// and later components are not tried. Script and method are therefore both set or both null, which
// lets fire_own test the method alone.
BoundCall find_bound_call(const PointerBinding& b) {
  GameObject* target = b.target.get();
  if (!target) return {};
  for (const auto& c : target->components())
    if (auto* s = dynamic_cast<Script*>(c.get()); s && s->type_name() == b.script) {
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

// With a Slider followed by a plain PointerEvents, the order is the Slider's on_pointer, the
// Slider's bindings, then the second component's on_pointer and its bindings.
void PointerEvents::fire(PointerEvent e) {
  Ref<GameObject> self(&game_object());
  // Collected first: a handler may add components or destroy the object.
  std::vector<Ref<PointerEvents>> all;
  for (const auto& c : game_object().components())
    if (auto* pe = dynamic_cast<PointerEvents*>(c.get())) all.emplace_back(pe);
  for (const auto& ref : all) {
    // Tested again before each component, since calls made for the previous one may have destroyed
    // or deactivated the object.
    if (!self || !self->active_in_hierarchy()) return;
    PointerEvents* pe = ref.get();
    if (!pe) continue;
    pe->on_pointer(e);
    // on_pointer may itself destroy the component, so the Ref is tested again instead of reusing
    // pe.
    if (ref) ref->fire_own(e, self);
  }
}

void PointerEvents::fire_own(PointerEvent e, const Ref<GameObject>& self) {
  // Fetched before any call, while this component still exists. From the first call on, the loop
  // uses only eng, list and self, which belongs to the caller, so it never touches a member of a
  // destroyed component.
  Engine& eng = engine();
  // Copied: a called method may change the bindings (or destroy this object).
  const std::vector<PointerBinding> list = bindings;
  for (const auto& b : list) {
    if (b.event != e) continue;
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

// ---- the "pointer_events" key ------------------------------------------------------------

namespace hw {

namespace {

using Json = nlohmann::json;

// One bound event as read: names, to be resolved once the whole tree exists.
struct PointerSpec {
  PointerEvent event = PointerEvent::Down;
  std::string target;
  const ClassInfo* script = nullptr;
  const MethodInfo* method = nullptr;
  Value literal;           // the argument, unless it is an object
  // Empty stands for no object: link then passes literal, which is still a default Value for a
  // method that takes an object.
  std::string object_arg;  // the argument's object path, when it is one
  std::string path;        // "[i]" below the key, for messages
};

// Relies on the schema's required list: the four names are read without a presence check, and
// operator[] on a const Json is undefined for an absent key. It also relies on fail_at not
// returning, since p.script is dereferenced right after its null check.
PointerSpec read_pointer_event(const Json& j, const ComponentReadContext& where,
                               const std::string& at) {
  PointerSpec p;
  p.path = at;
  const std::string event = j["event"].get<std::string>();
  if (!parse_pointer_event(event, p.event))
    where.fail_at(path_key(at, "event"), "no pointer event \"" + event + "\"");
  p.target = j["target"].get<std::string>();
  const std::string class_name = j["script"].get<std::string>();
  p.script = ClassRegistry::instance().script(class_name);
  if (!p.script) where.fail_at(path_key(at, "script"), "no script class \"" + class_name + "\"");
  const std::string method = j["method"].get<std::string>();
  p.method = p.script->method(method);
  if (!p.method)
    where.fail_at(path_key(at, "method"), class_name + " has no method \"" + method + "\"");

  const std::string who = class_name + "." + p.method->name;
  const std::string arg_path = path_key(at, "argument");
  const auto arg = j.find("argument");
  const bool has_arg = arg != j.end();
  // The number, int and bool cases dereference arg straight after calling this, and arg is the end
  // iterator when the key is absent, so the call must not return.
  auto missing = [&](const char* takes) {
    where.fail_at(at, "missing \"argument\": " + who + " takes " + takes);
  };
  switch (p.method->arg) {
    case MethodArg::None:
      if (has_arg) where.fail_at(arg_path, who + " takes no argument");
      break;
    case MethodArg::Object:
      if (has_arg && !arg->is_null()) {
        // An empty path is refused because an empty object_arg already means null.
        if (!arg->is_string() || arg->get_ref<const std::string&>().empty())
          where.fail_at(arg_path, "expected an object path or null, found " + json_quote(*arg));
        p.object_arg = arg->get<std::string>();
      }
      break;
    case MethodArg::Float:
      if (!has_arg) missing("a number");
      p.literal = Value::of(static_cast<double>(read_float(*arg, where, arg_path)));
      break;
    case MethodArg::Int:
      if (!has_arg) missing("an int");
      // Holds for signed and unsigned integers, but not for 2.0, which the parser stores as a
      // float.
      if (!arg->is_number_integer())
        where.fail_at(arg_path, "expected an int, found " + json_quote(*arg));
      // Unsigned values are compared as uint64_t, because converting a huge one to int64_t first
      // would wrap: 18446744073709551615 would turn into -1 and pass. As written, 2147483647 is
      // accepted and 2147483648 refused, while negative numbers take the signed branch, down to
      // -2147483648.
      if (arg->is_number_unsigned()
              ? arg->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
              : (arg->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                 arg->get<int64_t>() > std::numeric_limits<int32_t>::max()))
        where.fail_at(arg_path, "expected an int within 32 bits, found " + json_quote(*arg));
      p.literal = Value::of(static_cast<int32_t>(arg->get<int64_t>()));
      break;
    case MethodArg::Bool:
      if (!has_arg) missing("true or false");
      if (!arg->is_boolean())
        where.fail_at(arg_path, "expected true or false, found " + json_quote(*arg));
      p.literal = Value::of(arg->get<bool>());
      break;
  }
  return p;
}

// Uses the same class test as find_bound_call, so a target accepted at link time is one whose
// script that function can find.
bool has_script_of_class(const GameObject& o, const std::string& class_name) {
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Script*>(c.get()); s && s->type_name() == class_name)
      return true;
  return false;
}

// The object's own bound-events component (UI controls are PointerEvents too).
PointerEvents* own_events(const GameObject& o) {
  // Compares the exact type, since a dynamic_cast would also accept a control and the key's
  // bindings could land on a slider placed earlier on the object.
  for (const auto& c : o.components())
    if (c && typeid(*c) == typeid(PointerEvents)) return static_cast<PointerEvents*>(c.get());
  return nullptr;
}

// Initialising this constant is what registers the loader; its value is not read afterwards.
const bool kPointerEventsLoader = register_component_loader({
    .key = "pointer_events",
    .schema = Json::parse(
        R"json({ "type": "array", "items": { "$ref": "#/definitions/pointer_event" } })json"),
    .read = [](const Json& j, const ComponentReadContext& where) -> std::shared_ptr<const void> {
      auto list = std::make_shared<std::vector<PointerSpec>>();
      for (size_t i = 0; i < j.size(); ++i)
        list->push_back(read_pointer_event(j[i], where, path_index("", i)));
      return list;
    },
    .build =
        [](const void* parsed, GameObject& o) {
          // An empty array adds no component; link then returns early if the object has no plain
          // PointerEvents.
          if (!static_cast<const std::vector<PointerSpec>*>(parsed)->empty())
            o.add<PointerEvents>();
        },
    .link =
        [](const void* parsed, GameObject& o, const PathFinder& find,
           const ComponentReadContext& where) {
          PointerEvents* pe = own_events(o);
          if (!pe) return;
          auto missing_object = [&](const std::string& target) {
            return "no object \"" + target + "\"" +
                   (where.in_copy() ? " in the copy or the scene" : "");
          };
          for (const PointerSpec& p : *static_cast<const std::vector<PointerSpec>*>(parsed)) {
            PointerBinding b;
            b.event = p.event;
            b.script = p.script->name;
            b.method = p.method->name;
            const std::string target_path = path_key(p.path, "target");
            GameObject* target = find(p.target);
            if (!target)
              where.problem(target_path, missing_object(p.target));
            else if (!has_script_of_class(*target, p.script->name))
              where.problem(target_path, "object \"" + p.target + "\" has no " + p.script->name);
            b.target = target;
            if (!p.object_arg.empty()) {
              GameObject* arg = find(p.object_arg);
              b.argument = Value::of_object(arg);
              if (!arg) where.problem(path_key(p.path, "argument"), missing_object(p.object_arg));
            } else {
              // Also covers methods without an argument and a null or absent object, where literal
              // was never set.
              b.argument = p.literal;
            }
            pe->bindings.push_back(std::move(b));
          }
        },
    .order = -10,  // the last of the components that come before the scripts
    .definitions = Json::parse(R"json({
      "pointer_event": {
        "type": "object",
        "additionalProperties": false,
        "required": ["event", "target", "script", "method"],
        "properties": {
          "event": { "enum": ["down", "up", "drag", "begin_drag", "end_drag", "drop"] },
          "target": { "$ref": "#/definitions/path" },
          "script": { "description": "a script class name", "type": "string", "minLength": 1 },
          "method": { "description": "a method name", "type": "string", "minLength": 1 },
          "argument": {}
        }
      }
    })json"),
});

}  // namespace

}  // namespace hw
