/*
 * Plays scenario files on a headless engine and reports pass or fail for each. run_file parses the
 * whole text, then builds a ScenarioSession, which owns the data folder, scene source and Engine
 * for that one run and passes each command to Run::execute. Run finds targets in the live scene,
 * reads and writes fields through the registries, and steps the engine in Run::frame alone.
 * Trouble travels as exceptions: a Failure ends the file, while its subclass Unresolved is turned
 * by Run::checked into a condition that does not hold, which lets until keep waiting.
 */
#include "harness/scenario.h"

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/app/headless.h"
#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/core/script.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_events.h"
#include "harness/scenario_script.h"

namespace hw {

namespace {

namespace fs = std::filesystem;
namespace sc = scenario;

// Turns the seconds of wait, until and walk into frame counts: 0.5 s is 30 frames. Each frame
// advances the engine by kHeadlessFrameTime, so the two must describe the same rate or those times
// drift from game time.
constexpr double kFramesPerSecond = 60.0;
constexpr int kWalkStillFrames = 20;
constexpr double kWalkTimeoutSeconds = 30.0;
constexpr double kNearDefault = 0.05;

// Ends the file with this message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A target or field that is not there (yet): a condition that needs it does not hold.
class Unresolved : public Failure {
 public:
  using Failure::Failure;
};

// Prints a number as a scenario would write it. A value that came from a float field is printed as
// a float, so 0.1f shows as 0.1 and not as 0.10000000149011612. Whole numbers below 1e15 get no
// decimal point or exponent, and the first test also turns negative zero into 0.
std::string format_number(double d) {
  if (d == 0) return "0";
  char buf[64];
  if (d == std::floor(d) && std::fabs(d) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  const float f = static_cast<float>(d);
  const auto r = static_cast<double>(f) == d ? std::to_chars(buf, buf + sizeof buf, f)
                                             : std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string times(int n) { return std::to_string(n) + (n == 1 ? " time" : " times"); }

// A position for people to read: at most three decimals.
std::string rounded(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  // The decimal point stops the stripping of zeros: 10.000 becomes "10." and then 10, while 2.500
  // becomes 2.5. A small negative such as -0.0004 ends as -0, hence the last test.
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string describe(const Value& v) {
  switch (v.kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return v.b ? "true" : "false";
    case Value::Kind::Number: return format_number(v.number);
    case Value::Kind::String: return in_quotes(v.text);
    case Value::Kind::Vec3:
      return "[" + format_number(v.vec.x) + ", " + format_number(v.vec.y) + ", " +
             format_number(v.vec.z) + "]";
    case Value::Kind::Color:
      return "[" + format_number(v.color.r) + ", " + format_number(v.color.g) + ", " +
             format_number(v.color.b) + ", " + format_number(v.color.a) + "]";
    case Value::Kind::Object: return v.object ? "object " + in_quotes(v.object->name()) : "null";
    case Value::Kind::Template: return "template " + in_quotes(v.text);
    case Value::Kind::List: {
      std::string out = "[";
      for (size_t i = 0; i < v.list.size(); ++i) out += (i ? ", " : "") + describe(v.list[i]);
      return out + "]";
    }
  }
  return "?";
}

// Values as scenarios see them: vectors and colours as lists of numbers, templates by
// name, references to destroyed objects as null.
Value normalized(const Value& v) {
  switch (v.kind) {
    case Value::Kind::Vec3:
      return Value::of_list({Value::of(v.vec.x), Value::of(v.vec.y), Value::of(v.vec.z)});
    case Value::Kind::Color:
      return Value::of_list(
          {Value::of(v.color.r), Value::of(v.color.g), Value::of(v.color.b), Value::of(v.color.a)});
    case Value::Kind::Template: return Value::of(v.text);
    case Value::Kind::Object: return v.object ? v : Value::null();
    case Value::Kind::List: {
      std::vector<Value> items;
      for (const auto& e : v.list) items.push_back(normalized(e));
      return Value::of_list(std::move(items));
    }
    default: return v;
  }
}

bool is_whole(double d) { return d == std::floor(d); }

// Float fields hold float32: 2.1 written in a scenario equals the float 2.1.
bool numbers_equal(double a, double b) {
  if (a == b) return true;
  if (is_whole(a) && is_whole(b)) return false;
  return static_cast<float>(a) == static_cast<float>(b);
}

// Expects both sides to have gone through normalized(): a raw vector, colour or template reaches
// the default case and equals nothing. Null equals null and no other value, kinds are never
// converted (1 is not true), objects compare by identity, and lists need the same length and
// order.
bool same(const Value& a, const Value& b) {
  if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Value::Kind::Bool: return a.b == b.b;
    case Value::Kind::Number: return numbers_equal(a.number, b.number);
    case Value::Kind::String: return a.text == b.text;
    case Value::Kind::Object: return a.object.get() == b.object.get();
    case Value::Kind::List:
      if (a.list.size() != b.list.size()) return false;
      for (size_t i = 0; i < a.list.size(); ++i)
        if (!same(a.list[i], b.list[i])) return false;
      return true;
    default: return false;
  }
}

// Numbers, or lists of numbers entry by entry, within a tolerance. False when the kinds
// do not allow it.
bool near_values(const Value& a, const Value& b, double tolerance, bool& comparable) {
  if (a.kind == Value::Kind::Number && b.kind == Value::Kind::Number)
    return std::fabs(a.number - b.number) <= tolerance;
  if (a.kind == Value::Kind::List && b.kind == Value::Kind::List &&
      a.list.size() == b.list.size()) {
    // The recursive call stands before "&& all" so that it runs for each entry even after one was
    // out of tolerance. That way a pair of incomparable kinds later in the list still clears
    // comparable, which this function never sets to true; the caller does that.
    bool all = true;
    for (size_t i = 0; i < a.list.size(); ++i)
      all = near_values(a.list[i], b.list[i], tolerance, comparable) && all;
    return all;
  }
  comparable = false;
  return false;
}

const char* op_text(sc::Op op) {
  switch (op) {
    case sc::Op::Eq: return "==";
    case sc::Op::Ne: return "!=";
    case sc::Op::Lt: return "<";
    case sc::Op::Le: return "<=";
    case sc::Op::Gt: return ">";
    case sc::Op::Ge: return ">=";
    case sc::Op::Near: return "~=";
  }
  return "?";
}

Script* script_on(const GameObject& o, std::string_view cls) {
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<Script*>(c.get()); s && s->alive() && s->class_info().name == cls)
      return s;
  return nullptr;
}

// Collects the objects at the end of the path, with segments[i] the next name to match below o.
// Siblings may share a name, so one path can give several objects. State is not looked at here;
// matches() filters afterwards.
void descend(GameObject& o, const std::vector<std::string>& segments, size_t i,
             std::vector<GameObject*>& out) {
  if (i == segments.size()) {
    out.push_back(&o);
    return;
  }
  for (const auto& child : o.children())
    if (child->name() == segments[i]) descend(*child, segments, i + 1, out);
}

std::string make_data_folder(const std::string& root) {
  const fs::path base = root.empty() ? fs::temp_directory_path() : fs::path(root);
  std::error_code ec;
  // An error here is left to mkdtemp, which then fails and reports the reason. mkdtemp also writes
  // the chosen name into pattern, so pattern is the finished path.
  fs::create_directories(base, ec);
  std::string pattern = (base / "hellworks-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a data folder in " + base.string() + ": " +
                             std::strerror(errno));
  return pattern;
}

// One scenario file running on its engine.
class Run {
 public:
  Run(Engine& engine, const ScenarioOptions& options, fs::path dir)
      : engine_(engine), options_(options), dir_(std::move(dir)) {}

  void execute(const sc::Command& c);
  // Called after every frame a command runs, its input edges cleared; it may throw to
  // end the run there.
  void set_after_frame(std::function<void()> hook) { after_frame_ = std::move(hook); }

 private:
  struct Outcome {
    bool holds = false;
    std::string expected;
    std::string found;
  };

  void need_scene() const;
  void need_held(bool held) const;
  void frame();
  void run_frames(int64_t n);

  std::vector<GameObject*> matches(const sc::Target& t, bool any_state);
  GameObject& resolve(const sc::Target& t);
  std::string not_found(const sc::Target& t);
  int index(const sc::Index& ix);

  Value read_whole(const sc::Field& f);
  Value read(const sc::Field& f);
  void write(const sc::Field& f, Value v);
  Value coerce(const std::string& what, FieldKind kind, FieldKind element, const Value& v);
  Value eval(const sc::ValueExpr& e);
  double eval_number(const sc::ValueExpr& e, const std::string& what);
  std::string eval(const sc::Text& t);
  fs::path data_file(const sc::Text& name);

  Outcome check(const sc::Condition& c);
  Outcome checked(const sc::Condition& c);
  Outcome compare(const sc::Condition& c);
  Outcome existence(const sc::Condition& c);
  Outcome position(const sc::Condition& c);
  Outcome animation(const sc::Condition& c);

  Vec2 pixel_of(const GameObject& o) const;
  Vec2 pixel(const sc::Point& p);
  void press(Vec2 px);
  void move(Vec2 px, int steps);
  void release();
  void walk(Vec2 px);

  void load(int64_t build_index);
  void copy(const sc::Command& c);
  void until(const sc::Command& c);
  void input(const sc::Command& c);
  void call(const sc::Command& c);
  void screenshot(const sc::Command& c);

  Engine& engine_;
  const ScenarioOptions& options_;
  fs::path dir_;
  // Values saved by let, already normalized and fixed at that moment. Readers use at(), so a name
  // that no executed let has stored throws std::out_of_range.
  std::map<std::string, Value> vars_;
  std::function<void()> after_frame_;
};

// ---- frames ----

void Run::need_scene() const {
  if (!engine_.scene()) throw Failure("no scene is loaded (load N first)");
}

void Run::need_held(bool held) const {
  need_scene();
  if (held && !engine_.input().held) throw Failure("no pointer is held (press first)");
  if (!held && engine_.input().held) throw Failure("the pointer is already held (release first)");
}

void Run::frame() {
  need_scene();
  // The edges set by press, release or key are cleared whether the frame succeeds or throws, so
  // they cannot leak into a next frame. The hook runs after that and outside the try, so what it
  // throws leaves here unchanged and is not reworded as a failed frame.
  try {
    engine_.run_frame(kHeadlessFrameTime);
  } catch (const std::exception& e) {
    engine_.input().end_frame();
    throw Failure(std::string("the frame failed: ") + e.what());
  }
  engine_.input().end_frame();
  if (after_frame_) after_frame_();
}

void Run::run_frames(int64_t n) {
  for (int64_t i = 0; i < n; ++i) frame();
}

// ---- targets ----

std::vector<GameObject*> Run::matches(const sc::Target& t, bool any_state) {
  // Gathers candidates in the scene's visit order, then applies the index if there is one. The
  // index thus counts usable objects only: Door[1] is the second active Door, or with any_state
  // the second one in any state. Destroyed objects are left out in both modes.
  std::vector<GameObject*> out;
  const Scene* scene = engine_.scene();
  if (!scene) return out;
  auto usable = [any_state](const GameObject& o) {
    return !o.destroyed() && o.alive() && (any_state || o.active_in_hierarchy());
  };
  using F = sc::Target::Form;
  switch (t.form) {
    case F::Name:
      scene->visit([&](GameObject& o) {
        if (o.name() == t.name && usable(o)) out.push_back(&o);
        return true;
      });
      break;
    case F::Path: {
      std::vector<GameObject*> found;
      // Any object named like the first segment can start the path, not just a root. The usable
      // test waits until the end object is known, so an inactive link on the way does not hide it
      // from an any_state search.
      scene->visit([&](GameObject& o) {
        if (o.name() == t.segments[0]) descend(o, t.segments, 1, found);
        return true;
      });
      for (GameObject* o : found)
        if (usable(*o)) out.push_back(o);
      break;
    }
    case F::Script:
      scene->visit([&](GameObject& o) {
        if (usable(o) && script_on(o, t.name)) out.push_back(&o);
        return true;
      });
      break;
    case F::ScriptField: {
      const FieldInfo* f = ClassRegistry::instance().script(t.name)->field(t.field);
      scene->visit([&](GameObject& o) {
        if (!usable(o)) return true;
        const Script* s = script_on(o, t.name);
        if (!s) return true;
        // The accessors take an untyped address. dynamic_cast to void yields the start of the
        // complete object, whereas a plain Script pointer may point at a base part inside it. The
        // setters get their address the same way.
        Value v = f->get(dynamic_cast<const void*>(s));
        if (t.entry) {
          const size_t k = static_cast<size_t>(index(*t.entry));
          // A holder whose field is no list, or a list too short for the entry, contributes
          // nothing and the search goes on. Two holders that refer to the same object list it
          // twice, and a match index counts both.
          if (v.kind != Value::Kind::List || k >= v.list.size()) return true;
          v = v.list[k];
        }
        if (v.kind == Value::Kind::Object && v.object && !v.object->destroyed())
          out.push_back(v.object.get());
        return true;
      });
      break;
    }
    case F::Bound:
      scene->visit([&](GameObject& o) {
        if (!usable(o)) return true;
        const auto* events = o.get_component<PointerEvents>();
        if (events && events->alive() && events->calls(t.name)) out.push_back(&o);
        return true;
      });
      break;
  }
  if (t.match) {
    const size_t k = static_cast<size_t>(index(*t.match));
    if (k >= out.size()) return {};
    return {out[k]};
  }
  return out;
}

// Gives the first active match without complaint when there are several; the scenario picks
// another with an index. The Unresolved thrown here ends the file when a command needs the target,
// but under checked() it just makes the condition false.
GameObject& Run::resolve(const sc::Target& t) {
  need_scene();
  const auto m = matches(t, false);
  if (m.empty()) throw Unresolved(not_found(t));
  return *m[0];
}

std::string Run::not_found(const sc::Target& t) {
  // An index past the end is told apart from a missing object by searching again without it:
  // Door[2] with one active Door gives "only 1 active matches of Door". The name is cut from the
  // target's text at its last bracket.
  if (t.match) {
    sc::Target all = t;
    all.match.reset();
    const size_t n = matches(all, false).size();
    if (n > 0)
      return "only " + std::to_string(n) + " active matches of " +
             t.text.substr(0, t.text.rfind('['));
  }
  using F = sc::Target::Form;
  switch (t.form) {
    case F::Name:
    case F::Path: {
      const size_t inactive = matches(t, true).size();
      return std::string("no active object ") + (t.form == F::Path ? "at path " : "") +
             in_quotes(t.name) + (inactive ? " (" + std::to_string(inactive) + " inactive)" : "");
    }
    case F::Script: return "no active object carrying " + t.name;
    case F::ScriptField: {
      sc::Target holder;
      holder.form = F::Script;
      holder.name = t.name;
      if (matches(holder, false).empty()) return "no active object carrying " + t.name;
      return t.name + "." + t.field +
             (t.entry ? " has no object at that entry" : " holds no object");
    }
    case F::Bound: return "no active object bound to " + t.name;
  }
  return "no object " + t.text;
}

int Run::index(const sc::Index& ix) {
  if (ix.var.empty()) return ix.value;
  const Value& v = vars_.at(ix.var);
  // Callers cast the result to size_t, where a negative number would turn into a huge one, and the
  // upper bound keeps the double inside int range. Indexes written as plain numbers skip this
  // test.
  if (v.kind != Value::Kind::Number || !is_whole(v.number) || v.number < 0 || v.number > 1e6)
    throw Failure("$" + ix.var + " is " + describe(v) + ", not an index");
  return static_cast<int>(v.number);
}

// ---- fields and values ----

Value Run::read_whole(const sc::Field& f) {
  using K = sc::Field::Kind;
  try {
    switch (f.kind) {
      case K::Record: return f.info->get(nullptr);
      case K::Engine:
        return PropertyRegistry::instance().find_engine_group(f.owner)->property(f.name)->get(
            engine_, f.name);
      case K::Script: {
        GameObject& o = resolve(f.target);
        const Script* s = script_on(o, f.owner);
        if (!s) throw Unresolved("object " + in_quotes(o.name()) + " has no script " + f.owner);
        return f.info->get(dynamic_cast<const void*>(s));
      }
      case K::Property: {
        GameObject& o = resolve(f.target);
        const ComponentType* type = PropertyRegistry::instance().find_component_type(f.owner);
        const Component* c = type->find(o);
        if (!c) throw Unresolved("object " + in_quotes(o.name()) + " has no " + f.owner);
        return type->property(f.name)->get(*c);
      }
    }
  } catch (const Failure&) {
    // Rethrown as it is, so that an Unresolved keeps its type for checked() to catch. Errors from
    // the getters themselves are wrapped below, with the field's text in front.
    throw;
  } catch (const std::exception& e) {
    throw Failure("cannot read " + f.text + ": " + e.what());
  }
  return Value::null();
}

Value Run::read(const sc::Field& f) {
  // Normalizing comes before the entry is taken, so vectors and colours can be indexed as well:
  // entry 1 of a position is its y. A null list or a missing entry is Unresolved, so until goes on
  // waiting for it; a value of another kind is a plain Failure and ends the file at once.
  Value v = normalized(read_whole(f));
  if (!f.entry) return v;
  if (v.kind != Value::Kind::List) {
    if (v.is_null()) throw Unresolved(f.text + ": the list is null");
    throw Failure(f.text + ": not a list but " + describe(v));
  }
  const size_t k = static_cast<size_t>(index(*f.entry));
  if (k >= v.list.size())
    throw Unresolved(f.text + ": no entry " + std::to_string(k) + " in a list of " +
                     std::to_string(v.list.size()));
  return v.list[k];
}

// Fits a scenario value to the kind a record or script field stores, or throws a Failure that
// names the field through what. element matters for FieldKind::List alone. A Component field
// accepts any object, since its components are not looked at here.
Value Run::coerce(const std::string& what, FieldKind kind, FieldKind element, const Value& v) {
  auto wrong = [&](const char* wanted) {
    return Failure(what + " wants " + wanted + ", not " + describe(v));
  };
  auto numbers = [&](size_t lo, size_t hi) {
    if (v.kind != Value::Kind::List || v.list.size() < lo || v.list.size() > hi) return false;
    return std::all_of(v.list.begin(), v.list.end(),
                       [](const Value& e) { return e.kind == Value::Kind::Number; });
  };
  auto at = [&](size_t i, float dflt) {
    return i < v.list.size() ? static_cast<float>(v.list[i].number) : dflt;
  };
  switch (kind) {
    case FieldKind::Bool:
      if (v.kind != Value::Kind::Bool) throw wrong("true or false");
      return v;
    case FieldKind::Int:
      if (v.kind != Value::Kind::Number || !is_whole(v.number)) throw wrong("a whole number");
      return v;
    case FieldKind::Float:
      if (v.kind != Value::Kind::Number) throw wrong("a number");
      return v;
    case FieldKind::String:
      if (v.kind != Value::Kind::String) throw wrong("a string");
      return v;
    case FieldKind::Vec3:
      if (v.kind == Value::Kind::Vec3) return v;
      if (!numbers(2, 3)) throw wrong("a vector [x, y] or [x, y, z]");
      // A missing third entry takes the default given to at(): [1, 2] becomes (1, 2, 0).
      return Value::of(Vec3(at(0, 0), at(1, 0), at(2, 0)));
    case FieldKind::Color:
      if (v.kind == Value::Kind::Color) return v;
      if (!numbers(3, 4)) throw wrong("a colour [r, g, b] or [r, g, b, a]");
      // Alpha is the one entry that may be missing, and it defaults to 1: [1, 0, 0] becomes (1, 0,
      // 0, 1).
      return Value::of(Color{at(0, 1), at(1, 1), at(2, 1), at(3, 1)});
    case FieldKind::Template: {
      if (v.kind == Value::Kind::Template || v.is_null()) return v;
      // Templates arrive by name, even from a variable, because reading one normalizes it to its
      // name. The source must know the name, and a run without a source finds none.
      if (v.kind != Value::Kind::String) throw wrong("a template name");
      auto t = engine_.source() ? engine_.source()->find_template(v.text) : nullptr;
      if (!t) throw Failure(what + ": no template " + in_quotes(v.text));
      Value out;
      out.kind = Value::Kind::Template;
      out.text = v.text;
      out.tmpl = t;
      return out;
    }
    case FieldKind::Object:
    case FieldKind::Component:
      if (!v.is_null() && v.kind != Value::Kind::Object) throw wrong("an object");
      return v;
    case FieldKind::Sound:
      if (v.is_null() || v.kind == Value::Kind::String) return v;
      throw wrong("a sound name");
    case FieldKind::IntList:
      if (v.is_null()) return v;
      if (v.kind != Value::Kind::List) throw wrong("a list of whole numbers");
      for (const auto& e : v.list)
        if (e.kind != Value::Kind::Number || !is_whole(e.number))
          throw wrong("a list of whole numbers");
      return v;
    case FieldKind::List: {
      if (v.kind != Value::Kind::List) throw wrong("a list");
      std::vector<Value> items;
      for (const auto& e : v.list) items.push_back(coerce(what, element, FieldKind::Int, e));
      return Value::of_list(std::move(items));
    }
  }
  return v;
}

void Run::write(const sc::Field& f, Value v) {
  using K = sc::Field::Kind;
  // Setting one entry means reading the list, changing that entry and writing all of it back:
  // entry 1 of [a, b, c] set to x writes [a, x, c]. read_whole is used and not read(), so the
  // other entries keep their stored kinds. The list cannot grow this way; an index at its end
  // fails.
  if (f.entry) {
    Value whole = read_whole(f);
    if (whole.kind != Value::Kind::List)
      throw Failure(f.text + ": not a list but " + describe(whole));
    const size_t k = static_cast<size_t>(index(*f.entry));
    if (k >= whole.list.size())
      throw Failure(f.text + ": no entry " + std::to_string(k) + " in a list of " +
                    std::to_string(whole.list.size()));
    whole.list[k] = v;
    v = std::move(whole);
  }
  try {
    switch (f.kind) {
      case K::Record: f.info->set(nullptr, coerce(f.text, f.info->kind, f.info->element, v)); break;
      case K::Script: {
        GameObject& o = resolve(f.target);
        Script* s = script_on(o, f.owner);
        if (!s) throw Failure("object " + in_quotes(o.name()) + " has no script " + f.owner);
        f.info->set(dynamic_cast<void*>(s), coerce(f.text, f.info->kind, f.info->element, v));
        break;
      }
      case K::Engine: {
        const EngineProperty* p =
            PropertyRegistry::instance().find_engine_group(f.owner)->property(f.name);
        // Engine and component properties get the value unconverted, unlike records and scripts;
        // what their setters throw is wrapped below. A property without a setter is read-only.
        if (!p->set) throw Failure(f.owner + "." + f.name + " is read-only");
        p->set(engine_, f.name, v);
        break;
      }
      case K::Property: {
        GameObject& o = resolve(f.target);
        const ComponentType* type = PropertyRegistry::instance().find_component_type(f.owner);
        const ComponentProperty* p = type->property(f.name);
        if (!p->set) throw Failure(f.owner + "." + f.name + " is read-only");
        Component* c = type->find(o);
        if (!c) throw Failure("object " + in_quotes(o.name()) + " has no " + f.owner);
        p->set(*c, v);
        break;
      }
    }
  } catch (const Failure&) {
    throw;
  } catch (const std::exception& e) {
    throw Failure("cannot set " + f.text + " to " + describe(v) + ": " + e.what());
  }
}

Value Run::eval(const sc::ValueExpr& e) {
  using K = sc::ValueExpr::Kind;
  switch (e.kind) {
    case K::Literal: return e.literal;
    case K::String: return Value::of(eval(e.string));
    case K::List: {
      std::vector<Value> items;
      for (const auto& i : e.items) items.push_back(eval(i));
      return Value::of_list(std::move(items));
    }
    case K::Variable: return vars_.at(e.var);
    case K::Field: return read(e.field);
  }
  return Value::null();
}

double Run::eval_number(const sc::ValueExpr& e, const std::string& what) {
  const Value v = eval(e);
  if (v.kind != Value::Kind::Number) throw Failure(what + " wants a number, not " + describe(v));
  return v.number;
}

std::string Run::eval(const sc::Text& t) {
  std::string out;
  for (const auto& p : t.pieces) out += p.target ? resolve(*p.target).name() : p.literal;
  return out;
}

fs::path Run::data_file(const sc::Text& name) {
  const std::string n = eval(name);
  // A bare name stays a direct entry of the data folder, so copy, remove and the file conditions
  // cannot lead out of it by a path. A zero byte is refused because the system calls would end the
  // name there.
  if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos ||
      n.find('\0') != std::string::npos)
    throw Failure("a data file is a plain file name, not " + in_quotes(n));
  return fs::path(engine_.data_dir()) / n;
}

// ---- conditions ----

Run::Outcome Run::checked(const sc::Condition& c) {
  // Catches Unresolved and nothing else: a missing object or entry reads as "not yet", while any
  // other Failure, such as a comparison of wrong kinds, goes on and ends the file even inside
  // until.
  try {
    return check(c);
  } catch (const Unresolved& e) {
    return {false, c.text, e.what()};
  }
}

Run::Outcome Run::check(const sc::Condition& c) {
  using K = sc::Condition::Kind;
  switch (c.kind) {
    case K::Compare: return compare(c);
    case K::Not: {
      // An Unresolved from the inner condition passes through here uncaught, so "not" does not
      // turn it into true: a negated comparison on a missing object fails as the plain one does.
      const Outcome o = check(c.inner[0]);
      return {!o.holds, "not " + o.expected, o.found};
    }
    case K::Active:
    case K::Inactive:
    case K::Exists:
    case K::Missing: return existence(c);
    case K::Pos: return position(c);
    case K::Anim: return animation(c);
    case K::Inventory: {
      const Value v = read(c.field);
      const std::string found = v.is_null() ? "absent" : describe(v);
      // Comparing the match with eq serves == and != in one expression: for != eq is false, and an
      // inventory that differs gives false == false, which holds.
      const bool eq = c.op == sc::Op::Eq;
      if (c.absent) return {v.is_null() == eq, eq ? "absent" : "an inventory", found};
      const Value want = normalized(eval(c.value));
      return {same(v, want) == eq, (eq ? "" : "not ") + describe(want), found};
    }
    case K::LogHas: {
      const std::string text = eval(c.name);
      const bool has = engine_.log().has(text);
      return {has, "a log line containing " + in_quotes(text), has ? "such a line" : "no such line"};
    }
    case K::FileExists:
    case K::FileMissing: {
      const fs::path p = data_file(c.name);
      std::error_code ec;
      const bool exists = fs::exists(p, ec);
      const std::string name = in_quotes(p.filename().string());
      if (c.kind == K::FileExists) return {exists, "file " + name, "no such file"};
      return {!exists, "no file " + name, "the file exists"};
    }
    case K::Achievement:
    case K::Played: {
      const std::string kind = c.kind == K::Played ? "played" : "achievement";
      const std::string id = eval(c.name);
      const int n = engine_.event_count(kind, id);
      // With a count the match is exact: a wanted count of 2 fails at 3. Without one a single
      // event is enough.
      const bool holds = c.count ? n == *c.count : n >= 1;
      const std::string want = c.count ? times(*c.count) : "at least once";
      return {holds, kind + " " + in_quotes(id) + " " + want, times(n)};
    }
  }
  return {};
}

// == and != take values of any kind, ~= numbers or lists of them, and the four order operators
// numbers alone. A null under < is a Failure and not an unmet condition, so until stops on it at
// once instead of waiting.
Run::Outcome Run::compare(const sc::Condition& c) {
  using S = sc::Condition::Subject;
  Value lhs;
  switch (c.subject) {
    case S::Field: lhs = read(c.field); break;
    case S::Variable: lhs = vars_.at(c.var); break;
    case S::Scene: lhs = Value::of(engine_.build_index()); break;
    case S::TimeScale: lhs = Value::of(engine_.time_scale()); break;
  }
  const Value rhs = normalized(eval(c.value));
  const std::string found = describe(lhs);
  switch (c.op) {
    case sc::Op::Eq: return {same(lhs, rhs), describe(rhs), found};
    case sc::Op::Ne: return {!same(lhs, rhs), "not " + describe(rhs), found};
    case sc::Op::Near: {
      const double tol = eval_number(*c.tolerance, "within");
      bool comparable = true;
      const bool holds = near_values(lhs, rhs, tol, comparable);
      if (!comparable) throw Failure("cannot compare " + found + " ~= " + describe(rhs));
      return {holds, describe(rhs) + " within " + format_number(tol), found};
    }
    default: break;
  }
  if (lhs.kind != Value::Kind::Number || rhs.kind != Value::Kind::Number)
    throw Failure("cannot compare " + found + " " + op_text(c.op) + " " + describe(rhs) +
                  ": both must be numbers");
  const double a = lhs.number, b = rhs.number;
  bool holds = false;
  switch (c.op) {
    case sc::Op::Lt: holds = a < b; break;
    // The second test helps a float field at the limit: 0.1 is stored as about 0.1000000015, which
    // is above the double 0.1, yet "<= 0.1" should hold.
    case sc::Op::Le: holds = a <= b || numbers_equal(a, b); break;
    case sc::Op::Gt: holds = a > b; break;
    case sc::Op::Ge: holds = a >= b || numbers_equal(a, b); break;
    default: break;
  }
  return {holds, std::string(op_text(c.op)) + " " + describe(rhs), found};
}

// A missing object is an answer here, not an Unresolved. The search takes objects in any state and
// judges the first, so an index counts inactive ones too, unlike in resolve(). "inactive" needs
// the object to exist, and "missing" does not accept an inactive one.
Run::Outcome Run::existence(const sc::Condition& c) {
  using K = sc::Condition::Kind;
  const auto m = matches(c.target, true);
  const GameObject* o = m.empty() ? nullptr : m[0];
  const std::string& name = c.target.text;
  const bool active = o && o->active_in_hierarchy();
  const std::string found = !o ? "no object " + name : name + (active ? " active" : " inactive");
  switch (c.kind) {
    case K::Active: return {active, name + " active", found};
    case K::Inactive: return {o && !active, name + " inactive", found};
    case K::Exists: return {o != nullptr, name + " existing", found};
    default: return {o == nullptr, "no object " + name, found};
  }
}

Run::Outcome Run::position(const sc::Condition& c) {
  const Vec3 p = resolve(c.target).transform().position();
  Vec3 q;
  std::string where;
  if (c.other) {
    q = resolve(*c.other).transform().position();
    where = c.other->text + " at ";
  } else {
    q = Vec3(static_cast<float>(eval_number(*c.x, "pos X")),
             static_cast<float>(eval_number(*c.y, "pos Y")));
  }
  // z plays no part in the distance, and a point written as X Y has none. With the default limit
  // of 0.05, (1, 1) and (1.02, 1.03) are about 0.036 apart, so the condition holds.
  const double tol = c.tolerance ? eval_number(*c.tolerance, "within") : kNearDefault;
  const double d = distance_xy(p, q);
  auto xy = [](Vec3 v) { return "(" + format_number(v.x) + ", " + format_number(v.y) + ")"; };
  return {d <= tol, where + xy(q) + " within " + format_number(tol),
          xy(p) + ", " + format_number(static_cast<float>(d)) + " away"};
}

Run::Outcome Run::animation(const sc::Condition& c) {
  std::vector<const ComponentType*> types;
  for (const auto& t : PropertyRegistry::instance().component_types())
    if (t->states) types.push_back(t.get());
  if (types.empty())
    throw Failure("anim needs the animation module, which this build does not have");
  GameObject& o = resolve(c.target);
  std::vector<std::string> states;
  bool has = false;
  for (const ComponentType* t : types)
    if (const Component* comp = t->find(o)) {
      has = true;
      // An object can carry several animators, so their states are pooled: == holds if one of them
      // is in the state, != if none is.
      for (auto& s : t->states(*comp)) states.push_back(std::move(s));
    }
  if (!has) throw Unresolved("object " + in_quotes(o.name()) + " has no animator");
  const std::string want = eval(c.name);
  const bool in = std::find(states.begin(), states.end(), want) != states.end();
  std::string found = "states [";
  for (size_t i = 0; i < states.size(); ++i) found += (i ? ", " : "") + in_quotes(states[i]);
  found += "]";
  const bool eq = c.op == sc::Op::Eq;
  return {in == eq, (eq ? "state " : "not state ") + in_quotes(want), found};
}

// ---- the pointer ----

Vec2 Run::pixel_of(const GameObject& o) const {
  // Aims at the collider's centre where there is one, because an object's origin can lie outside
  // the area that takes the pointer. z stays that of the transform.
  Vec3 p = o.transform().position();
  if (const auto* collider = o.get_component<Collider>()) {
    const Vec2 c = collider->world_center();
    p.x = c.x;
    p.y = c.y;
  }
  return engine_.world_to_screen(p);
}

Vec2 Run::pixel(const sc::Point& p) {
  if (p.target) return pixel_of(resolve(*p.target));
  // Coordinates in a scenario are world units, so the pixel depends on the view at this moment.
  return engine_.world_to_screen(
      Vec3(static_cast<float>(eval_number(p.x, "X")), static_cast<float>(eval_number(p.y, "Y"))));
}

void Run::press(Vec2 px) {
  need_held(false);
  engine_.input().press_at(px);
  frame();
}

void Run::move(Vec2 px, int steps) {
  need_held(true);
  const Vec2 from = engine_.input().pointer;
  // Starts at 1, so the first frame already moves and the last one lands on px: from x 0 to 100 in
  // 4 steps gives 25, 50, 75, 100. The start was copied before the loop because move_to changes
  // the pointer.
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    engine_.input().move_to({from.x + (px.x - from.x) * f, from.y + (px.y - from.y) * f});
    frame();
  }
}

void Run::release() {
  need_held(true);
  engine_.input().release();
  frame();
}

void Run::walk(Vec2 px) {
  need_held(false);
  const std::string& tag = options_.names.player_tag;
  if (tag.empty()) throw Failure("walk needs the game's player tag, which this run was not given");
  if (!engine_.find_with_tag(tag)) throw Failure("no active object tagged " + tag);
  // Has to come before press(), which already runs the frame in which the press is handled.
  pointer_router(engine_).press_reaches_nothing();
  press(px);
  release();
  const auto limit = static_cast<int64_t>(kWalkTimeoutSeconds * kFramesPerSecond);
  // A Ref and not a bare pointer: a scene change can destroy the player, and a new one might be
  // created at the same address and pass for him in the comparison below.
  Ref<GameObject> last_player = engine_.find_with_tag(tag);
  Vec3 last = last_player ? last_player->transform().position() : Vec3();
  int still = 0;
  for (int64_t i = 0; i < limit; ++i) {
    frame();
    // Looked up each frame: a walk into an exit may change the scene and so the player.
    GameObject* player = engine_.find_with_tag(tag);
    if (!player) {
      still = 0;
      last_player = nullptr;
      continue;
    }
    const Vec3 now = player->transform().position();
    // Positions are compared exactly, and any movement or change of player starts the count again.
    // A tap that moves nobody therefore also ends well, after 20 frames. The limit is 30 * 60 =
    // 1800 frames.
    still = (player == last_player.get() && now == last) ? still + 1 : 0;
    last = now;
    last_player = player;
    if (still >= kWalkStillFrames) return;
  }
  GameObject* player = engine_.find_with_tag(tag);
  throw Failure("expected the player to stand still within 30 s, found " +
                (player ? "him moving at (" + rounded(last.x) + ", " + rounded(last.y) + ")"
                        : "no active object tagged " + tag));
}

// ---- commands ----

void Run::load(int64_t build_index) {
  if (!engine_.source()) throw Failure("this run has no scene source to load from");
  try {
    engine_.load_scene_now(static_cast<int>(build_index));
  } catch (const std::exception& e) {
    throw Failure("cannot load scene " + std::to_string(build_index) + ": " + e.what());
  }
  // A return without an exception is not enough: the engine must report the scene asked for.
  // build_index is compared at its full 64 bits, so a number that the cast to int has changed is
  // noticed as well.
  if (!engine_.scene() || engine_.build_index() != build_index)
    throw Failure("scene " + std::to_string(build_index) + " did not load (the scene is " +
                  std::to_string(engine_.build_index()) + ")");
}

void Run::copy(const sc::Command& c) {
  fs::path src = c.path;
  // Relative fixtures are looked up in the folder given to the run, which run_file sets to the
  // scenario file's own, not in the current folder.
  if (src.is_relative()) src = dir_ / src;
  std::error_code ec;
  if (!fs::is_regular_file(src, ec)) throw Failure("no fixture file " + src.string());
  const fs::path dst = data_file(c.name);
  fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec);
  if (ec)
    throw Failure("cannot copy " + src.string() + " to " + dst.string() + ": " + ec.message());
}

