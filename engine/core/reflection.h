// Field and method reflection. Every script class registers its public fields and its
// bindable methods once, with a macro beside the class:
//
//   HW_SCRIPT(Hod, HW_FIELD(Skorost) HW_FIELD(Tochka) HW_METHOD(Zaderzhka))
//
// The table fills fields from scene data, lets animation tracks and the scenario driver
// read and write fields by name, and lets bound pointer events call methods by name.
// The process-wide records register the same kind of table (HW_RECORD).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/managed_list.h"
#include "engine/core/object_template.h"
#include "engine/core/value.h"

namespace hw {

class Script;

// A field was given a value it cannot hold; the message says what was expected.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sound: a clip by name (engine/audio/sound_ref.h).
enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vec3,
  Color,
  Object,
  Component,
  Template,
  IntList,
  List,
  Sound
};
const char* field_kind_name(FieldKind k);

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  FieldKind element = FieldKind::Int;  // the entries' kind, for lists
  std::string component;               // the component type a Component reference wants
  std::function<Value(const void* self)> get;
  std::function<void(void* self, const Value& v)> set;  // throws FieldError
};

enum class MethodArg { None, Object, Float, Int, Bool };

struct MethodInfo {
  std::string name;
  MethodArg arg = MethodArg::None;
  std::function<void(Script& self, const Value& arg)> call;
};

// Which handlers a class overrides; the engine calls and routes only those.
enum HandlerBits : uint32_t {
  kHandlesFrame = 1u << 0,
  kHandlesLateFrame = 1u << 1,
  kHandlesFixedStep = 1u << 2,
  kHandlesPress = 1u << 3,
  kHandlesDrag = 1u << 4,
  kHandlesRelease = 1u << 5,
  kHandlesContactEnter = 1u << 6,
  kHandlesContactExit = 1u << 7,
  kHandlesPointer = kHandlesPress | kHandlesDrag | kHandlesRelease,
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);  // the C++ class of a script
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Script>()> create;  // empty for records
  std::function<void()> reset;                      // records: back to process-start values
  uint32_t handlers = 0;
  // Lower starts first among the scripts starting together (a scene's, on entry); the
  // game declares it with HW_START_ORDER. Equal ones start in scene order.
  int start_priority = 0;
  // Names of scene objects the script looks up by itself at start (HW_FINDS); the
  // content check asks every scene that holds the script, or copies a template holding it,
  // to have them.
  std::vector<std::string> finds;

  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
};

// All registered classes and records, filled during static initialisation and read-only
// afterwards.
class ClassRegistry {
 public:
  static ClassRegistry& instance();
  const ClassInfo* script(std::string_view name) const;
  const ClassInfo* script(std::type_index type) const;
  const ClassInfo* record(std::string_view name) const;
  void add_script(ClassInfo info);
  // A new script of a registered class, not yet attached to any object.
  std::unique_ptr<Script> create_script(const ClassInfo& info) const;
  void add_record(ClassInfo info);
  const std::vector<std::unique_ptr<ClassInfo>>& scripts() const { return scripts_; }
  const std::vector<std::unique_ptr<ClassInfo>>& records() const { return records_; }

 private:
  std::vector<std::unique_ptr<ClassInfo>> scripts_;
  std::vector<std::unique_ptr<ClassInfo>> records_;
};

// ---- conversions between field types and values ---------------------------------------

template <class T>
struct is_ref : std::false_type {};
template <class T>
struct is_ref<Ref<T>> : std::true_type {
  using type = T;
};
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {
  using type = T;
};

std::string value_error(const Value& v, const char* wanted);
std::string demangle(const char* mangled);

// The name of a component type for messages: its kTypeName, or the class name.
template <class T>
std::string component_name() {
  if constexpr (requires { T::kTypeName; })
    return std::string(T::kTypeName);
  else
    return demangle(typeid(T).name());
}
int32_t value_to_int(const Value& v);
float value_to_float(const Value& v);
bool value_to_bool(const Value& v);

