// The audio mixer: a fixed tree of groups that every sound source is routed to, and the
// decibel parameters that scripts set by name to turn whole groups up and down.
//
//   Master
//   ├── Sound_and_music        parameter "Sound_and_music"
//   │   ├── Sound              parameter "Sound_level"   effects
//   │   └── Music              parameter "Music_level"   background music
//   └── Pause                  parameter "Pause_level"   sounds of the pause menu
//
// A group's gain is 10^(dB/20) of its parameter, and -80 dB or less is silence. A source
// routed to a group sounds at the product of the gains from its group up to Master, so
// "Sound_and_music" turns effects and music down together while the pause menu's own
// sounds stay where "Pause_level" puts them. Every parameter starts at 0 dB. Values are
// stored as given (a slider at -11.5 reads back -11.5); only non-finite values are refused.
//
// The mixer belongs to the Audio service (audio.h), so its values outlive scene loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

// -80 dB and below: the gain is exactly 0.
constexpr float kSilentDecibels = -80.0f;

// 10^(dB/20), and 0 at or below kSilentDecibels.
float decibels_to_gain(float db);

class AudioMixer {
 public:
  AudioMixer();

  // Exposed parameters, in dB. set_float is false (and changes nothing) for a name that
  // is not exposed or a value that is not finite; get_float is empty for an unknown name.
  bool set_float(std::string_view parameter, float db);
  std::optional<float> get_float(std::string_view parameter) const;
  const std::vector<std::string>& parameter_names() const { return parameter_names_; }

  // Groups by name; "" means Master. The tree is the same in every mixer.
  static bool has_group(std::string_view group);
  static const std::vector<std::string>& group_names();
  // The product of the gains from the group up to Master; 1 for an unknown group.
  float group_gain(std::string_view group) const;

  // Back to 0 dB everywhere.
  void reset();

 private:
  struct Group {
    std::string name;
    int parent;             // index, -1 for Master
    std::string parameter;  // the exposed parameter driving this group, or ""
    float db = 0.0f;
  };
  int find_group(std::string_view name) const;
  int find_parameter(std::string_view name) const;

  std::vector<Group> groups_;
  std::vector<std::string> group_names_;
  std::vector<std::string> parameter_names_;
};

}  // namespace hw
