/*
 * Drives a scene from loading through its frames to its clearing, and calls script handlers so
 * that a std::exception from one is logged and the rest go on. Activation wakes scripts and queues
 * their starts; run_frame then takes starts, fixed steps, frame handlers, delayed calls and
 * routines in a fixed order. Destroying an object or stopping a routine during a frame only marks
 * it, because the code doing so may be running inside it. The memory is released later, at the end
 * of run_routines and in finish_frame, where a requested scene change also happens.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/script.h"

namespace hw {

namespace {
// Times are sums of many frame deltas, so a due moment may be missed by a rounding error; this
// slack lets it count as reached.
constexpr double kTimeEpsilon = 1e-6;

// The list is built on the first call, so modules can register from static initialisers in
// whatever order these run.
std::vector<std::function<void(Engine&)>>& module_installers() {
  static std::vector<std::function<void(Engine&)>> installers;
  return installers;
}
}  // namespace

bool register_engine_module(std::function<void(Engine&)> install) {
  module_installers().push_back(std::move(install));
  return true;
}

// Installers registered after this point do not reach this engine.
Engine::Engine() {
  for (const auto& install : module_installers()) install(*this);
}

// The scene goes first, since its SceneClear stages may still use services. The made services are
// then released one by one from the back, an order that clearing the container would not promise.
Engine::~Engine() {
  clear_scene();
  services_.clear();
  while (!made_services_.empty()) made_services_.pop_back();
}

// The counter is shared by the whole process, not kept per engine, and is atomic so that two
// threads cannot get the same slot.
size_t Engine::next_service_slot() {
  static std::atomic<size_t> next{0};
  return next++;
}

// ---- scenes ------------------------------------------------------------------------------

void Engine::clear_scene() {
  // Routines, delayed calls and script lists point into the scene, so they are emptied before
  // scene_.reset(). The SceneClear stages run in between, while the objects still exist.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  delayed_ = {};
  pending_starts_.clear();
  scripts_.clear();
  run_stages(Stage::SceneClear, 0.0f);
  destroyed_.clear();
  requested_scene_ = -1;
  scene_.reset();
}

// Unlike load_scene_now(), this drops the old scene before making the new one and does not call
// begin_scene().
Scene& Engine::new_empty_scene(int build_index) {
  clear_scene();
  scene_ = std::make_unique<Scene>(*this, build_index);
  return *scene_;
}

void Engine::load_scene_now(int build_index) {
  if (!source_)
    throw std::runtime_error("no scene source to load build index " + std::to_string(build_index));
  // Build the new scene first: a broken file leaves the running scene as it was.
  auto next = std::make_unique<Scene>(*this, build_index);
  source_->build_scene(build_index, *next);
  clear_scene();
  scene_ = std::move(next);
  begin_scene();
}

void Engine::begin_scene() {
  // The whole scene is active before the first wake runs, so that wakes can find
  // objects that come later in the file.
  Scene& s = *scene_;
  s.live_ = true;
  std::vector<std::pair<GameObject*, bool>> changed;
  for (auto& root : s.roots_) {
    root->mark_in_scene();
    root->collect_active_changes(true, changed);
  }
  GameObject::notify_active_changes(changed);
  run_starts();
}

void Engine::object_joined(GameObject& root) {
  root.mark_in_scene();
  // A root without a parent counts as having an active one, so its own switch decides.
  root.refresh_active(root.parent_ ? root.parent_->active_in_hierarchy_ : true);
}

void Engine::object_activated(GameObject& o) {
  // Built-in components take part first (colliders join the world), then scripts wake.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    // Indexed with the size read again each turn, because a handler may attach components and move
    // the array.
    Component* c = o.components_[i].get();
    if (dynamic_cast<Script*>(c) == nullptr && c->enabled()) c->on_become_active();
  }
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (!o.active_in_hierarchy_) return;  // a wake handler switched it off again
    // Enabled is not asked here: a disabled script still wakes and starts, and only its frame,
    // fixed step and contact handlers are held back.
    if (auto* s = dynamic_cast<Script*>(o.components_[i].get())) script_attached(*s);
  }
}

void Engine::object_deactivated(GameObject& o) {
  for (auto& c : o.components_) {
    if (auto* s = dynamic_cast<Script*>(c.get())) {
      // The routine is not destroyed here because it may be the one that switched the object off.
      // Activating the object again does not bring it back.
      for (auto& r : routines_)
        if (r.script == s) r.script = nullptr;  // stopped; freed at a safe point
    } else if (c->enabled()) {
      c->on_become_inactive();
    }
  }
}

void Engine::script_attached(Script& s) {
  // A script on an inactive object is left alone; object_activated() brings it here again later.
  if (!s.game_object().active_in_hierarchy()) return;
  if (!s.woken_) wake(s);
  // on_wake may have destroyed the script's own object, hence the second check.
  if (!s.started_ && s.alive()) queue_start(s);
}

void Engine::wake(Script& s) {
  // Set before the handler runs, so that switching the object off and on inside on_wake does not
  // wake the script twice. The order of waking is also the order in which run_scripts() calls.
  s.woken_ = true;
  scripts_.push_back(&s);
  guard(&s, "on_wake", [&] { s.on_wake(); });
}

void Engine::queue_start(Script& s) {
  if (s.start_queued_) return;
  s.start_queued_ = true;
  pending_starts_.push_back(&s);
}

void Engine::run_starts() {
  // An on_start may queue further scripts; they form the next batch and still start within this
  // call.
  while (!pending_starts_.empty()) {
    std::vector<Script*> batch;
    batch.swap(pending_starts_);
    // Pending scripts are alive: destroy() unqueues the scripts it kills.
    std::stable_sort(batch.begin(), batch.end(), [](const Script* a, const Script* b) {
      // Lower priorities start first and equal ones keep their queue order: 0, 0, -1 runs as the
      // third, the first, the second.
      return a->info_->start_priority < b->info_->start_priority;
    });
    // The batch has left pending_starts_, so destroy() cannot unqueue from it. The refs let the
    // loop notice a script that an earlier on_start destroyed.
    std::vector<Ref<Script>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
      Script* s = ref.get();
      if (!s) continue;
      s->start_queued_ = false;
      // A script whose object went inactive drops out unstarted; the next activation queues it
      // again.
      if (s->started_ || !s->game_object().active_in_hierarchy()) continue;
      s->started_ = true;
      guard(s, "on_start", [&] { s->on_start(); });
    }
  }
}

// ---- objects -----------------------------------------------------------------------------

GameObject* Engine::find(std::string_view name) const {
  return scene_ ? scene_->find(name) : nullptr;
}
GameObject* Engine::find_path(std::string_view path) const {
  return scene_ ? scene_->find_path(path) : nullptr;
}
GameObject* Engine::find_with_tag(std::string_view tag) const {
  return scene_ ? scene_->find_with_tag(tag) : nullptr;
}
std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
  return scene_ ? scene_->find_all_with_tag(tag) : std::vector<GameObject*>{};
}

GameObject* Engine::instantiate(const TemplateRef& t, Vec3 position, GameObject* parent) {
  if (!t || !scene_) throw MissingReferenceError("copy of a missing template");
  std::unique_ptr<GameObject> tree = t.get()->build(*scene_);
  tree->set_name(t.name() + "(Clone)");
  GameObject& o = *tree;
  // Place it before it joins, so that its wake already sees the final placement.
  o.parent_ = parent;
  // The parent is set only for the moment, so that the placement is worked out beneath it. It is
  // cleared again because adopt() does the real attaching.
  o.transform_.parent_changed();
  o.transform_.set_rotation(0.0f);
  o.transform_.set_position(position);
  o.parent_ = nullptr;
  return &scene_->adopt(std::move(tree), parent);
}

GameObject* Engine::instantiate_under(const TemplateRef& t, GameObject& parent) {
  if (!t || !scene_) throw MissingReferenceError("copy of a missing template");
  // No position or rotation is set here, unlike in instantiate().
  std::unique_ptr<GameObject> tree = t.get()->build(*scene_);
  tree->set_name(t.name() + "(Clone)");
  return &scene_->adopt(std::move(tree), &parent);
}

// Ends the object's life at once but leaves its memory in place until free_destroyed(), so
// pointers held by running code stay valid for the rest of the frame.
void Engine::destroy(GameObject& o) {
  if (o.destroyed_) return;
  // Leaving the scene counts as a deactivation (colliders leave the world, routines stop).
  if (o.in_scene_ && o.active_self_) {
    const bool was_active = o.active_in_hierarchy_;
    // Marked before the deactivation handlers run, so that one of them destroying the same object
    // returns at the top.
    o.destroyed_ = true;
    if (was_active) o.refresh_active(o.parent_ ? o.parent_->active_in_hierarchy_ : true);
  }
  struct Kill {
    // Walks the whole subtree, stopping routines and unqueuing starts; run_starts() relies on its
    // queue holding live scripts only.
    static void run(Engine& e, GameObject& o) {
      for (auto& c : o.components_)
        if (auto* s = dynamic_cast<Script*>(c.get())) {
          for (auto& r : e.routines_)
            if (r.script == s) r.script = nullptr;
          if (s->start_queued_) {
            auto& q = e.pending_starts_;
            q.erase(std::remove(q.begin(), q.end(), s), q.end());
            s->start_queued_ = false;
          }
        }
      for (auto& ch : o.children_) run(e, *ch);
    }
  };
  Kill::run(*this, o);
  o.mark_destroyed();
  destroyed_.push_back(&o);
  has_destroyed_scripts_ = true;
}

void Engine::free_destroyed() {
  if (destroyed_.empty()) return;
  // Only the topmost destroyed objects are detached; their subtrees go with them.
  std::vector<GameObject*> tops;
  // If a child and then its parent were destroyed, only the parent is taken out. Taking the child
  // as well would touch an object that may already be freed.
  for (GameObject* o : destroyed_)
    if (!o->parent_ || !o->parent_->destroyed_) tops.push_back(o);
  destroyed_.clear();
  if (has_destroyed_scripts_) {
    // Must come before the objects are freed, since alive() reads the script itself.
    std::erase_if(scripts_, [](const Script* s) { return !s->alive(); });
    has_destroyed_scripts_ = false;
  }
  for (GameObject* o : tops) {
    std::unique_ptr<GameObject> gone = scene_->take(*o);
    gone.reset();
  }
}

// ---- handlers ----------------------------------------------------------------------------

bool Engine::guard(const Script* s, const char* handler, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    std::string who =
        s ? std::string(s->type_name()) + " on \"" + s->game_object().name() + "\"" : "engine";
    log_.error(who + " in " + handler + ": " + e.what());
  } catch (...) {
    std::string who =
        s ? std::string(s->type_name()) + " on \"" + s->game_object().name() + "\"" : "engine";
    log_.error(who + " in " + handler + ": unknown error");
  }
  return false;
}

void Engine::guard(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log_.error(std::string(what) + ": " + e.what());
  }
}

void Engine::run_scripts(uint32_t bit, void (Script::*handler)(), const char* name) {
  // Index loop: handlers may add scripts (they are not started yet and are skipped).
  for (size_t i = 0; i < scripts_.size(); ++i) {
    // Read from the list again each turn, as a handler that adds scripts may move its storage.
    Script* s = scripts_[i];
    if (!s->handles(bit) || !s->alive() || !s->started_ || !s->enabled() ||
        !s->game_object().active_in_hierarchy())
      continue;
    guard(s, name, [&] { (s->*handler)(); });
  }
}

void Engine::dispatch_contact(GameObject& self, GameObject& other, bool enter) {
  if (!self.alive() || !self.active_in_hierarchy()) return;
  const uint32_t bit = enter ? kHandlesContactEnter : kHandlesContactExit;
  // Targets are gathered before the first call because a handler may change the component list.
  // Only the scripts of self are told, so the other side needs a call of its own.
  std::vector<Ref<Script>> targets;
  for (auto& c : self.components_)
    if (auto* s = dynamic_cast<Script*>(c.get()))
      if (s->handles(bit) && s->enabled()) targets.emplace_back(s);
  for (auto& ref : targets) {
    Script* s = ref.get();
    if (!s || !self.active_in_hierarchy()) continue;
    if (enter)
      guard(s, "on_contact_enter", [&] { s->on_contact_enter(other); });
    else
      guard(s, "on_contact_exit", [&] { s->on_contact_exit(other); });
  }
}

// ---- delayed calls and routines ------------------------------------------------------------

void Engine::schedule_call(Script& s, std::function<void()> call, float seconds) {
  delayed_.push(
      {time_.time + static_cast<double>(seconds), next_seq_++, &s, s.watch(), std::move(call)});
}

void Engine::run_delayed_calls() {
  // Calls scheduled while these run wait for the next frame.
  const uint64_t limit = next_seq_;
  std::vector<DelayedCall> later;
  while (!delayed_.empty() && delayed_.top().due <= time_.time + kTimeEpsilon) {
    // Copied and popped before it runs, since the call may push new entries into the queue.
    DelayedCall c = delayed_.top();
    delayed_.pop();
    if (c.seq >= limit) {
      later.push_back(std::move(c));
      continue;
    }
    // Only the script's life is checked: a delayed call still runs when the script is disabled or
    // its object inactive.
    if (c.alive.expired()) continue;
    guard(c.script, "a delayed call", c.call);
  }
  for (auto& c : later) delayed_.push(std::move(c));
}

void Engine::start_routine(Script& s, Routine r) {
  // From here routines_ owns the coroutine and must destroy it. The first step runs at once,
  // inside the caller.
  Routine::Handle h = r.release();
  if (!h) return;
  routines_.push_back({h, &s, s.watch(), 0.0, 0, false});
  step_routine(routines_.back());
}

// Resumes a routine once; false when it has ended (finished, failed or stopped).
bool Engine::step_routine(RunningRoutine& r) {
  Routine::Handle h = r.handle;
  Script* owner = r.script;
  // Resuming may start another routine and move the array, which would leave r dangling. The index
  // finds the entry again, and the handle and owner are copied beforehand.
  const size_t index = static_cast<size_t>(&r - routines_.data());
  h.resume();
  RunningRoutine& me = routines_[index];  // the vector may have grown meanwhile
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      log_.error(std::string(owner ? owner->type_name() : "?") + " on \"" +
                 (owner && owner->alive() ? owner->game_object().name() : std::string("?")) +
                 "\" in a routine: " + e.what());
    } catch (...) {
      log_.error("a routine failed");
    }
    me.script = nullptr;
  }
  if (h.done()) me.script = nullptr;
  // Also true when the routine stopped itself, for instance by destroying its own object. A null
  // script marks the entry for run_routines() to free.
  if (!me.script) return false;
  me.wait_frame = h.promise().wait_frame;
  me.resume_at = time_.time + h.promise().wait_seconds;
  // Even a wait of zero seconds lasts until the next frame: a step in frame 10 resumes in frame 11
  // at the earliest.
  me.resume_frame = time_.frame + 1;
  return true;
}

void Engine::run_routines() {
  const size_t n = routines_.size();  // routines started now already ran their first step
  for (size_t i = 0; i < n; ++i) {
    RunningRoutine& r = routines_[i];
    if (!r.script) continue;
    // The watch is tested first, because a dead script must not be asked for its object.
    if (r.alive.expired() || !r.script->game_object().active_in_hierarchy()) {
      r.script = nullptr;
      continue;
    }
    if (time_.frame < r.resume_frame) continue;
    if (!r.wait_frame && time_.time + kTimeEpsilon < r.resume_at) continue;
    // The last use of r in this turn, as the step may move the array.
    step_routine(r);
  }
  // Free the routines that ended.
  std::erase_if(routines_, [](RunningRoutine& r) {
    if (r.script) return false;
    r.handle.destroy();
    return true;
  });
}

// ---- the frame -----------------------------------------------------------------------------

void Engine::add_stage(Stage kind, int order, std::string name, std::function<void(float)> run) {
  auto& list = stages_[static_cast<size_t>(kind)];
  // Inserts before the first larger order, so equal orders run as added: with 0, 10, 10 present, a
  // 5 goes second and another 10 goes last.
  auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->order > order; });
  list.insert(at, std::make_unique<StageEntry>(StageEntry{order, std::move(name), std::move(run)}));
}

void Engine::run_stages(Stage kind, float dt) {
  // Index loop: a service made inside a stage may add another one.
  const auto& list = stages_[static_cast<size_t>(kind)];
  for (size_t i = 0; i < list.size(); ++i) {
    // Entries are held by pointer, so this one stays put when the running stage adds another and
    // the list grows.
    StageEntry* stage = list[i].get();
    try {
      stage->run(dt);
    } catch (const std::exception& e) {
      log_.error(stage->name + ": " + e.what());
    }
  }
}

void Engine::run_fixed_steps() {
  fixed_accumulator_ += time_.frame_delta;
  int steps = 0;
  // Time left over carries to the next frame. If the step were 0.02, an accumulated 0.05 would run
  // two steps and keep 0.01.
  while (fixed_accumulator_ + kTimeEpsilon >= kFixedStep) {
    if (steps == kMaxFixedStepsPerFrame) {
      fixed_accumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
      break;
    }
    fixed_accumulator_ -= kFixedStep;
    ++steps;
    time_.in_fixed_step = true;
    run_scripts(kHandlesFixedStep, &Script::on_fixed_step, "on_fixed_step");
    run_stages(Stage::FixedStep, kFixedStep);
    time_.in_fixed_step = false;
    // Advanced after the step, so handlers see the time at which their step begins.
    time_.fixed_time += kFixedStep;
  }
}

void Engine::run_frame(float seconds) {
  if (!scene_) return;
  // A negative duration becomes zero and a long stall is cut to kMaxFrameTime. With time_scale
  // 0.5, a 0.016 frame then advances the game by 0.008.
  time_.unscaled_delta = std::min(std::max(seconds, 0.0f), kMaxFrameTime);
  time_.frame_delta = time_.unscaled_delta * time_.time_scale;
  time_.time += time_.frame_delta;

  run_starts();
  run_fixed_steps();
  run_stages(Stage::Input, time_.frame_delta);
  // Run again because fixed steps and input stages may have created scripts, which on_frame would
  // otherwise skip this frame.
  run_starts();
  run_scripts(kHandlesFrame, &Script::on_frame, "on_frame");
  run_delayed_calls();
  run_routines();
  run_stages(Stage::Frame, time_.frame_delta);
  run_scripts(kHandlesLateFrame, &Script::on_late_frame, "on_late_frame");
  finish_frame();
}

void Engine::finish_frame() {
  run_stages(Stage::FrameEnd, time_.frame_delta);
  // Runs after the FrameEnd stages, which can therefore still look at objects destroyed in this
  // frame.
  free_destroyed();
  input_.end_frame();
  ++time_.frame;
  if (requested_scene_ >= 0) {
    const int next = requested_scene_;
    // Cleared before loading, so a scene that fails to load is not tried again each frame, while a
    // request made as the new scene begins is kept for the next one.
    requested_scene_ = -1;
    try {
      load_scene_now(next);
    } catch (const std::exception& e) {
      log_.error(std::string("cannot load build index ") + std::to_string(next) + ": " + e.what());
    }
  }
}

int Engine::event_count(const std::string& kind, const std::string& what) const {
  auto it = events_.find(kind + ":" + what);
  // An event that was not recorded counts as zero, and asking does not add an entry.
  return it == events_.end() ? 0 : it->second;
}

}  // namespace hw