void Run::until(const sc::Command& c) {
  const auto limit = std::llround(c.seconds * kFramesPerSecond);
  // The check comes before the frame, so a condition that holds already costs no frame. 0.5 s
  // gives a limit of 30: up to 30 frames and 31 checks, the last one after the final frame.
  for (int64_t i = 0;; ++i) {
    const Outcome o = checked(c.condition);
    if (o.holds) return;
    if (i >= limit)
      throw Failure("expected " + o.expected + " within " + format_number(c.seconds) +
                    " s, found " + o.found);
    frame();
  }
}

void Run::input(const sc::Command& c) {
  std::vector<const ComponentType*> types;
  for (const auto& t : PropertyRegistry::instance().component_types())
    if (t->player_input) types.push_back(t.get());
  if (types.empty())
    throw Failure(
        "input needs the UI controls (slider, toggle, drop-down), which this build "
        "does not have");
  GameObject& o = resolve(c.target);
  for (const ComponentType* t : types)
    if (Component* comp = t->find(o)) {
      const Value v = eval(c.value);
      try {
        t->player_input(*comp, v);
      } catch (const std::exception& e) {
        throw Failure("cannot set " + t->name + " of " + in_quotes(o.name()) + " to " +
                      describe(v) + ": " + e.what());
      }
      return;
    }
  throw Failure("object " + in_quotes(o.name()) + " has no slider, toggle or drop-down");
}

