/*
 * Holds the group tree as a flat list in which each group names its parent by index. Scripts
 * change a group's decibels through its parameter name, and group_gain multiplies the linear gains
 * on the way up to Master.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace hw {

float decibels_to_gain(float db) {
  // Written as a negated comparison so that NaN also gives silence. Above the limit, -20 dB gives
  // 0.1 and 0 dB gives 1.
  if (!(db > kSilentDecibels)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

AudioMixer::AudioMixer() {
  // name, parent, parameter: the tree drawn in audio_mixer.h.
  groups_ = {
      {"Master", -1, "", 0.0f},                         // 0
      {"Sound_and_music", 0, "Sound_and_music", 0.0f},  // 1
      {"Sound", 1, "Sound_level", 0.0f},                // 2
      {"Music", 1, "Music_level", 0.0f},                // 3
      {"Pause", 0, "Pause_level", 0.0f},                // 4
  };
  // The parent numbers above are positions in this list, so reordering the groups means
  // renumbering them.
  for (const Group& g : groups_) {
    group_names_.push_back(g.name);
    if (!g.parameter.empty()) parameter_names_.push_back(g.parameter);
  }
}

int AudioMixer::find_group(std::string_view name) const {
  if (name.empty()) return 0;
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AudioMixer::find_parameter(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (!groups_[i].parameter.empty() && groups_[i].parameter == name) return static_cast<int>(i);
  return -1;
}

bool AudioMixer::set_float(std::string_view parameter, float db) {
  const int g = find_parameter(parameter);
  if (g < 0 || !std::isfinite(db)) return false;
  groups_[g].db = db;
  return true;
}

std::optional<float> AudioMixer::get_float(std::string_view parameter) const {
  const int g = find_parameter(parameter);
  if (g < 0) return std::nullopt;
  return groups_[g].db;
}

namespace {
const AudioMixer& shape() {
  // One default mixer answers the static questions about the tree, which the constructor builds
  // the same each time.
  static const AudioMixer mixer;
  return mixer;
}
}  // namespace

bool AudioMixer::has_group(std::string_view group) { return shape().find_group(group) >= 0; }

const std::vector<std::string>& AudioMixer::group_names() { return shape().group_names_; }

float AudioMixer::group_gain(std::string_view group) const {
  float gain = 1.0f;
  // With Sound_and_music at -20 dB and Sound at -20 dB, Sound gets 0.1 * 0.1 * 1 = 0.01. An
  // unknown group starts at -1, so the loop is skipped and the gain stays 1.
  for (int g = find_group(group); g >= 0; g = groups_[g].parent)
    gain *= decibels_to_gain(groups_[g].db);
  return gain;
}

void AudioMixer::reset() {
  for (Group& g : groups_) g.db = 0.0f;
}

}  // namespace hw
