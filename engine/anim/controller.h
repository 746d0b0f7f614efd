// An animator controller: layers of named states, each state playing a clip at a speed
// factor and leaving by triggers or, for a clip that plays once, when the clip ends.
// State names are unique across the layers of a controller, so that playing a state by
// name finds its layer. Controllers are plain shared data, read from files by
// AnimationLibrary (animation_library.h) and played by Animator (animator.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace hw {

struct AnimTransition {
  std::string trigger;
  int to = 0;  // a state of the same layer
};

struct AnimState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: an empty state that writes nothing
  float speed = 1.0f;                         // negative plays the clip backwards from its end
  std::vector<AnimTransition> transitions;
  int on_end = -1;  // the state of the same layer to go to when a once-clip ends; -1 none
};

struct AnimLayer {
  std::string name;
  std::vector<AnimState> states;
  int default_state = 0;
};

struct AnimStateRef {
  int layer = 0;
  int state = 0;
};

class AnimatorController {
 public:
  // Every layer needs a state, and its default, transitions and "on end" states must be
  // its own (std::invalid_argument otherwise; files are checked with better messages).
  AnimatorController(std::string name, std::vector<AnimLayer> layers);

  const std::string& name() const { return name_; }
  const std::vector<AnimLayer>& layers() const { return layers_; }
  const AnimState& state(AnimStateRef r) const { return layers_[r.layer].states[r.state]; }

  // The layer and index of a state, by name.
  std::optional<AnimStateRef> find_state(std::string_view name) const;
  // Whether any transition of any state uses the trigger.
  bool uses_trigger(std::string_view trigger) const;

 private:
  std::string name_;
  std::vector<AnimLayer> layers_;
};

}  // namespace hw
