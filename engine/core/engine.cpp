#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/physics/polygon.h"
#include "engine/render/camera.h"
#include "engine/render/draw_layer.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace hw {

namespace {
constexpr double kTimeEpsilon = 1e-6;
constexpr float kDragThresholdPx = 8.0f;
}  // namespace

Engine::Engine() : physics_(*this) {}

Engine::~Engine() { clear_scene(); }

// ---- scenes ------------------------------------------------------------------------------

void Engine::clear_scene() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  delayed_ = {};
  pending_starts_.clear();
  scripts_.clear();
  physics_.clear();
  destroyed_.clear();
  gesture_ = {};
  requested_scene_ = -1;
  scene_.reset();
}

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
  root.refresh_active(root.parent_ ? root.parent_->active_in_hierarchy_ : true);
}

void Engine::object_activated(GameObject& o) {
  // Built-in components take part first (colliders join the world), then scripts wake.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (dynamic_cast<Script*>(c) == nullptr && c->enabled()) c->on_become_active();
  }
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (!o.active_in_hierarchy_) return;  // a wake handler switched it off again
    if (auto* s = dynamic_cast<Script*>(o.components_[i].get())) script_attached(*s);
  }
}

void Engine::object_deactivated(GameObject& o) {
  for (auto& c : o.components_) {
    if (auto* s = dynamic_cast<Script*>(c.get())) {
      for (auto& r : routines_)
        if (r.script == s) r.script = nullptr;  // stopped; freed at a safe point
    } else if (c->enabled()) {
      c->on_become_inactive();
    }
  }
}

void Engine::script_attached(Script& s) {
  if (!s.game_object().active_in_hierarchy()) return;
  if (!s.woken_) wake(s);
  if (!s.started_ && s.alive()) queue_start(s);
}