void Run::call(const sc::Command& c) {
  GameObject& o = resolve(c.target);
  Script* s = script_on(o, c.class_name);
  if (!s) throw Failure("object " + in_quotes(o.name()) + " has no script " + c.class_name);
  const MethodInfo* m = s->class_info().method(c.method);
  Value arg;
  if (c.arg_target) arg = Value::of_object(&resolve(*c.arg_target));
  if (c.arg_value) {
    arg = eval(*c.arg_value);
    // The argument is checked here, before the guard, so a wrong kind ends the scenario instead of
    // being logged: an Int method takes 2 but not 2.5.
    const bool ok = c.arg_kind == MethodArg::Bool
                        ? arg.kind == Value::Kind::Bool
                        : arg.kind == Value::Kind::Number &&
                              (c.arg_kind != MethodArg::Int || is_whole(arg.number));
    if (!ok)
      throw Failure(c.class_name + "." + c.method + " wants " +
                    (c.arg_kind == MethodArg::Bool  ? "true or false"
                     : c.arg_kind == MethodArg::Int ? "a whole number"
                                                    : "a number") +
                    ", not " + describe(arg));
  }
  // A failing method is logged by the guard, as for any handler; the scenario goes on.
  engine_.guard(s, m->name.c_str(), [&] { m->call(*s, arg); });
}

