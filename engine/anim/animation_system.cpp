/*
 * Keeps the animators of one engine in a vector and runs them once a frame from the stage hook the
 * constructor adds. Each animator stores its own index, so leaving only nulls a slot, and the gaps
 * are squeezed out later in bulk. Controllers come from a library tied to the current content
 * folder, and changing the library resets which load failures count as logged.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <exception>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"

namespace hw {

namespace {
// After the agents moved (navigation, 100), before the UI layout (300).
constexpr int kAnimationStage = 200;
}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine_.add_stage(Stage::Frame, kAnimationStage, "animation", [this](float dt) { evaluate(dt); });
}

// Animators may outlive the system, so their back pointers are cleared.
AnimationSystem::~AnimationSystem() {
  for (Animator* a : animators_)
    if (a) a->system_ = nullptr;
}

AnimationSystem& AnimationSystem::of(Engine& engine) { return engine.service<AnimationSystem>(); }

void AnimationSystem::add(Animator& a) {
  if (a.system_) return;
  a.system_ = this;
  a.slot_ = animators_.size();
  animators_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
  if (a.system_ != this) return;
  // Erasing here would shift later slots, including those a running evaluate still has to visit.
  animators_[a.slot_] = nullptr;
  a.system_ = nullptr;
  ++holes_;
  // Leaving keeps the order of the others; the list is tidied in bulk, not per leave.
  if (!evaluating_ && holes_ * 2 > animators_.size()) compact();
}

// Stable and in place: n never passes the read position. With [A, null, B], B moves to slot 1 and
// the size becomes 2.
void AnimationSystem::compact() {
  size_t n = 0;
  for (Animator* a : animators_)
    if (a) {
      a->slot_ = n;
      animators_[n++] = a;
    }
  animators_.resize(n);
  holes_ = 0;
}

void AnimationSystem::evaluate(float dt) {
  evaluating_ = true;
  // Animators that join meanwhile (an animation switched their object on) start next frame.
  const size_t n = animators_.size();
  // Indexed because a join may reallocate the vector mid-loop.
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    try {
      a->evaluate(dt);
    } catch (const std::exception& e) {
      // One failing animator is logged and the rest still run.
      engine_.log().error("Animator on \"" + a->game_object().name() + "\": " + e.what());
    }
  }
  evaluating_ = false;
  if (holes_ > 0) compact();
}

std::shared_ptr<const AnimatorController> AnimationSystem::controller(std::string_view name) {
  AnimationLibrary& lib = library();
  try {
    return lib.controller(name);
  } catch (const ContentError& e) {
    if (failed_.emplace(name).second) engine_.log().error(e.what());
    return nullptr;
  }
}

AnimationLibrary& AnimationSystem::library() {
  if (library_ && library_dir_.empty()) return *library_;  // chosen with set_library
  const auto* content = dynamic_cast<const ContentSource*>(engine_.source());
  const std::string dir = content ? content->content_dir() : default_content_dir();
  if (!library_ || dir != library_dir_) {
    library_ = std::make_shared<AnimationLibrary>(dir);
    library_dir_ = dir;
    failed_.clear();
  }
  return *library_;
}

// The empty folder name marks the library as chosen; passing null returns to the folder-based
// default.
void AnimationSystem::set_library(std::shared_ptr<AnimationLibrary> library) {
  library_ = std::move(library);
  library_dir_.clear();
  failed_.clear();
}

}  // namespace hw
