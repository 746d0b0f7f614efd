// A sound clip as a script field holds it: the clip's name, nothing more. Scene files
// write it as "sound:NAME" (or null for none); the scenario driver reads and writes it as
// the name in a string. Any name is a valid clip: a clip without a file under
// content/audio plays as a generated tone (audio_clip.h), so only the empty name is
// refused, and it means "no clip".
//
//   hw::SoundRef Zvuk;                 // a field, registered with HW_FIELD(Zvuk)
//   myFx->play_one_shot(Zvuk);
#pragma once

#include <string>
#include <utility>

#include "engine/core/reflection.h"

namespace hw {

class SoundRef {
 public:
  static constexpr FieldKind kFieldKind = FieldKind::Sound;

  SoundRef() = default;
  explicit SoundRef(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const SoundRef&) const = default;

  // Reflection: a clip is its name in a string value, no clip is null.
  Value to_value() const { return name_.empty() ? Value::null() : Value::of(name_); }
  static SoundRef from_value(const Value& v) {
    if (v.kind == Value::Kind::Null) return SoundRef();
    if (v.kind != Value::Kind::String) throw FieldError(value_error(v, "a sound name"));
    return SoundRef(v.text);
  }

 private:
  std::string name_;
};

}  // namespace hw