void Run::screenshot(const sc::Command& c) {
  if (!options_.screenshot)
    throw Failure("screenshot needs the renderer, which this build does not have");
  need_scene();
  fs::path p = c.path;
  if (p.is_relative() && !options_.output_dir.empty()) p = fs::path(options_.output_dir) / p;
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  // The old picture goes first, so that the file test at the end shows that this call wrote one.
  fs::remove(p, ec);
  try {
    options_.screenshot(engine_, p.string());
  } catch (const std::exception& e) {
    throw Failure("cannot take the screenshot " + p.string() + ": " + e.what());
  }
  if (!fs::is_regular_file(p, ec)) throw Failure("the renderer wrote no picture to " + p.string());
}

// Runs one command to its end, with the frames it needs. Pointer commands test the held state
// before they work out a pixel, so a misplaced press is reported as that and not as a missing
// target.
void Run::execute(const sc::Command& c) {
  using K = sc::Command::Kind;
  switch (c.kind) {
    case K::Seed: engine_.random().seed(static_cast<uint64_t>(c.number)); break;
    case K::Copy: copy(c); break;
    case K::Remove: {
      const fs::path p = data_file(c.name);
      std::error_code ec;
      fs::remove(p, ec);
      if (ec) throw Failure("cannot remove " + p.string() + ": " + ec.message());
      break;
    }
    case K::Load: load(c.number); break;
    case K::Frames:
      need_scene();
      run_frames(c.number);
      break;
    case K::Wait:
      need_scene();
      run_frames(std::llround(c.seconds * kFramesPerSecond));
      break;
    case K::Until: until(c); break;
    case K::Press:
      need_held(false);
      press(pixel(c.from));
      break;
    case K::Tap:
      need_held(false);
      press(pixel(c.from));
      release();
      break;
    case K::Move:
      need_held(true);
      move(pixel(c.to), c.steps);
      break;
    case K::MoveBy: {
      need_held(true);
      // The offset is in world units: the pointer is taken to the world, shifted and taken back to
      // a pixel.
      Vec3 w = engine_.screen_to_world(engine_.input().pointer);
      w.x += static_cast<float>(eval_number(c.to.x, "DX"));
      w.y += static_cast<float>(eval_number(c.to.y, "DY"));
      move(engine_.world_to_screen(w), c.steps);
      break;
    }
    case K::Release: release(); break;
    case K::Drag:
      need_held(false);
      press(pixel(c.from));
      // The destination is worked out after the press has run its frame, so an object that the
      // press moved or brought up is aimed at where it is now.
      move(pixel(c.to), c.steps);
      release();
      break;
    case K::Key:
      need_scene();
      engine_.input().back = true;
      frame();
      break;
    case K::Input: input(c); break;
    case K::Walk:
      need_held(false);
      walk(pixel(c.from));
      break;
    case K::Set: write(c.field, eval(c.value)); break;
    case K::Let: {
      Value v = read(c.field);
      if (c.offset != 0) {
        if (v.kind != Value::Kind::Number)
          throw Failure("cannot add a number to " + c.field.text + ", which is " + describe(v));
        v.number += c.offset;
      }
      vars_[c.var] = std::move(v);
      break;
    }
    case K::Call: call(c); break;
    case K::Expect: {
      const Outcome o = checked(c.condition);
      if (!o.holds) throw Failure("expected " + o.expected + ", found " + o.found);
      break;
    }
    case K::Screenshot: screenshot(c); break;
  }
}

