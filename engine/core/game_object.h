// A scene object: a name, a tag, an active flag, a transform, components and children.
// Objects own their children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace hw {

class Scene;
class Script;

class GameObject : public Lifetime {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }

  // Own flag, and the effective one (own and every ancestor).
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under a new parent (nullptr: the scene root). With keep_world the
  // world placement is kept, mirroring included; otherwise the local values stay.
  void set_parent(GameObject* new_parent, bool keep_world = true);
  // A descendant by a relative path "A/B/C", inactive ones included.
  GameObject* find_child(std::string_view path) const;
  bool is_ancestor_of(const GameObject& o) const;

  template <class T>
  T& add_component(std::unique_ptr<T> c) {
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    return add_component(std::make_unique<T>(std::forward<Args>(args)...));
  }

  template <class T>
  T* get_component() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return const_cast<Transform*>(&transform_);
    } else {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object's and every descendant's components of type T, inactive ones included.
  template <class T>
  std::vector<T*> get_components_in_children() const {
    std::vector<T*> out;
    collect<T>(out);
    return out;
  }
  template <class T>
  T* get_component_in_children() const {
    if (T* t = get_component<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->get_component_in_children<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* component_by_type_name(std::string_view type) const;

 private:
  friend class Scene;
  friend class Engine;

  template <class T>
  void collect(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->collect<T>(out);
  }
  void attach(std::unique_ptr<Component> c);
  void refresh_active(bool parent_active);
  void mark_in_scene() {
    in_scene_ = true;
    for (auto& c : children_) c->mark_in_scene();
  }
  void collect_active_changes(bool parent_active, std::vector<std::pair<GameObject*, bool>>& out);
  static void notify_active_changes(const std::vector<std::pair<GameObject*, bool>>& changed);
  void mark_destroyed();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // set when the object joins the scene
  bool in_scene_ = false;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Switches an object that may be missing (an optional scene reference) on or off.
inline void set_active(GameObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace hw