// A value type of a module (a sound clip...) can reflect itself: it names its kind in
// `static constexpr FieldKind kFieldKind` and converts with `Value to_value() const` and
// `static T from_value(const Value&)` (which throws FieldError).
template <class T>
constexpr FieldKind field_kind_of() {
  if constexpr (requires { T::kFieldKind; })
    return T::kFieldKind;
  else if constexpr (std::is_same_v<T, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_same_v<T, int32_t>)
    return FieldKind::Int;
  else if constexpr (std::is_same_v<T, float>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<T, std::string>)
    return FieldKind::String;
  else if constexpr (std::is_same_v<T, Vec3>)
    return FieldKind::Vec3;
  else if constexpr (std::is_same_v<T, Color>)
    return FieldKind::Color;
  else if constexpr (std::is_same_v<T, TemplateRef>)
    return FieldKind::Template;
  else if constexpr (std::is_same_v<T, std::shared_ptr<ManagedIntList>>)
    return FieldKind::IntList;
  else if constexpr (is_ref<T>::value) {
    if constexpr (std::is_same_v<typename is_ref<T>::type, GameObject>)
      return FieldKind::Object;
    else
      return FieldKind::Component;
  } else if constexpr (is_vector<T>::value)
    return FieldKind::List;
  else
    static_assert(sizeof(T) == 0, "this field type cannot be reflected");
}

template <class T>
Value to_value(const T& v) {
  if constexpr (requires { T::kFieldKind; }) {
    return v.to_value();
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
    return Value::of(v);
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>) {
    return Value::of(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    if (!v) return Value::null();
    Value x;
    x.kind = Value::Kind::Template;
    x.text = v.name();
    x.tmpl = v.get();
    return x;
  } else if constexpr (std::is_same_v<T, std::shared_ptr<ManagedIntList>>) {
    if (!v) return Value::null();
    std::vector<Value> items;
    for (int32_t i : v->items()) items.push_back(Value::of(static_cast<double>(i)));
    return Value::of_list(std::move(items));
  } else if constexpr (is_ref<T>::value) {
    auto* p = v.get();
    if constexpr (std::is_same_v<typename is_ref<T>::type, GameObject>)
      return Value::of_object(p);
    else
      return Value::of_object(p ? &p->game_object() : nullptr);
  } else if constexpr (is_vector<T>::value) {
    std::vector<Value> items;
    // As the element type: a vector<bool>'s elements are proxies in some libraries (libc++).
    for (const auto& e : v) items.push_back(to_value(static_cast<typename T::value_type>(e)));
    return Value::of_list(std::move(items));
  }
}

template <class T>
T from_value(const Value& v) {
  if constexpr (requires { T::kFieldKind; })
    return T::from_value(v);
  else if constexpr (std::is_same_v<T, bool>)
    return value_to_bool(v);
  else if constexpr (std::is_same_v<T, int32_t>)
    return value_to_int(v);
  else if constexpr (std::is_same_v<T, float>)
    return value_to_float(v);
  else if constexpr (std::is_same_v<T, std::string>) {
    if (v.kind != Value::Kind::String) throw FieldError(value_error(v, "a string"));
    return v.text;
  } else if constexpr (std::is_same_v<T, Vec3>) {
    if (v.kind != Value::Kind::Vec3) throw FieldError(value_error(v, "a vector"));
    return v.vec;
  } else if constexpr (std::is_same_v<T, Color>) {
    if (v.kind != Value::Kind::Color) throw FieldError(value_error(v, "a colour"));
    return v.color;
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    if (v.kind == Value::Kind::Null) return TemplateRef();
    if (v.kind != Value::Kind::Template || !v.tmpl) throw FieldError(value_error(v, "a template"));
    return TemplateRef(v.tmpl);
  } else if constexpr (std::is_same_v<T, std::shared_ptr<ManagedIntList>>) {
    if (v.kind == Value::Kind::Null) return nullptr;
    if (v.kind != Value::Kind::List) throw FieldError(value_error(v, "a list of ints"));
    auto l = std::make_shared<ManagedIntList>();
    for (const auto& e : v.list) l->add(value_to_int(e));
    return l;
  } else if constexpr (is_ref<T>::value) {
    using Target = typename is_ref<T>::type;
    if (v.kind == Value::Kind::Null) return T();
    if (v.kind != Value::Kind::Object) throw FieldError(value_error(v, "an object"));
    if (!v.object) return T();
    if constexpr (std::is_same_v<Target, GameObject>) {
      return T(v.object.get());
    } else {
      Target* c = v.object->template get_component<Target>();
      if (!c)
        throw FieldError("object \"" + v.object->name() + "\" has no " + component_name<Target>());
      return T(c);
    }
  } else if constexpr (is_vector<T>::value) {
    using E = typename is_vector<T>::type;
    if (v.kind != Value::Kind::List) throw FieldError(value_error(v, "a list"));
    T out;
    for (const auto& e : v.list) out.push_back(from_value<E>(e));
    return out;
  }
}

template <class Owner, class T>
FieldInfo make_field(std::string name, T Owner::*member) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = field_kind_of<T>();
  if constexpr (is_vector<T>::value) {
    f.element = field_kind_of<typename is_vector<T>::type>();
    using E = typename is_vector<T>::type;
    if constexpr (is_ref<E>::value) f.component = component_name<typename is_ref<E>::type>();
  }
  if constexpr (is_ref<T>::value) f.component = component_name<typename is_ref<T>::type>();
  f.get = [member](const void* self) { return to_value(static_cast<const Owner*>(self)->*member); };
  f.set = [member](void* self, const Value& v) {
    static_cast<Owner*>(self)->*member = from_value<T>(v);
  };
  return f;
}

