// An animation clip: a duration, whether it loops, and tracks of keyframes that write one
// property of the animated object or of one of its descendants. Clips are plain data,
// shared by every animator whose controller plays them; the file format is described in
// animation_library.h and the player in animator.h.
//
// Numbers, vectors and colours are interpolated linearly between keys; bools (the active
// flag, script bool fields) and picture names step: a key's value holds until the next key.
// Before the first key a track holds the first key's value, after the last key the last
// one's. A looping clip wraps at its duration without blending back to its first key, so
// a smooth loop repeats its first key at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hw {

struct FieldInfo;

// What a track writes. Placements as Transform reads and writes them. A track may write
// a whole vector or colour or some of its components ("position.y", "sprite.color.a"):
// see AnimationTrack::first and width.
enum class TrackProperty : uint8_t {
  Position,       // world position
  LocalPosition,  // position relative to the parent
  Rotation,       // world rotation about z, degrees
  LocalRotation,  // rotation about z relative to the parent, degrees
  Scale,          // local scale
  Active,         // the target's own active flag
  SpritePicture,  // the name of the Sprite's picture
  SpriteColor,    // the Sprite's colour, RGBA
  Field,          // a bool or float field of a script on the target
};

// How the keys of a track hold their values.
enum class TrackValues : uint8_t { Numbers, Flags, Texts };

struct AnimationTrack {
  std::string target;  // path below the animated object ("Telo/Golova"); "" is the object
  TrackProperty property = TrackProperty::Position;
  // Field tracks: the script class, the field, and its registered description.
  std::string field_class;
  std::string field_name;
  const FieldInfo* field = nullptr;

  TrackValues values = TrackValues::Numbers;
  int width = 1;                   // numbers per key: 1, 2 (x, y), 3 (x, y, z) or 4 (RGBA)
  int first = 0;                   // the component the first number goes to: 1 for "position.y"
  std::vector<float> times;        // seconds into the clip, not decreasing
  std::vector<float> numbers;      // Numbers: `width` per key
  std::vector<uint8_t> flags;      // Flags: one per key
  std::vector<std::string> texts;  // Texts: one per key

  // The index of the key in force at clip time t: the last whose time is at or before t,
  // or the first key when t comes before it.
  size_t key_at(float t) const;
  // The interpolated numbers at clip time t (`width` of them).
  void numbers_at(float t, float* out) const;
  bool flag_at(float t) const { return flags[key_at(t)] != 0; }
  const std::string& text_at(float t) const { return texts[key_at(t)]; }
};

struct AnimationClip {
  std::string name;
  float duration = 1.0f;  // seconds, above 0
  bool loop = false;      // false: plays once and holds its last frame
  std::vector<AnimationTrack> tracks;

  // A clip time as the clip plays it: wrapped into [0, duration) for a loop, held within
  // [0, duration] otherwise.
  float local_time(float t) const;

  // The value that a flag track writes when the clip's time moves from `from` to `to`
  // (either way, unwrapped: `to` may lie beyond the duration of a loop): the value at
  // `to`, unless a key passed on the way holds the other value. A short pulse (a
  // footprint window, a key that springs back) is therefore never lost to a long frame
  // or a high speed: it is written for one evaluation.
  bool flag_over(const AnimationTrack& track, float from, float to) const;
};

}  // namespace hw
