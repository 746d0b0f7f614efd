#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace hw {

size_t AnimationTrack::key_at(float t) const {
  const auto after = std::upper_bound(times.begin(), times.end(), t);
  return after == times.begin() ? 0 : static_cast<size_t>(after - times.begin()) - 1;
}

void AnimationTrack::numbers_at(float t, float* out) const {
  const size_t w = static_cast<size_t>(width);
  const size_t k = key_at(t);
  const float* a = &numbers[k * w];
  if (k + 1 >= times.size() || t <= times[k]) {
    std::copy(a, a + w, out);
    return;
  }
  const float* b = a + w;
  const float f = (t - times[k]) / (times[k + 1] - times[k]);
  for (size_t i = 0; i < w; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

float AnimationClip::local_time(float t) const {
  if (!loop) return std::clamp(t, 0.0f, duration);
  // A frame rarely passes more than one wrap; both differences are exact.
  if (t >= 0.0f && t < duration) return t;
  if (t >= duration && t < duration + duration) return t - duration;
  float w = std::fmod(t, duration);
  if (w < 0.0f) w += duration;
  return w >= duration ? 0.0f : w;
}

bool AnimationClip::flag_over(const AnimationTrack& track, float from, float to) const {
  const bool at_end = track.flag_at(local_time(to));
  if (from == to) return at_end;
  float lo = std::min(from, to);
  float hi = std::max(from, to);
  const auto differs = [&](size_t k) { return (track.flags[k] != 0) != at_end; };
  if (!loop) {
    lo = std::clamp(lo, 0.0f, duration);
    hi = std::clamp(hi, 0.0f, duration);
    for (size_t k = 0; k < track.times.size(); ++k)
      if (track.times[k] > lo && track.times[k] <= hi && differs(k)) return !at_end;
    return at_end;
  }
  const float span = hi - lo;
  const float start = local_time(lo);
  for (size_t k = 0; k < track.times.size(); ++k) {
    if (!differs(k)) continue;
    if (span >= duration) return !at_end;  // a whole cycle passed: every key did
    const float t = track.times[k];
    // The key at t recurs at t + n * duration; one of its first two repeats after
    // `start` falls in the passed span when any does.
    const float first = t > start ? t : t + duration;
    if (first - start <= span) return !at_end;
  }
  return at_end;
}

}  // namespace hw
