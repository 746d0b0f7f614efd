// Registers the UI module with the engine: its scene-file keys (ui.h describes them), its
// properties and input hook for the scenario driver, and its screen pass.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/core/reflection.h"
#include "engine/core/script.h"
#include "engine/render/painter.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"
#include "engine/ui/ui.h"

namespace hw {

namespace {

using Json = nlohmann::json;

// ---- schema pieces ----------------------------------------------------------------------

Json ref(const char* definition) {
  // ref("color") gives {"$ref": "#/definitions/color"}, so the name must exist among the
  // definitions of the schema this piece ends up in.
  return Json{{"$ref", std::string("#/definitions/") + definition}};
}

// additionalProperties false turns a misspelled key into a schema error instead of a setting that
// is silently ignored.
Json object_schema(Json properties) {
  return Json{
      {"type", "object"}, {"additionalProperties", false}, {"properties", std::move(properties)}};
}

// "argument" has an empty schema, which accepts any JSON value. Its right type depends on the
// method named beside it, so read_bindings checks it once that method is known.
Json binding_list_schema() {
  Json binding = object_schema({
      {"target", ref("path")},
      {"script", {{"description", "a script class name"}, {"type", "string"}, {"minLength", 1}}},
      {"method", {{"description", "a method name"}, {"type", "string"}, {"minLength", 1}}},
      {"argument", Json::object()},
  });
  // read_bindings reads these three keys without testing that they are there, so they must stay
  // required.
  binding["required"] = {"target", "script", "method"};
  return Json{{"type", "array"}, {"items", binding}};
}

Json positive_number() {
  return Json{{"description", "a number above 0"}, {"type", "number"}, {"exclusiveMinimum", 0}};
}

// ---- reading ----------------------------------------------------------------------------

// A schema-checked colour: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
Color colour(const Json& j) {
  // The four elements are indexed without a length check, which relies on the schema having passed
  // the array.
  if (j.is_array())
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  const std::string s = j.get<std::string>();
  auto channel = [&s](size_t i) {
    // Channel i is the two hex digits at 1 + 2 * i, past the '#'. In "#ff8000", channel 1 reads
    // "80", which is 128 / 255, about 0.5.
    return static_cast<float>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  // Nine characters are '#' and four pairs, so alpha is given; the shorter form is opaque.
  return {channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.0f};
}

// A number as messages write it: 0, -80, 0.5.
std::string number_text(float v) {
  // A stream drops trailing zeros, where std::to_string would write 0.500000.
  std::ostringstream out;
  out << v;
  return out.str();
}

Vec2 vec2(const Json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// An absent key leaves out as it is, so callers fill it with the default beforehand.
void read_colour(const Json& j, const char* key, Color& out) {
  if (auto it = j.find(key); it != j.end()) out = colour(*it);
}

// What a control's change event gives a method that takes a value and has no argument.
enum class Gives { Number, Index, State };

// A binding whose class, method and argument type are checked, but whose objects are still paths.
// They are looked up in link_bindings, which is the step that gets a PathFinder. At most one of
// literal and arg_path is set; with neither, the bound argument is a null Value. The script and
// method pointers are not owned.
struct BindingSpec {
  std::string target;
  const ClassInfo* script = nullptr;
  const MethodInfo* method = nullptr;
  Value literal;         // a number or bool argument, or null
  std::string arg_path;  // an object argument, or empty
  std::string path;      // "on_change[i]", for messages
};

// Checks each entry against the class registry and the kind of value the control gives, so a wrong
// binding fails while the scene is read and not when the player first touches the control. Without
// an "on_change" key the list is empty. Entries keep their file order.
std::vector<BindingSpec> read_bindings(const Json& control, Gives gives,
                                       const ComponentReadContext& where) {
  std::vector<BindingSpec> out;
  auto it = control.find("on_change");
  if (it == control.end()) return out;
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    BindingSpec b;
    b.path = "on_change[" + std::to_string(i) + "]";
    b.target = j["target"].get<std::string>();
    const std::string class_name = j["script"].get<std::string>();
    b.script = ClassRegistry::instance().script(class_name);
    // The lines below use b.script and b.method directly, so this relies on fail_at not returning.
    if (!b.script) where.fail_at(b.path + ".script", "no script class \"" + class_name + "\"");
    const std::string method = j["method"].get<std::string>();
    b.method = b.script->method(method);
    if (!b.method)
      where.fail_at(b.path + ".method", class_name + " has no method \"" + method + "\"");
    const std::string who = class_name + "." + method;
    const std::string arg_path = b.path + ".argument";
    const auto arg = j.find("argument");
    const bool has_arg = arg != j.end();
    const char* control_gives = gives == Gives::State ? "true or false" : "a number";
    // The method's parameter type decides what "argument" may be, and whether it may be left out.
    // Leaving it out works when the control's own value suits the parameter: a number for Float
    // and Int, a state for Bool.
    switch (b.method->arg) {
      case MethodArg::None:
        if (has_arg) where.fail_at(arg_path, who + " takes no argument");
        break;
      case MethodArg::Object:
        // An explicit null and an absent argument both leave arg_path empty, and the method is
        // then bound with a null argument.
        if (has_arg && !arg->is_null()) {
          if (!arg->is_string() || arg->get<std::string>().empty())
            where.fail_at(arg_path, "expected an object path or null, found " + json_quote(*arg));
          b.arg_path = arg->get<std::string>();
        }
        break;
      case MethodArg::Float:
        // A literal wins over the control's value. Without one, a slider or drop-down leaves
        // literal null, while a toggle is refused here because it has no number to give.
        if (has_arg) {
          if (!arg->is_number())
            where.fail_at(arg_path, "expected a number, found " + json_quote(*arg));
          b.literal = Value::of(arg->get<double>());
        } else if (gives == Gives::State) {
          where.fail_at(b.path, who + " takes a number and the control gives " + control_gives +
                                    ": give an \"argument\"");
        }
        break;
      case MethodArg::Int:
        if (has_arg) {
          // Tests how the JSON number is written: 3 passes, but 3.0 is stored as floating point
          // and is refused. Accepted ints are still kept as doubles.
          if (!arg->is_number_integer())
            where.fail_at(arg_path, "expected an int, found " + json_quote(*arg));
          b.literal = Value::of(arg->get<double>());
        } else if (gives == Gives::State) {
          where.fail_at(b.path, who + " takes an int and the control gives " + control_gives +
                                    ": give an \"argument\"");
        }
        break;
      case MethodArg::Bool:
        if (has_arg) {
          if (!arg->is_boolean())
            where.fail_at(arg_path, "expected true or false, found " + json_quote(*arg));
          b.literal = Value::of(arg->get<bool>());
        } else if (gives != Gives::State) {
          where.fail_at(b.path, who + " takes true or false and the control gives " +
                                    control_gives + ": give an \"argument\"");
        }
        break;
    }
    out.push_back(std::move(b));
  }
  return out;
}

// Matches the exact type name, so a script of a derived class with its own name does not count as
// class_name. Components that are not scripts fail the cast and are passed over.
bool has_script(const GameObject& o, const std::string& class_name) {
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Script*>(c.get()); s && s->type_name() == class_name)
      return true;
  return false;
}

// Turns checked specs into live bindings by looking up their paths. The target must carry the
// script class here already, since its components are searched now.
void link_bindings(const std::vector<BindingSpec>& specs, ChangeEvent& event,
                   const PathFinder& find, const ComponentReadContext& where) {
  // Linking replaces the list, so linking the same event again does not double its calls.
  event.bindings.clear();
  for (const BindingSpec& s : specs) {
    GameObject* target = find(s.target);
    if (!target) where.fail_at(s.path + ".target", "no object \"" + s.target + "\"");
    if (!has_script(*target, s.script->name))
      where.fail_at(s.path + ".target", "object \"" + s.target + "\" has no " + s.script->name);
    PointerBinding b;
    b.target = target;
    b.script = s.script->name;
    b.method = s.method->name;
    // The literal goes in first and an object replaces it. The two cannot compete, because
    // read_bindings fills only one of them for a method.
    b.argument = s.literal;
    if (!s.arg_path.empty()) {
      GameObject* arg = find(s.arg_path);
      if (!arg) where.fail_at(s.path + ".argument", "no object \"" + s.arg_path + "\"");
      b.argument = Value::of_object(arg);
    }
    event.bindings.push_back(std::move(b));
  }
}

// Every UI object has a rectangle; the UI system exists before any of it becomes active.
UiRect& rect_on(GameObject& o) {
  o.scene().engine().service<UiSystem>();
  // Reusing the rectangle lets several keys on one object, such as "image" and "text", share a
  // single UiRect whichever is built first.
  if (auto* r = o.get_component<UiRect>()) return *r;
  return o.add<UiRect>();
}

// The cast is unchecked: Parsed must be the very type that the same loader's read step passed to
// keep. Naming another spec here would compile and read the wrong memory.
template <class Parsed>
const Parsed& as(const void* parsed) {
  return *static_cast<const Parsed*>(parsed);
}

// Hides the spec's type so that all loaders can share one signature. The shared_ptr made by
// make_shared remembers how to destroy Parsed, so strings and vectors inside it are released even
// through const void.
template <class Parsed>
std::shared_ptr<const void> keep(Parsed form) {
  return std::make_shared<const Parsed>(std::move(form));
}

// ---- the keys ---------------------------------------------------------------------------

struct CanvasSpec {
  Vec2 reference{1280.0f, 720.0f};
  int order = 0;
};

// Initialising this constant is what registers the loader; its value is not used. The loaders
// below follow the same pattern: read turns checked JSON into a spec without touching an object,
// build applies the spec to an object, and link, where given, connects it to other objects by
// path.
const bool kCanvasLoader = register_component_loader({
    .key = "canvas",
    .schema = object_schema({
        {"reference_size",
         {{"description", "[width, height] in pixels, both at least 1"},
          {"type", "array"},
          {"items", {{"type", "integer"}, {"minimum", 1}}},
          {"minItems", 2},
          {"maxItems", 2}}},
        {"order", {{"type", "integer"}}},
    }),
    .read =
        [](const Json& j, const ComponentReadContext&) {
          CanvasSpec s;
          if (j.contains("reference_size")) s.reference = vec2(j["reference_size"]);
          s.order = j.value("order", 0);
          return keep(s);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          // A canvas does not go through rect_on, so it has to bring up the UI system itself. This
          // key adds no UiRect.
          o.scene().engine().service<UiSystem>();
          Canvas& c = o.add<Canvas>();
          c.reference_size = as<CanvasSpec>(parsed).reference;
          c.order = as<CanvasSpec>(parsed).order;
        },
    .link = {},
});

struct ImageSpec {
  std::string picture;
  Color color;
};

const bool kImageLoader = register_component_loader({
    .key = "image",
    .schema = object_schema({
        {"picture",
         {{"description", "a picture name (a non-empty string)"},
          {"type", "string"},
          {"minLength", 1}}},
        {"color", ref("color")},
    }),
    .read =
        [](const Json& j, const ComponentReadContext&) {
          ImageSpec s;
          // The schema refuses an empty name, so an empty string here can only mean that the key
          // was absent.
          s.picture = j.value("picture", "");
          read_colour(j, "color", s.color);
          return keep(s);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          rect_on(o);
          Image& image = o.add<Image>();
          image.set_picture(as<ImageSpec>(parsed).picture);
          image.color = as<ImageSpec>(parsed).color;
        },
    .link = {},
});

struct TextSpec {
  std::string text;
  // The defaults are taken from a temporary Text, so changing them in the class changes them for
  // scene files too. The control specs below do the same for their colours.
  float size = Text().size;
  Color color = Text().color;
  TextAlign align = Text().align;
};

const bool kTextLoader = register_component_loader({
    .key = "text",
    .schema = object_schema({
        {"text", {{"type", "string"}}},
        {"size", positive_number()},
        {"color", ref("color")},
        {"align", {{"enum", {"left", "center", "right"}}}},
    }),
    .read =
        [](const Json& j, const ComponentReadContext&) {
          TextSpec s;
          s.text = j.value("text", "");
          s.size = j.value("size", s.size);
          read_colour(j, "color", s.color);
          // The result can be ignored because the schema's enum allows just the three words the
          // parser knows. A new alignment has to be added in both places.
          if (j.contains("align")) parse_text_align(j["align"].get<std::string>(), s.align);
          return keep(s);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& s = as<TextSpec>(parsed);
          rect_on(o);
          Text& t = o.add<Text>();
          t.text = s.text;
          t.size = s.size;
          t.color = s.color;
          t.align = s.align;
        },
    .link = {},
});

// Adds the keys that sliders, toggles and drop-downs have in common. They overwrite properties of
// the same name, so a control cannot give "color", "accent" or "on_change" a meaning of its own.
Json control_schema(Json properties) {
  properties["color"] = ref("color");
  properties["accent"] = ref("color");
  properties["on_change"] = binding_list_schema();
  return object_schema(std::move(properties));
}

template <class Control>
void link_control(const std::vector<BindingSpec>& bindings, GameObject& o, const PathFinder& find,
                  const ComponentReadContext& where) {
  // An object without the control is passed over without an error.
  if (Control* c = o.get_component<Control>()) link_bindings(bindings, c->on_change, find, where);
}

struct SliderSpec {
  float min = 0.0f;
  float max = 1.0f;
  float value = 0.0f;
  bool whole_numbers = false;
  Color color = Slider().color;
  Color accent = Slider().accent;
  std::vector<BindingSpec> bindings;
};

const bool kSliderLoader = register_component_loader({
    .key = "slider",
    .schema = control_schema({
        {"min", {{"type", "number"}}},
        {"max", {{"type", "number"}}},
        {"value", {{"type", "number"}}},
        {"whole_numbers", {{"type", "boolean"}}},
    }),
    .read =
        [](const Json& j, const ComponentReadContext& where) {
          SliderSpec s;
          s.min = j.value("min", s.min);
          s.max = j.value("max", s.max);
          // Falls back to the minimum just read, not to 0: a slider from 5 to 10 starts at 5,
          // where 0 would fail the range check below.
          s.value = j.value("value", s.min);
          s.whole_numbers = j.value("whole_numbers", false);
          // A JSON number such as 1e39 fits a double but becomes infinite as a float. This comes
          // first so that the comparisons and messages below deal with finite numbers.
          for (float v : {s.min, s.max, s.value})
            if (!std::isfinite(v)) where.fail("a number outside float range");
          // Defaults take part: "min" 5 without "max" fails, because the maximum is still 1.
          if (s.max < s.min)
            where.fail_at("max", "the maximum " + number_text(s.max) + " is below the minimum " +
                                     number_text(s.min));
          // Only keys that are present are tested; the defaults are whole, and an absent value
          // copies min. 2 and 2.0 pass, 2.5 does not. The test uses the double from the file,
          // because a float could round the fraction away: 16777217.5 would become 16777218.
          if (s.whole_numbers)
            for (const char* key : {"min", "max", "value"})
              if (j.contains(key) && !j[key].is_number_integer() &&
                  j[key].get<double>() != std::floor(j[key].get<double>()))
                where.fail_at(key, "not a whole number, and whole_numbers is on");
          // Stricter than Slider, which would clamp the value without a word; in a scene file it
          // is reported as a mistake.
          if (s.value < s.min || s.value > s.max)
            where.fail_at("value", number_text(s.value) + " is outside the range " +
                                       number_text(s.min) + " to " + number_text(s.max));
          read_colour(j, "color", s.color);
          read_colour(j, "accent", s.accent);
          s.bindings = read_bindings(j, Gives::Number, where);
          return keep(std::move(s));
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& s = as<SliderSpec>(parsed);
          rect_on(o);
          Slider& slider = o.add<Slider>();
          // The range must come before the value. A new slider runs from 0 to 1, so setting 50
          // first would clamp it to 1, and widening the range to 100 afterwards would not bring it
          // back.
          slider.set_range(s.min, s.max);
          slider.set_whole_numbers(s.whole_numbers);
          slider.set_value(s.value);
          slider.color = s.color;
          slider.accent = s.accent;
        },
    .link =
        [](const void* parsed, GameObject& o, const PathFinder& find,
           const ComponentReadContext& where) {
          link_control<Slider>(as<SliderSpec>(parsed).bindings, o, find, where);
        },
});

struct ToggleSpec {
  bool value = false;
  Color color = Toggle().color;
  Color accent = Toggle().accent;
  std::vector<BindingSpec> bindings;
};

const bool kToggleLoader = register_component_loader({
    .key = "toggle",
    .schema = control_schema({{"value", {{"type", "boolean"}}}}),
    .read =
        [](const Json& j, const ComponentReadContext& where) {
          ToggleSpec s;
          s.value = j.value("value", false);
          read_colour(j, "color", s.color);
          read_colour(j, "accent", s.accent);
          // State makes read_bindings insist on an argument for methods that take a number.
          s.bindings = read_bindings(j, Gives::State, where);
          return keep(std::move(s));
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& s = as<ToggleSpec>(parsed);
          rect_on(o);
          Toggle& t = o.add<Toggle>();
          // Uses the silent setter, so loading a scene does not count as a change by the player.
          t.set_value(s.value);
          t.color = s.color;
          t.accent = s.accent;
        },
    .link =
        [](const void* parsed, GameObject& o, const PathFinder& find,
           const ComponentReadContext& where) {
          link_control<Toggle>(as<ToggleSpec>(parsed).bindings, o, find, where);
        },
});

struct DropdownSpec {
  std::vector<std::string> entries;
  int value = 0;
  Color color = Dropdown().color;
  Color accent = Dropdown().accent;
  Color text_color = Dropdown().text_color;
  float text_size = Dropdown().text_size;
  std::vector<BindingSpec> bindings;
};

const bool kDropdownLoader = register_component_loader({
    .key = "dropdown",
    .schema = control_schema({
        {"entries", {{"type", "array"}, {"items", {{"type", "string"}}}}},
        {"value", {{"description", "an int of at least 0"}, {"type", "integer"}, {"minimum", 0}}},
        {"text_color", ref("color")},
        {"text_size", positive_number()},
    }),
    .read =
        [](const Json& j, const ComponentReadContext& where) {
          DropdownSpec s;
          if (j.contains("entries")) s.entries = j["entries"].get<std::vector<std::string>>();
          if (j.contains("value")) {
            const Json& v = j["value"];
            const size_t n = s.entries.size();
            // The schema has ruled out negatives, so the unsigned read is sound. Three entries
            // allow 0 to 2. With no entries the bound is still 1, so an explicit 0, the same as
            // the default, is accepted and 1 is not.
            if (v.get<uint64_t>() >= std::max<size_t>(n, 1))
              where.fail_at("value",
                            json_quote(v) + " is not an entry: there " +
                                (n == 1 ? "is 1 entry" : "are " + std::to_string(n) + " entries") +
                                (n ? ", from 0" : ""));
            s.value = static_cast<int>(v.get<uint64_t>());
          }
          read_colour(j, "color", s.color);
          read_colour(j, "accent", s.accent);
          read_colour(j, "text_color", s.text_color);
          s.text_size = j.value("text_size", s.text_size);
          // read_bindings only tells State from the rest, so Index is treated just like Number.
          s.bindings = read_bindings(j, Gives::Index, where);
          return keep(std::move(s));
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& s = as<DropdownSpec>(parsed);
          rect_on(o);
          Dropdown& d = o.add<Dropdown>();
          // The entries go in before the index that refers to them.
          d.set_entries(s.entries);
          d.set_value(s.value);
          d.color = s.color;
          d.accent = s.accent;
          d.text_color = s.text_color;
          d.text_size = s.text_size;
        },
    .link =
        [](const void* parsed, GameObject& o, const PathFinder& find,
           const ComponentReadContext& where) {
          link_control<Dropdown>(as<DropdownSpec>(parsed).bindings, o, find, where);
        },
});

// Registered after the controls, so that building it sees whether the object already
// takes the pointer.
struct RectFields {
  // With both anchors at the centre, the default anchor is a point and not an area.
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0.0f, 0.0f};
  Vec2 size{100.0f, 100.0f};
  bool blocks_pointer = false;
};

const bool kRectLoader = register_component_loader({
    .key = "ui_rect",
    .schema = object_schema({
        {"anchor", ref("vec2")},
        {"anchor_min", ref("vec2")},
        {"anchor_max", ref("vec2")},
        {"pivot", ref("vec2")},
        {"position", ref("vec2")},
        {"size", ref("vec2")},
        {"blocks_pointer", {{"type", "boolean"}}},
    }),
    .read =
        [](const Json& j, const ComponentReadContext& where) {
          RectFields f;
          // "anchor" is shorthand for two equal anchors. Combined with either of the others it
          // would be unclear which one wins, so that is an error.
          if (j.contains("anchor")) {
            if (j.contains("anchor_min") || j.contains("anchor_max"))
              where.fail_at("anchor",
                            "give either \"anchor\" or \"anchor_min\" and \"anchor_max\"");
            f.anchor_min = f.anchor_max = vec2(j["anchor"]);
          }
          if (j.contains("anchor_min")) f.anchor_min = vec2(j["anchor_min"]);
          if (j.contains("anchor_max")) f.anchor_max = vec2(j["anchor_max"]);
          // Runs after the defaults are filled in, so "anchor_min" [0.8, 0.5] alone fails: the
          // maximum's x is still 0.5. Equal anchors are allowed.
          if (f.anchor_max.x < f.anchor_min.x || f.anchor_max.y < f.anchor_min.y)
            where.fail_at("anchor_max", "below anchor_min");
          if (j.contains("pivot")) f.pivot = vec2(j["pivot"]);
          if (j.contains("position")) f.position = vec2(j["position"]);
          if (j.contains("size")) f.size = vec2(j["size"]);
          f.blocks_pointer = j.value("blocks_pointer", false);
          return keep(f);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& f = as<RectFields>(parsed);
          // A control on the same object may have added the rectangle already with default fields;
          // this fills in that one instead of adding a second.
          UiRect& r = rect_on(o);
          r.anchor_min = f.anchor_min;
          r.anchor_max = f.anchor_max;
          r.pivot = f.pivot;
          r.position = f.position;
          r.size = f.size;
          // An empty set of bound events makes the object take the pointer, and so hide
          // what lies behind it.
          if (f.blocks_pointer && !o.get_component<PointerEvents>()) o.add<PointerEvents>();
        },
    .link = {},
});

// ---- properties for the scenario driver --------------------------------------------------

// The player can only change a control that is shown.
void need_active(const Component& c) {
  // Both tests are needed: the component can be enabled while its object, or a parent of it, is
  // inactive.
  if (!c.enabled() || !c.game_object().active_in_hierarchy())
    throw PropertyError(std::string(c.type_name()) + " of \"" + c.game_object().name() +
                        "\" is not active, so the player cannot change it");
}

// Slider ignores a non-finite number silently, so it is turned into an error here, where the
// scenario can report it.
float finite_number(const Value& v, std::string_view property) {
  const float f = property_number(v, property);
  if (!std::isfinite(f)) throw PropertyError(std::string(property) + " wants a finite number");
  return f;
}

// Registers four properties through one pointer to member each. The getters and setters outlive
// this call, so they capture the member pointer and the full name by copy; only channel itself,
// used here alone, holds t by reference.
void add_colour_channels(ComponentType& t) {
  auto channel = [&t](const std::string& name, float Color::*c) {
    const std::string full = "Image." + name;
    t.add<Image>(
        name, [c](const Image& i) { return Value::of(i.color.*c); },
        [c, full](Image& i, const Value& v) { i.color.*c = property_number(v, full); });
  };
  channel("r", &Color::r);
  channel("g", &Color::g);
  channel("b", &Color::b);
  channel("a", &Color::a);
}

const bool kUiProperties = register_properties([](PropertyRegistry& r) {
  r.component_type<Text>().add<Text>(
      "text", [](const Text& t) { return Value::of(t.text); },
      [](Text& t, const Value& v) { t.text = property_string(v, "Text.text"); });

  auto& image = r.component_type<Image>();
  image.add<Image>(
      "picture", [](const Image& i) { return Value::of(i.shown_name()); },
      [](Image& i, const Value& v) { i.set_picture(property_string(v, "Image.picture")); });
  add_colour_channels(image);

  auto& slider = r.component_type<Slider>();
  slider
      .add<Slider>(
          "value", [](const Slider& s) { return Value::of(s.value()); },
          [](Slider& s, const Value& v) { s.set_value(finite_number(v, "Slider.value")); })
      .add<Slider>(
          "min", [](const Slider& s) { return Value::of(s.min_value()); },
          [](Slider& s, const Value& v) {
            // set_range raises a maximum that lies below the new minimum: on 0 to 10, a min of 20
            // gives 20 to 20 and moves the value to 20.
            s.set_range(finite_number(v, "Slider.min"), s.max_value());
          })
      .add<Slider>(
          "max", [](const Slider& s) { return Value::of(s.max_value()); },
          [](Slider& s, const Value& v) {
            // A max below the minimum becomes the minimum, so order matters when a range moves
            // down. To go from 0..10 to -30..-20, set min first; max first would stop at 0 and end
            // as -30..0.
            s.set_range(s.min_value(), finite_number(v, "Slider.max"));
          });
  // The hook receives a plain Component. The cast is unchecked and holds because the hook is
  // stored on the Slider type; the toggle and drop-down hooks rely on the same rule.
  slider.player_input = [](Component& c, const Value& v) {
    need_active(c);
    static_cast<Slider&>(c).player_set_value(finite_number(v, "Slider.value"));
  };

  auto& toggle = r.component_type<Toggle>();
  toggle.add<Toggle>(
      "value", [](const Toggle& t) { return Value::of(t.is_on()); },
      [](Toggle& t, const Value& v) { t.set_value(property_bool(v, "Toggle.value")); });
  toggle.player_input = [](Component& c, const Value& v) {
    // Checked before the value is read, so an inactive control is what gets reported even when the
    // value is wrong as well.
    need_active(c);
    static_cast<Toggle&>(c).player_set_value(property_bool(v, "Toggle.value"));
  };

  auto& dropdown = r.component_type<Dropdown>();
  dropdown
      .add<Dropdown>(
          "value", [](const Dropdown& d) { return Value::of(d.value()); },
          [](Dropdown& d, const Value& v) { d.set_value(property_int(v, "Dropdown.value")); })
      .add<Dropdown>("open", [](const Dropdown& d) { return Value::of(d.is_open()); });
  dropdown.player_input = [](Component& c, const Value& v) {
    need_active(c);
    auto& d = static_cast<Dropdown&>(c);
    const int i = property_int(v, "Dropdown.value");
    const int n = static_cast<int>(d.entries().size());
    // An index cannot be clamped to a sensible entry as a slider's number can, so it is refused.
    // With no entries, every index is.
    if (i < 0 || i >= n)
      throw PropertyError("Dropdown.value " + std::to_string(i) + " is not an entry (there are " +
                          std::to_string(n) + ", from 0)");
    d.player_set_value(i);
  };
});

const bool kUiScreenPass = register_screen_pass([](Engine& engine, Painter& painter) {
  // find_service, unlike the service call in rect_on, may give null: when no UI system is there,
  // the pass draws nothing.
  if (UiSystem* ui = engine.find_service<UiSystem>()) ui->draw(painter);
});

}  // namespace

}  // namespace hw
