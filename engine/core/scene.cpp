/*
 * Keeps the objects as a tree in which a parent owns its children and the scene owns the roots.
 * create goes through adopt, which links the new tree, marks its placement stale and only then
 * tells the engine, so code that runs on joining finds the parent link in place. The lookups share
 * one depth-first search that skips an inactive or destroyed object with its whole subtree, while
 * visit skips nothing.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace hw {

Scene::~Scene() = default;

GameObject& Scene::create(std::string name, GameObject* parent) {
  return adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
  // Bound before the moves below empty tree; the object itself stays where it is on the heap.
  GameObject& o = *tree;
  o.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(tree));
  else
    roots_.push_back(std::move(tree));
  o.transform_.parent_changed();
  // A child added under a copy that is still being built joins with its copy.
  if (live_ && (!parent || parent->in_scene_)) engine_->object_joined(o);
  return o;
}

// Unlinks the object and hands its ownership to the caller. It must still be in the list that
// parent_ selects; parent_ itself keeps its value.
std::unique_ptr<GameObject> Scene::take(GameObject& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
  std::unique_ptr<GameObject> out = std::move(*it);
  list.erase(it);
  return out;
}

static bool visit_tree(GameObject& o, const std::function<bool(GameObject&)>& visitor) {
  if (!visitor(o)) return false;
  // Index loop: a visitor may add children.
  for (size_t i = 0; i < o.children().size(); ++i)
    if (!visit_tree(*o.children()[i], visitor)) return false;
  return true;
}

void Scene::visit(const std::function<bool(GameObject&)>& visitor) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (!visit_tree(*roots_[i], visitor)) return;
}

// Depth-first over effectively active, live objects only.
template <class Pred>
static GameObject* find_active(const std::vector<std::unique_ptr<GameObject>>& list, Pred pred) {
  for (const auto& o : list) {
    if (!o->active_in_hierarchy() || o->destroyed()) continue;
    if (pred(*o)) return o.get();
    if (GameObject* hit = find_active(o->children(), pred)) return hit;
  }
  return nullptr;
}

GameObject* Scene::find(std::string_view name) const {
  return find_active(roots_, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* Scene::find_path(std::string_view path) const {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return find(path);
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = path.substr(slash + 1);
  GameObject* hit = nullptr;
  // A head without the wanted child does not end the search: for "A/B/C", a first A lacking B/C is
  // passed over for a later A that has it.
  find_active(roots_, [&](const GameObject& o) {
    if (o.name() != head) return false;
    GameObject* c = o.find_child(rest);
    // Every object along the path must be active.
    if (c && c->active_in_hierarchy()) hit = c;
    return hit != nullptr;
  });
  return hit;
}

GameObject* Scene::find_with_tag(std::string_view tag) const {
  return find_active(roots_, [&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  find_active(roots_, [&](const GameObject& o) {
    if (o.tag() == tag) out.push_back(const_cast<GameObject*>(&o));
    // Reporting no match keeps the walk going over the whole active tree.
    return false;
  });
  return out;
}

}  // namespace hw