struct FileResult {
  bool passed = true;
  std::string message;
  std::string kept;  // the data folder kept, if any
};

}  // namespace

// One run: the records reset, a fresh data folder with the log in it, a fresh engine on
// its own scene source, seeded.
struct ScenarioSession::Impl {
  // Members are built in declaration order, which the steps rely on: the records are reset and the
  // folder made before the Engine exists, and Run comes last because it refers to engine and to
  // the copy of the options held here. The folder is then in place when the log file is opened in
  // it.
  Impl(const ScenarioOptions& o, const std::string& fixture_dir)
      : options(o), data(reset_and_make_folder(o)), run(engine, options, fixture_dir) {
    source = options.make_source ? options.make_source() : nullptr;
    engine.log().set_echo(options.verbose);
    engine.set_data_dir(data);
    engine.log().open_file((fs::path(data) / "hellworks.log").string());
    engine.set_source(source.get());
    engine.random().seed(options.seed);
  }

  static std::string reset_and_make_folder(const ScenarioOptions& o) {
    for (const auto& record : ClassRegistry::instance().records())
      if (record->reset) record->reset();
    return make_data_folder(o.data_root);
  }

  ScenarioOptions options;
  std::string data;
  // The engine goes before the source it points to.
  std::unique_ptr<SceneSource> source;
  Engine engine;
  Run run;
};

