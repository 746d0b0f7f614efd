// A dynamic value: what a field holds when it is read or written by name (scene files,
// animation tracks, the scenario driver).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace hw {

class GameObject;
class ObjectTemplate;

struct Value {
  enum class Kind { Null, Bool, Number, String, Vec3, Color, Object, Template, List };

  Kind kind = Kind::Null;
  bool b = false;
  double number = 0.0;
  std::string text;  // strings; the name of a template
  Vec3 vec;
  Color color;
  Ref<GameObject> object;
  std::shared_ptr<const ObjectTemplate> tmpl;
  std::vector<Value> list;

  static Value null() { return {}; }
  static Value of(bool v) { Value x; x.kind = Kind::Bool; x.b = v; return x; }
  static Value of(double v) { Value x; x.kind = Kind::Number; x.number = v; return x; }
  static Value of(int v) { return of(static_cast<double>(v)); }
  static Value of(float v) { return of(static_cast<double>(v)); }
  static Value of(std::string v) { Value x; x.kind = Kind::String; x.text = std::move(v); return x; }
  static Value of(const char* v) { return of(std::string(v)); }
  static Value of(Vec3 v) { Value x; x.kind = Kind::Vec3; x.vec = v; return x; }
  static Value of(Color v) { Value x; x.kind = Kind::Color; x.color = v; return x; }
  static Value of_object(GameObject* o) {
    Value x;
    x.kind = o ? Kind::Object : Kind::Null;
    x.object = o;
    return x;
  }
  static Value of_list(std::vector<Value> l) { Value x; x.kind = Kind::List; x.list = std::move(l); return x; }

  bool is_null() const { return kind == Kind::Null || (kind == Kind::Object && !object); }
  // How the value reads in messages: 3, true, "text", [1, 2], (1, 2, 0), object "Name".
  std::string describe() const;
  bool equals(const Value& o) const;
};

const char* kind_name(Value::Kind k);

}  // namespace hw
