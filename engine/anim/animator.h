// The animation player of an object: it plays the states of a controller (controller.h)
// and writes their clips' tracks (clip.h) onto the object and its descendants. Files are
// described in animation_library.h; evaluation each frame is AnimationSystem's
// (animation_system.h).
//
//   auto* a = player.get_component<hw::Animator>();
//   a->play("Player_sidit");        // the layer that holds the state switches to it
//   a->set_trigger("exit_1");       // leaves a state that has a transition on "exit_1"
//   a->set_speed(a->speed() - 0.05f);
//   if (a->current_state_name() == "Player_sidit") ...
//
// The rules, all applied when the animator is next evaluated (step 7 of the frame, after
// routines and before late frames), so that what a frame asked for shows before its late
// frame handlers run:
// - Plays and triggers are requests. Plays on different layers all apply; on one layer the
//   last play wins. Playing the state a layer is already in does not restart it, so poses
//   may be requested every frame. A switch is immediate, with no blending: the new state
//   shows its first frame in that evaluation and runs from the next one.
// - Triggers then apply in the order they were set, each to every layer whose current
//   state has a transition on it (a trigger transition always restarts its target, even
//   the same state). A trigger that no current state uses is dropped: it never fires later.
// - Time runs by the frame's scaled time times the animator's speed times the state's
//   speed, so animation stops at time scale 0 and at speed 0. The speed is kept exactly
//   as set (float32), so ramps by 0.05 reach 0 and 1 exactly.
// - Every evaluation writes every track of each layer's current clip, later layers over
//   earlier ones: an animated property overrides what code wrote to it since, and a field
//   that code cleared is set again. A bool key passed within one evaluation is written
//   even if the clip has moved past it (see AnimationClip::flag_over).
// - A clip that plays once holds its last frame; with an "on end" state it goes there on
//   reaching its end, carrying the time left over.
// - An animator on an inactive object (or a disabled one) is not evaluated; it keeps its
//   states, times and requests, and resumes where it was when it becomes active again.
// - A state that does not exist is logged once per name, and so is a trigger that no
//   transition of the controller uses; an animator whose controller could not be read
//   has no states at all and does nothing.
//
// In scene files an object gets one with "animator": {"controller": "NAME", "speed": 1}
// (content/anim/NAME.controller.json; "speed" optional). Tools see it in the property
// registry as "Animator": `state` (the first layer's current state; writing it plays a
// state), `speed`, and the states of every layer for the scenario driver's `anim`.
//
// Track targets are looked up below the object ("" is the object itself, "Telo/Golova" a
// descendant, inactive ones included) when a state is first written after being entered;
// a target that is missing then, or destroyed later, is skipped (the first miss is logged).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/controller.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace hw {

class AnimationSystem;
class GameObject;
class Script;
class Sprite;

class Animator : public Component {
 public:
  static constexpr std::string_view kTypeName = "Animator";
  std::string_view type_name() const override { return kTypeName; }

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Puts every layer in its default state at its start and drops pending requests. Null
  // leaves the animator without states. `name` names the controller in messages when it
  // is null (a controller that failed to load). Not while the animator is being evaluated.
  void set_controller(std::shared_ptr<const AnimatorController> controller, std::string name = {});
  const AnimatorController* controller() const { return controller_.get(); }
  const std::string& controller_name() const { return controller_name_; }

  void play(std::string_view state);
  void set_trigger(std::string_view trigger);

  float speed() const { return speed_; }
  // Values that are not finite are ignored.
  void set_speed(float speed);

  // The state a layer is in as of the last evaluation; "" without one.
  const std::string& current_state_name(int layer = 0) const;
  // Whether any layer is in the state.
  bool in_state(std::string_view state) const;
  // The current state of every layer, in layer order.
  std::vector<std::string> current_states() const;
  // Seconds of clip time into a layer's current state.
  float state_time(int layer = 0) const;
  int layer_count() const { return static_cast<int>(layers_.size()); }

  // Applies the requests, advances time by dt (scaled seconds) and writes the pose. The
  // animation system calls it once a frame for every active animator.
  void evaluate(float dt);

  void on_become_active() override;
  void on_become_inactive() override;

 private:
  friend class AnimationSystem;

  // A track of the current clip, joined to what it writes.
  struct Binding {
    const AnimationTrack* track = nullptr;
    Ref<GameObject> object;
    Ref<Sprite> sprite;
    Ref<Script> script;
    void* script_self = nullptr;  // the script as its field accessors want it
  };
  struct Layer {
    int state = -1;
    float time = 0.0f;
    int requested = -1;  // the last play of this layer since the last evaluation
    bool fresh = true;   // entered since the last evaluation: shows its first frame
    bool bound = false;  // `bindings` are looked up for the current state
    std::vector<Binding> bindings;
  };

  const AnimState& state_of(size_t layer) const;
  // Where a state's clip time starts: its end when the state plays backwards.
  float start_time(size_t layer, int state) const;
  void enter(size_t layer, int state, float time);
  void bind(size_t layer);
  void apply_requests();
  void advance(size_t layer, float dt);
  void write_pose(size_t layer, float from, float to);
  // Writes one track; `at` is `to` as the clip plays it (AnimationClip::local_time).
  void write(const Binding& b, const AnimationClip& clip, float from, float to, float at);
  // Still taking part after a write that may have run handlers (an activation wakes
  // scripts, which may switch this object off or destroy it).
  bool running() const { return system_ != nullptr && alive(); }
  void log_once(const std::string& message);

  std::shared_ptr<const AnimatorController> controller_;
  std::string controller_name_;
  std::vector<Layer> layers_;
  std::vector<std::string> triggers_;  // pending, in the order set, without repeats
  float speed_ = 1.0f;
  std::vector<std::string> logged_;
  bool evaluating_ = false;

  AnimationSystem* system_ = nullptr;  // while registered for evaluation
  size_t slot_ = 0;                    // its place in the system's list
};

}  // namespace hw
