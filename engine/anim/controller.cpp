/*
 * Holds the layers of a controller and refuses, on construction, links that leave their layer.
 * Players can therefore index states directly without checking each link again.
 */
#include "engine/anim/controller.h"

#include <stdexcept>

namespace hw {

AnimatorController::AnimatorController(std::string name, std::vector<AnimLayer> layers)
    : name_(std::move(name)), layers_(std::move(layers)) {
  const auto in_layer = [](const AnimLayer& l, int s) {
    return s >= 0 && static_cast<size_t>(s) < l.states.size();
  };
  for (const AnimLayer& l : layers_) {
    // A layer without states fails here too, since no index is below a size of 0. For on_end, any
    // negative value means that there is no follow-up state.
    bool ok = in_layer(l, l.default_state);
    for (const AnimState& s : l.states) {
      ok = ok && (s.on_end < 0 || in_layer(l, s.on_end));
      for (const AnimTransition& t : s.transitions) ok = ok && in_layer(l, t.to);
    }
    if (!ok)
      throw std::invalid_argument("controller \"" + name_ + "\": layer \"" + l.name +
                                  "\" has no states or leads outside itself");
  }
}

// Searches in layer order and takes the first match, so a name repeated in a later layer would
// never be reached.
std::optional<AnimStateRef> AnimatorController::find_state(std::string_view name) const {
  for (size_t l = 0; l < layers_.size(); ++l) {
    const auto& states = layers_[l].states;
    for (size_t s = 0; s < states.size(); ++s)
      if (states[s].name == name) return AnimStateRef{static_cast<int>(l), static_cast<int>(s)};
  }
  return std::nullopt;
}

bool AnimatorController::uses_trigger(std::string_view trigger) const {
  for (const AnimLayer& l : layers_)
    for (const AnimState& s : l.states)
      for (const AnimTransition& t : s.transitions)
        if (t.trigger == trigger) return true;
  return false;
}

}  // namespace hw
