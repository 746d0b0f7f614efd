// Game time: the frame's scaled time step, the fixed step, the time scale.
#pragma once

#include <cstdint>

namespace hw {

constexpr float kFixedStep = 0.02f;
constexpr int kMaxFixedStepsPerFrame = 5;
constexpr float kMaxFrameTime = 1.0f / 3.0f;

struct GameTime {
  float time_scale = 1.0f;      // persists across scene loads
  float unscaled_delta = 0.0f;  // real seconds of this frame, capped
  float frame_delta = 0.0f;     // scaled seconds of this frame
  double time = 0.0;            // scaled seconds since the process started
  double fixed_time = 0.0;      // time reached by the fixed steps
  uint64_t frame = 0;           // frames run so far
  bool in_fixed_step = false;

  // The step a handler should integrate with: the fixed step inside fixed-step
  // handlers, the frame's scaled time otherwise.
  float delta() const { return in_fixed_step ? kFixedStep : frame_delta; }
};

}  // namespace hw