void Engine::wake(Script& s) {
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
  while (!pending_starts_.empty()) {
    std::vector<Script*> batch;
    batch.swap(pending_starts_);
    // Pending scripts are alive: destroy() unqueues the scripts it kills.
    std::stable_sort(batch.begin(), batch.end(), [](const Script* a, const Script* b) {
      return a->info_->start_priority < b->info_->start_priority;
    });
    std::vector<Ref<Script>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
      Script* s = ref.get();
      if (!s) continue;
      s->start_queued_ = false;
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
  o.transform_.parent_changed();
  o.transform_.set_rotation(0.0f);
  o.transform_.set_position(position);
  o.parent_ = nullptr;
  return &scene_->adopt(std::move(tree), parent);
}

GameObject* Engine::instantiate_under(const TemplateRef& t, GameObject& parent) {
  if (!t || !scene_) throw MissingReferenceError("copy of a missing template");
  std::unique_ptr<GameObject> tree = t.get()->build(*scene_);
  tree->set_name(t.name() + "(Clone)");
  return &scene_->adopt(std::move(tree), &parent);
}

void Engine::destroy(GameObject& o) {
  if (o.destroyed_) return;
  // Leaving the scene counts as a deactivation (colliders leave the world, routines stop).
  if (o.in_scene_ && o.active_self_) {
    const bool was_active = o.active_in_hierarchy_;
    o.destroyed_ = true;
    if (was_active) o.refresh_active(o.parent_ ? o.parent_->active_in_hierarchy_ : true);
  }
  struct Kill {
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
  for (GameObject* o : destroyed_)
    if (!o->parent_ || !o->parent_->destroyed_) tops.push_back(o);
  destroyed_.clear();
  if (has_destroyed_scripts_) {
    std::erase_if(scripts_, [](const Script* s) { return !s->alive(); });
    has_destroyed_scripts_ = false;
  }
  if (gesture_.receiver.get() == nullptr) gesture_.receiver = nullptr;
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
    DelayedCall c = delayed_.top();
    delayed_.pop();
    if (c.seq >= limit) {
      later.push_back(std::move(c));
      continue;
    }
    if (c.alive.expired()) continue;
    guard(c.script, "a delayed call", c.call);
  }
  for (auto& c : later) delayed_.push(std::move(c));
}

void Engine::start_routine(Script& s, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return;
  routines_.push_back({h, &s, s.watch(), 0.0, 0, false});
  step_routine(routines_.back());
}

// Resumes a routine once; false when it has ended (finished, failed or stopped).
bool Engine::step_routine(RunningRoutine& r) {
  Routine::Handle h = r.handle;
  Script* owner = r.script;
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
  if (!me.script) return false;
  me.wait_frame = h.promise().wait_frame;
  me.resume_at = time_.time + h.promise().wait_seconds;
  me.resume_frame = time_.frame + 1;
  return true;
}

void Engine::run_routines() {
  const size_t n = routines_.size();  // routines started now already ran their first step
  for (size_t i = 0; i < n; ++i) {
    RunningRoutine& r = routines_[i];
    if (!r.script) continue;
    if (r.alive.expired() || !r.script->game_object().active_in_hierarchy()) {
      r.script = nullptr;
      continue;
    }
    if (time_.frame < r.resume_frame) continue;
    if (!r.wait_frame && time_.time + kTimeEpsilon < r.resume_at) continue;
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

// Systems run in a fixed order whatever order they were made in: agents move first, so
// that animation, the UI layout and sound see this frame's positions.
static int system_rank(std::string_view name) {
  constexpr std::string_view kOrder[] = {"navigation", "animation", "ui", "audio"};
  for (size_t i = 0; i < std::size(kOrder); ++i)
    if (kOrder[i] == name) return static_cast<int>(i);
  return static_cast<int>(std::size(kOrder));
}

void Engine::add_frame_system(std::string name, std::function<void(float)> system) {
  const int rank = system_rank(name);
  auto at = std::find_if(systems_.begin(), systems_.end(),
                         [&](const auto& s) { return system_rank(s.first) > rank; });
  systems_.emplace(at, std::move(name), std::move(system));
}

void Engine::run_fixed_steps() {
  fixed_accumulator_ += time_.frame_delta;
  int steps = 0;
  while (fixed_accumulator_ + kTimeEpsilon >= kFixedStep) {
    if (steps == kMaxFixedStepsPerFrame) {
      fixed_accumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
      break;
    }
    fixed_accumulator_ -= kFixedStep;
    ++steps;
    time_.in_fixed_step = true;
    run_scripts(kHandlesFixedStep, &Script::on_fixed_step, "on_fixed_step");
    physics_.step(kFixedStep);
    time_.in_fixed_step = false;
    time_.fixed_time += kFixedStep;
  }
}

void Engine::run_frame(float seconds) {
  if (!scene_) return;
  time_.unscaled_delta = std::min(std::max(seconds, 0.0f), kMaxFrameTime);
  time_.frame_delta = time_.unscaled_delta * time_.time_scale;
  time_.time += time_.frame_delta;

  run_starts();
  run_fixed_steps();
  route_pointer();
  run_starts();
  run_scripts(kHandlesFrame, &Script::on_frame, "on_frame");
  run_delayed_calls();
  run_routines();
  // Index loop: a service made inside a system may add another one.
  for (size_t i = 0; i < systems_.size(); ++i) {
    auto system = systems_[i].second;
    guard(systems_[i].first.c_str(), [&] { system(time_.frame_delta); });
  }
  run_scripts(kHandlesLateFrame, &Script::on_late_frame, "on_late_frame");
  finish_frame();
}

void Engine::finish_frame() {
  physics_.flush_departures();
  free_destroyed();
  input_.end_frame();
  ++time_.frame;
  if (requested_scene_ >= 0) {
    const int next = requested_scene_;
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
  return it == events_.end() ? 0 : it->second;
}

// ---- cameras and the pointer -----------------------------------------------------------------

Camera* Engine::main_camera() const {
  if (Camera* c = main_camera_.get(); c && c->game_object().active_in_hierarchy()) return c;
  if (!scene_) return nullptr;
  GameObject* o = scene_->find_with_tag("MainCamera");
  Camera* c = o ? o->get_component<Camera>() : nullptr;
  if (!c) {
    o = scene_->find("Main Camera");
    c = o ? o->get_component<Camera>() : nullptr;
  }
  main_camera_ = c;
  return c;
}

Vec3 Engine::screen_to_world(Vec2 px) const {
  if (Camera* c = main_camera()) return c->screen_to_world(px, screen_.width, screen_.height);
  return {px.x, px.y, 0.0f};
}

Vec2 Engine::world_to_screen(Vec3 p) const {
  if (Camera* c = main_camera()) return c->world_to_screen(p, screen_.width, screen_.height);
  return {p.x, p.y};
}

GameObject* Engine::pointer_receiver() const {
  return gesture_.active ? gesture_.receiver.get() : nullptr;
}

static bool wants_pointer(const GameObject& o) {
  if (o.get_component<PointerEvents>()) return true;
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Script*>(c.get()))
      if (s->handles(kHandlesPointer) && s->enabled()) return true;
  return false;
}

namespace {

// Whether the sprite's picture or placeholder covers the world point. Sprites drawn fully
// transparent are not seen and cover nothing.
bool covers(const GameObject& o, const Sprite& sp, Vec2 w, Pictures* pictures) {
  if (sp.color.a <= 0.0f) return false;
  const Vec3 l = o.transform().inverse_transform_point({w.x, w.y, 0.0f});
  TexturePtr picture = sp.texture;
  if (!picture && !sp.picture.empty() && pictures) picture = pictures->find(sp.picture);
  if (picture && picture->width > 0 && picture->height > 0) {
    const Vec2 size = picture_world_size(*picture);
    return std::fabs(l.x) <= 0.5f * size.x && std::fabs(l.y) <= 0.5f * size.y;
  }
  const float hx = 0.5f * sp.size.x, hy = 0.5f * sp.size.y;
  switch (sp.shape) {
    case PlaceholderShape::Ellipse:
      return hx > 0.0f && hy > 0.0f && (l.x / hx) * (l.x / hx) + (l.y / hy) * (l.y / hy) <= 1.0f;
    case PlaceholderShape::Polygon:
      return point_in_polygon(sp.points, {l.x, l.y});
    case PlaceholderShape::Rect:
    case PlaceholderShape::None:
      break;
  }
  return std::fabs(l.x) <= hx && std::fabs(l.y) <= hy;
}

// The frontmost draw order among the shown sprites of the object and everything below
// it: over all of them (`seen` false), or only over those covering the point.
std::optional<int> front_order(const GameObject& o, Vec2 w, bool seen, Pictures* pictures) {
  std::optional<int> best;
  for (const auto& c : o.components())
    if (const auto* sp = dynamic_cast<const Sprite*>(c.get()); sp && sp->enabled())
      if (!seen || covers(o, *sp, w, pictures))
        if (!best || sp->order > *best) best = sp->order;
  for (const auto& child : o.children()) {
    if (child->destroyed() || !child->active_in_hierarchy()) continue;
    if (std::optional<int> b = front_order(*child, w, seen, pictures); b && (!best || *b > *best))
      best = b;
  }
  return best;
}

// How far in front the player sees a tap target at the point: the frontmost of its own
// and its children's pictures that cover the point (a figure whose picture is made of
// child parts, a lever drawn as a stick and a knob). Where none covers it (a tap area
// larger than its picture): its own picture's order, else its children's frontmost, else,
// for a bare collider (a button area on a close-up), that of the nearest ancestor with a
// sprite; 0 without any. Draw layers (draw_layer.h) come first, as in drawing.
std::pair<Layer, int> pick_order(const GameObject& o, Vec2 w, Pictures* pictures) {
  const Layer layer = layer_of(o);
  if (std::optional<int> seen = front_order(o, w, true, pictures)) return {layer, *seen};
  if (const Sprite* sp = o.get_component<Sprite>()) return {layer, sp->order};
  if (std::optional<int> any = front_order(o, w, false, pictures)) return {layer, *any};
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (const Sprite* sp = p->get_component<Sprite>()) return {layer, sp->order};
  return {layer, 0};
}

bool is_ancestor(const GameObject& a, const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

}  // namespace

// The frontmost object under the point among those that take pointer events: UI first,
// then the higher draw layer and the draw order seen at the point; at a tie an object
// lying on another one's picture (its child) before it, then nearer z.
GameObject* Engine::pick_receiver(Vec2 px, bool (*accept)(const GameObject&)) const {
  if (ui_picker_)
    if (GameObject* ui = ui_picker_(px); ui && accept(*ui)) return ui;
  const Vec3 w = screen_to_world(px);
  Pictures* pictures = find_service<Pictures>();
  GameObject* best = nullptr;
  std::pair<Layer, int> best_order{Layer::World, 0};
  float best_z = 0.0f;
  for (Collider* c : physics_.pick({w.x, w.y})) {
    GameObject& o = c->game_object();
    if (!o.active_in_hierarchy() || !accept(o)) continue;
    const std::pair<Layer, int> order = pick_order(o, {w.x, w.y}, pictures);
    const float z = o.transform().world_z();
    bool wins = !best || order > best_order;
    if (best && order == best_order) {
      if (is_ancestor(*best, o))
        wins = true;
      else if (!is_ancestor(o, *best))
        wins = z < best_z;
    }
    if (wins) {
      best = &o;
      best_order = order;
      best_z = z;
    }
  }
  return best;
}

void Engine::send_pointer(GameObject& o, uint32_t bit, PointerEvent event) {
  Ref<GameObject> keep(&o);
  std::vector<Ref<Script>> targets;
  for (auto& c : o.components_)
    if (auto* s = dynamic_cast<Script*>(c.get()))
      if (s->handles(bit) && s->enabled()) targets.emplace_back(s);
  for (auto& ref : targets) {
    Script* s = ref.get();
    if (!s || !o.active_in_hierarchy()) break;
    if (bit == kHandlesPress) guard(s, "on_press", [&] { s->on_press(); });
    if (bit == kHandlesDrag) guard(s, "on_drag", [&] { s->on_drag(); });
    if (bit == kHandlesRelease) guard(s, "on_release", [&] { s->on_release(); });
  }
  if (!keep || !o.active_in_hierarchy()) return;
  if (auto* pe = o.get_component<PointerEvents>(); pe && bit != kHandlesDrag) pe->fire(event);
}

void Engine::route_pointer() {
  const InputState& in = input_;
  const Vec2 px = in.pointer;
  auto live = [this] {
    GameObject* r = gesture_.receiver.get();
    return r && r->active_in_hierarchy() ? r : nullptr;
  };
  if (in.pressed) {
    gesture_ = {};
    gesture_.active = true;
    gesture_.press_px = gesture_.last_px = px;
    if (!in.ground_only) gesture_.receiver = pick_receiver(px, wants_pointer);
    if (GameObject* r = live()) send_pointer(*r, kHandlesPress, PointerEvent::Down);
  } else if (gesture_.active && in.held) {
    if (GameObject* r = live()) send_pointer(*r, kHandlesDrag, PointerEvent::Drag);
    const bool moved = px.x != gesture_.last_px.x || px.y != gesture_.last_px.y;
    if (GameObject* r = live()) {
      if (auto* pe = r->get_component<PointerEvents>()) {
        if (!gesture_.dragging && std::hypot(px.x - gesture_.press_px.x,
                                             px.y - gesture_.press_px.y) >= kDragThresholdPx) {
          gesture_.dragging = true;
          pe->fire(PointerEvent::BeginDrag);
          if (live()) pe->fire(PointerEvent::Drag);
        } else if (gesture_.dragging && moved) {
          pe->fire(PointerEvent::Drag);
        }
      }
    }
    gesture_.last_px = px;
  }
  if (in.released && gesture_.active) {
    if (GameObject* r = live()) send_pointer(*r, kHandlesRelease, PointerEvent::Up);
    if (gesture_.dragging) {
      auto accepts_drop = [](const GameObject& o) {
        const auto* pe = o.get_component<PointerEvents>();
        return pe && pe->has(PointerEvent::Drop);
      };
      if (GameObject* target = pick_receiver(px, accepts_drop))
        target->get_component<PointerEvents>()->fire(PointerEvent::Drop);
      if (GameObject* r = live())
        if (auto* pe = r->get_component<PointerEvents>()) pe->fire(PointerEvent::EndDrag);
    }
    gesture_ = {};
  }
}

}  // namespace hw
