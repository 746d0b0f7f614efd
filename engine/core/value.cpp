/*
 * Turns dynamic values into message text and compares them. Both describe and equals switch on the
 * stored kind, work on the fields that kind uses, and call themselves for the elements of a list.
 * Numbers, vector parts and colour channels share number_text, so they read alike in messages.
 */
#include "engine/core/value.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"

namespace hw {

const char* kind_name(Value::Kind k) {
  switch (k) {
    case Value::Kind::Null: return "nothing";
    case Value::Kind::Bool: return "a bool";
    case Value::Kind::Number: return "a number";
    case Value::Kind::String: return "a string";
    case Value::Kind::Vec3: return "a vector";
    case Value::Kind::Color: return "a colour";
    case Value::Kind::Object: return "an object";
    case Value::Kind::Template: return "a template";
    case Value::Kind::List: return "a list";
  }
  return "?";
}

static std::string number_text(double n) {
  char buf[64];
  // Whole numbers below 1e15 in size print without a point or exponent, so 3.0 gives 3. The rest
  // keep nine significant digits: 0.1f widened to double gives 0.100000001. Infinity fails the
  // size test and NaN the floor test, so both take the second form.
  if (n == std::floor(n) && std::fabs(n) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", n);
  } else {
    std::snprintf(buf, sizeof buf, "%.9g", n);
  }
  return buf;
}

std::string Value::describe() const {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return b ? "true" : "false";
    case Kind::Number: return number_text(number);
    case Kind::String: return "\"" + text + "\"";
    case Kind::Vec3:
      return "(" + number_text(vec.x) + ", " + number_text(vec.y) + ", " + number_text(vec.z) + ")";
    case Kind::Color:
      return "rgba(" + number_text(color.r) + ", " + number_text(color.g) + ", " +
             number_text(color.b) + ", " + number_text(color.a) + ")";
    case Kind::Object:
      return object ? "object \"" + object->name() + "\"" : std::string("missing object");
    case Kind::Template: return "template \"" + text + "\"";
    case Kind::List: {
      std::string s = "[";
      for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ", ";
        s += list[i].describe();
      }
      return s + "]";
    }
  }
  return "?";
}

bool Value::equals(const Value& o) const {
  // Runs before the kinds are compared, because a missing object has kind Object yet must equal a
  // plain Null.
  if (is_null() || o.is_null()) return is_null() && o.is_null();
  if (kind != o.kind) {
    // A bool compares with 0 and 1.
    if (kind == Kind::Bool && o.kind == Kind::Number) return (b ? 1.0 : 0.0) == o.number;
    if (kind == Kind::Number && o.kind == Kind::Bool) return number == (o.b ? 1.0 : 0.0);
    return false;
  }
  switch (kind) {
    case Kind::Null: return true;
    case Kind::Bool: return b == o.b;
    case Kind::Number: return number == o.number;
    case Kind::String: return text == o.text;
    case Kind::Vec3: return vec == o.vec;
    case Kind::Color: return color == o.color;
    // Identity, not contents: two objects with equal fields still differ. Templates below are
    // compared by pointer in the same way.
    case Kind::Object: return object.get() == o.object.get();
    case Kind::Template: return tmpl == o.tmpl;
    case Kind::List:
      if (list.size() != o.list.size()) return false;
      for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].equals(o.list[i])) return false;
      return true;
  }
  return false;
}

}  // namespace hw
