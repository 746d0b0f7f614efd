// The animation of one engine: the list of animators taking part, evaluated once a frame,
// and the animation files they are built from.
//
// It is an engine service (Engine::service), made when the first Animator joins a scene
// or when a scene file first asks for a controller. Making it adds the frame system
// "animation" to the engine, which evaluates every active animator, in the order in which
// they became active, at step 7 of the frame (after routines, before late frames). An
// animator joins the list when its object becomes effectively active (and the component
// is enabled) and leaves it when either stops; it keeps its state meanwhile.
//
// Files come from the `anim` folder of the content folder that the engine's scene source
// reads (ContentSource), else from the repository's content folder; set_library replaces
// that choice (tests, tools).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Animator;
class AnimationLibrary;
class AnimatorController;
class Engine;

class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  static AnimationSystem& of(Engine& engine);

  // Evaluates every registered animator by dt scaled seconds (the frame system does this).
  void evaluate(float dt);
  size_t animator_count() const { return animators_.size() - holes_; }

  // The controller of that name from the library. A file that cannot be read is logged
  // once (its message names the file and the problem) and gives null.
  std::shared_ptr<const AnimatorController> controller(std::string_view name);
  AnimationLibrary& library();
  void set_library(std::shared_ptr<AnimationLibrary> library);

 private:
  friend class Animator;
  void add(Animator& a);
  void remove(Animator& a);
  void compact();

  Engine& engine_;
  std::vector<Animator*> animators_;  // null: left during an evaluation
  size_t holes_ = 0;
  bool evaluating_ = false;
  std::shared_ptr<AnimationLibrary> library_;
  std::string library_dir_;  // the content folder the library was made for; empty: set
  std::set<std::string, std::less<>> failed_;  // controllers whose failure was logged
};

}  // namespace hw