ScenarioSession::ScenarioSession(const ScenarioOptions& options, const std::string& fixture_dir)
    : impl_(std::make_unique<Impl>(options, fixture_dir)) {}

ScenarioSession::~ScenarioSession() {
  // Both values are copied out, since impl_.reset() destroys them. The engine goes before the
  // folder because its log file is in there. The error code keeps remove_all from reporting a file
  // error by an exception out of a destructor.
  const std::string data = impl_->data;
  const bool keep = impl_->options.keep_data;
  impl_.reset();
  if (!keep) {
    std::error_code ec;
    fs::remove_all(data, ec);
  }
}

Engine& ScenarioSession::engine() { return impl_->engine; }

const std::string& ScenarioSession::data_dir() const { return impl_->data; }

void ScenarioSession::set_after_frame(std::function<void()> hook) {
  impl_->run.set_after_frame(std::move(hook));
}

void ScenarioSession::execute(const sc::Command& c) { impl_->run.execute(c); }

// Parses all the lines first, so a syntax error anywhere means that none has run. A Failure gains
// its line here; other exceptions, such as one thrown by the after-frame hook, pass through
// unchanged for the caller.
void ScenarioSession::run(std::string_view lines) {
  sc::Program program;
  sc::ParseFailure bad;
  if (!sc::parse_program(lines, program, bad, impl_->options.names))
    throw ScenarioError(bad.line, bad.text + ": " + bad.message);
  for (const auto& c : program.commands) {
    try {
      execute(c);
    } catch (const Failure& e) {
      throw ScenarioError(c.line, c.text + ": " + e.what());
    }
  }
}