// A field of a process-wide record: static storage, no instance.
template <class T>
FieldInfo make_static_field(std::string name, T* storage) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = field_kind_of<T>();
  f.get = [storage](const void*) { return to_value(*storage); };
  f.set = [storage](void*, const Value& v) { *storage = from_value<T>(v); };
  return f;
}

template <class Owner, class... A>
MethodInfo make_method(std::string name, void (Owner::*m)(A...)) {
  static_assert(sizeof...(A) <= 1, "bindable methods take at most one argument");
  MethodInfo info;
  info.name = std::move(name);
  if constexpr (sizeof...(A) == 0) {
    info.arg = MethodArg::None;
    info.call = [m](Script& s, const Value&) { (static_cast<Owner&>(s).*m)(); };
  } else {
    using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
    if constexpr (std::is_same_v<Arg, GameObject*>) {
      info.arg = MethodArg::Object;
      info.call = [m](Script& s, const Value& v) {
        (static_cast<Owner&>(s).*m)(v.kind == Value::Kind::Object ? v.object.get() : nullptr);
      };
    } else if constexpr (std::is_same_v<Arg, float>) {
      info.arg = MethodArg::Float;
      info.call = [m](Script& s, const Value& v) {
        (static_cast<Owner&>(s).*m)(value_to_float(v));
      };
    } else if constexpr (std::is_same_v<Arg, int32_t>) {
      info.arg = MethodArg::Int;
      info.call = [m](Script& s, const Value& v) { (static_cast<Owner&>(s).*m)(value_to_int(v)); };
    } else if constexpr (std::is_same_v<Arg, bool>) {
      info.arg = MethodArg::Bool;
      info.call = [m](Script& s, const Value& v) { (static_cast<Owner&>(s).*m)(value_to_bool(v)); };
    } else {
      static_assert(sizeof(Arg) == 0, "unsupported argument type for a bindable method");
    }
  }
  return info;
}

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}
  template <class M>
  ClassBuilder& field(const char* name, M T::*member) {
    info_.fields.push_back(make_field<T>(name, member));
    return *this;
  }
  template <class... A>
  ClassBuilder& method(const char* name, void (T::*m)(A...)) {
    info_.methods.push_back(make_method<T>(name, m));
    return *this;
  }
  ClassBuilder& start_order(int order) {
    info_.start_priority = order;
    return *this;
  }
  ClassBuilder& finds(const char* object_name) {
    info_.finds.emplace_back(object_name);
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
uint32_t handler_bits();  // defined in script.h

template <class T, class F>
bool register_script(const char* name, F describe) {
  ClassInfo info;
  info.name = name;
  info.type = typeid(T);
  info.create = [] { return std::unique_ptr<Script>(new T()); };
  info.handlers = handler_bits<T>();
  ClassBuilder<T> b(info);
  describe(b);
  ClassRegistry::instance().add_script(std::move(info));
  return true;
}

}  // namespace hw

#define HW_FIELD(f) .field(#f, &Self::f)
#define HW_METHOD(m) .method(#m, &Self::m)
// A scene object the script finds by name at start: `HW_FINDS("Gol_5_l2_3")`.
#define HW_FINDS(object_name) .finds(object_name)
// Where the script starts among those starting together: `HW_START_ORDER(-1)` starts
// before the default 0, in scene order among equals.
#define HW_START_ORDER(order) .start_order(order)
#define HW_SCRIPT_CONCAT2(a, b) a##b
#define HW_SCRIPT_CONCAT(a, b) HW_SCRIPT_CONCAT2(a, b)
// Registers a script class with its fields and methods. Use in the class's .cpp file.
#define HW_SCRIPT(Class, ...)                                                 \
  static const bool HW_SCRIPT_CONCAT(hw_registered_, Class) =                 \
      ::hw::register_script<Class>(#Class, [](::hw::ClassBuilder<Class>& b) { \
        using Self = Class;                                                   \
        (void)sizeof(Self);                                                   \
        (void)b __VA_ARGS__;                                                  \
      });
