/*
 * Keeps the object tree and its active state consistent, and tells the engine when either changes.
 * Activation runs in two passes: flags are settled over the whole subtree, then the engine hears
 * of each change, since handlers may alter the tree again. Until an object is in the scene,
 * changes are only stored and nothing is notified. Reparenting ends in the same activation path,
 * while destruction only marks a subtree and leaves its memory in place.
 */
#include "engine/core/game_object.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"

namespace hw {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  transform_.owner_ = this;
}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Scripts go to the engine even on an inactive object; other components are told only when the
  // object is active and they are enabled.
  if (!in_scene_ || destroyed_) return;
  if (auto* s = dynamic_cast<Script*>(raw)) {
    scene_->engine().script_attached(*s);
  } else if (active_in_hierarchy_ && raw->enabled()) {
    raw->on_become_active();
  }
}

Component* GameObject::component_by_type_name(std::string_view type) const {
  // The transform is a member, not an entry in components_, so the loop would miss it.
  if (type == "Transform") return const_cast<Transform*>(&transform_);
  for (const auto& c : components_)
    if (c->type_name() == type) return c.get();
  return nullptr;
}

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  if (!in_scene_) return;
  // A root has no parent to hold it back, so its own flag decides.
  refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

// Sets the effective flags of the whole subtree first, then tells the engine about each
// object whose flag changed, in scene order, so that handlers run during the
// notifications see a consistent tree.
void GameObject::refresh_active(bool parent_active) {
  std::vector<std::pair<GameObject*, bool>> changed;
  collect_active_changes(parent_active, changed);
  notify_active_changes(changed);
}

void GameObject::collect_active_changes(bool parent_active,
                                        std::vector<std::pair<GameObject*, bool>>& out) {
  const bool now = active_self_ && parent_active && !destroyed_;
  if (now != active_in_hierarchy_) {
    active_in_hierarchy_ = now;
    out.emplace_back(this, now);
  }
  // Parents enter the list before their children, which sets the notification order.
  for (const auto& c : children_) c->collect_active_changes(now, out);
}

void GameObject::notify_active_changes(const std::vector<std::pair<GameObject*, bool>>& changed) {
  if (changed.empty()) return;
  Engine& engine = changed.front().first->scene().engine();
  // A handler may destroy objects later in the list, so each is held by a Ref that then tests
  // missing.
  std::vector<Ref<GameObject>> refs;
  refs.reserve(changed.size());
  for (const auto& [o, on] : changed) refs.emplace_back(o);
  for (size_t i = 0; i < changed.size(); ++i) {
    GameObject* o = refs[i].get();
    // Skips an object whose flag an earlier handler flipped again; that nested change sent its own
    // notification.
    if (!o || o->active_in_hierarchy_ != changed[i].second) continue;
    if (changed[i].second)
      engine.object_activated(*o);
    else
      engine.object_deactivated(*o);
  }
}

void GameObject::mark_destroyed() {
  destroyed_ = true;
  end_life();
  for (auto& c : components_) c->end_component_life();
  transform_.end_component_life();
  for (auto& ch : children_) ch->mark_destroyed();
}

bool GameObject::is_ancestor_of(const GameObject& o) const {
  for (const GameObject* p = o.parent_; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// Takes the first live child matching each part and never backtracks: with two children "A", "A/B"
// searches only the first. An empty path returns this object.
GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world) {
  // Moving under itself or a descendant would make a cycle of owners, so it is ignored.
  if (new_parent == parent_ || new_parent == this || (new_parent && is_ancestor_of(*new_parent)))
    return;
  // World placement before the move, as a matrix and a z.
  const Affine2 world = transform_.world_matrix();
  const float world_z = transform_.world_z();

  // Holds ownership between the old list and the new one.
  std::unique_ptr<GameObject> self = scene_->take(*this);
  parent_ = new_parent;
  if (new_parent)
    new_parent->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));
  transform_.parent_changed();

  if (keep_world) {
    Affine2 local = world;
    float local_z = world_z;
    if (new_parent) {
      Affine2 inv;
      // If the parent's matrix has no inverse, the world matrix serves as the local one.
      if (new_parent->transform_.world_matrix().inverse(inv)) local = inv * world;
      local_z = world_z - new_parent->transform_.world_z();
    }
    // Decompose into rotation and scale; a mirroring goes onto x, the way objects face.
    const float det = local.determinant();
    float sx = std::hypot(local.a, local.b);
    float rot = std::atan2(local.b, local.a) * kRadToDeg;
    // With a = -1, b = 0 and determinant -1, this gives sx -1, rotation 0 and sy 1, not a half
    // turn with y flipped.
    if (det < 0.0f) {
      sx = -sx;
      rot = std::atan2(-local.b, -local.a) * kRadToDeg;
    }
    // The determinant is sx times sy; a zero sx leaves nothing to divide by, so the old y scale
    // stays.
    const float sy = sx != 0.0f ? det / sx : transform_.local_scale_.y;
    transform_.local_position_ = {local.tx, local.ty, local_z};
    transform_.local_rotation_ = normalize_degrees(rot);
    transform_.local_scale_ = {sx, sy, transform_.local_scale_.z};
    transform_.parent_changed();
  }
  // Comes last so that handlers see the final parent and placement.
  if (in_scene_) refresh_active(new_parent ? new_parent->active_in_hierarchy_ : true);
}

}  // namespace hw