namespace {

FileResult run_file(const std::string& file, const ScenarioOptions& options) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  if (!fs::is_regular_file(file, ec) || !in)
    return {false, file + ": cannot read the scenario file", {}};
  std::stringstream text;
  text << in.rdbuf();

  sc::Program program;
  sc::ParseFailure bad;
  if (!sc::parse_program(text.str(), program, bad, options.names))
    return {
        false, file + ":" + std::to_string(bad.line) + ": " + bad.text + ": " + bad.message, {}};

  FileResult result;
  std::unique_ptr<ScenarioSession> session;
  try {
    session = std::make_unique<ScenarioSession>(options, fs::path(file).parent_path().string());
  } catch (const std::exception& e) {
    return {false, file + ": " + e.what(), {}};
  }
  try {
    for (const auto& c : program.commands) {
      try {
        session->execute(c);
      } catch (const std::exception& e) {
        // Takes any std::exception, not Failure alone, so an unexpected error still gets the file,
        // line and command in its message. The remaining commands are skipped, as they build on
        // the state this one should have left.
        result = {false, file + ":" + std::to_string(c.line) + ": " + c.text + ": " + e.what(), {}};
        break;
      }
    }
  } catch (const std::exception& e) {
    result = {false, file + ": " + e.what(), {}};
  }
  // Comes last because a failure above replaces the whole result, kept included.
  if (options.keep_data) result.kept = session->data_dir();
  return result;
}

}  // namespace

int run_scenarios(const std::vector<std::string>& files, const ScenarioOptions& options,
                  std::ostream& out) {
  int passed = 0;
  int failed = 0;
  for (const auto& file : files) {
    const FileResult r = run_file(file, options);
    if (!r.message.empty()) out << r.message << "\n";
    if (!r.kept.empty() && options.on_kept) options.on_kept(file, r.kept);
    out << (r.passed ? "PASS " : "FAIL ") << file << "\n";
    ++(r.passed ? passed : failed);
    // Flushed per file, so finished results are out even if a later one brings the process down.
    out.flush();
  }
  // A run of nothing is not a success: a wrong glob must not pass silently.
  if (files.empty()) out << "no scenario files\n";
  out << passed << " passed, " << failed << " failed\n";
  return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace hw
