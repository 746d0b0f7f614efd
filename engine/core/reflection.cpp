/*
 * Keeps the registered script classes and records, and converts loosely typed values into the C++
 * types of their fields. Static initialisers add a ClassInfo for each class; later lookups go by
 * name or, for scripts, by C++ type. The value_to_* functions do the checking behind field writes
 * and bound method calls, and throw FieldError when a value does not fit.
 */
#include "engine/core/reflection.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/script.h"

namespace hw {

const char* field_kind_name(FieldKind k) {
  switch (k) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::String: return "string";
    case FieldKind::Vec3: return "vector";
    case FieldKind::Color: return "colour";
    case FieldKind::Object: return "object";
    case FieldKind::Component: return "component";
    case FieldKind::Template: return "template";
    case FieldKind::IntList: return "list of ints";
    case FieldKind::List: return "list";
    case FieldKind::Sound: return "sound";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

ClassRegistry& ClassRegistry::instance() {
  static ClassRegistry registry;
  return registry;
}

const ClassInfo* ClassRegistry::script(std::string_view name) const {
  for (const auto& c : scripts_)
    if (c->name == name) return c.get();
  return nullptr;
}

const ClassInfo* ClassRegistry::script(std::type_index type) const {
  for (const auto& c : scripts_)
    if (c->type == type) return c.get();
  return nullptr;
}

const ClassInfo* ClassRegistry::record(std::string_view name) const {
  for (const auto& c : records_)
    if (c->name == name) return c.get();
  return nullptr;
}

// Scripts and records are checked separately, so one of each may share a name. Each entry has its
// own allocation, so pointers to it survive later additions.
void ClassRegistry::add_script(ClassInfo info) {
  if (script(info.name)) std::abort();  // two classes under one name is a build mistake
  scripts_.push_back(std::make_unique<ClassInfo>(std::move(info)));
}

void ClassRegistry::add_record(ClassInfo info) {
  if (record(info.name)) std::abort();
  records_.push_back(std::make_unique<ClassInfo>(std::move(info)));
}

// The script keeps a plain pointer to info, which must outlive it; registry entries do. It is set
// after construction, so a script's constructor cannot rely on it. A record's info has an empty
// create, and calling that throws.
std::unique_ptr<Script> ClassRegistry::create_script(const ClassInfo& info) const {
  std::unique_ptr<Script> s = info.create();
  s->info_ = &info;
  return s;
}

std::string demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Copied before the free, since __cxa_demangle returns a malloc'd buffer. If demangling fails,
  // the mangled name is used as it is.
  std::string s = (status == 0 && out) ? out : mangled;
  std::free(out);
  // Only a leading prefix goes: "hw::Transform" becomes "Transform".
  if (s.rfind("hw::", 0) == 0) s = s.substr(4);
  return s;
}

std::string value_error(const Value& v, const char* wanted) {
  return std::string("expected ") + wanted + ", found " + v.describe();
}

// Booleans count as 1 and 0. Both int32_t limits are exact as doubles, so the range test is
// precise at the ends, and NaN is refused because it never equals its own floor.
int32_t value_to_int(const Value& v) {
  if (v.kind == Value::Kind::Bool) return v.b ? 1 : 0;
  if (v.kind != Value::Kind::Number) throw FieldError(value_error(v, "an int"));
  if (v.number != std::floor(v.number) || v.number < std::numeric_limits<int32_t>::min() ||
      v.number > std::numeric_limits<int32_t>::max())
    throw FieldError(value_error(v, "an int"));
  return static_cast<int32_t>(v.number);
}

float value_to_float(const Value& v) {
  if (v.kind != Value::Kind::Number) throw FieldError(value_error(v, "a number"));
  return static_cast<float>(v.number);
}

// Besides real booleans only 0 and 1 pass; 2 or 0.5 throws.
bool value_to_bool(const Value& v) {
  if (v.kind == Value::Kind::Bool) return v.b;
  if (v.kind == Value::Kind::Number && (v.number == 0.0 || v.number == 1.0)) return v.number != 0.0;
  throw FieldError(value_error(v, "a bool"));
}

}  // namespace hw
