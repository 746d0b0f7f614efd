// The one loaded scene: its build index and its tree of objects, in scene order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace hw {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, int build_index) : engine_(&engine), build_index_(build_index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  int build_index() const { return build_index_; }
  bool live() const { return live_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // A new empty object under parent (nullptr: the root), at the end of scene order.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Adds a tree built elsewhere (a template copy) under parent; in a live scene its
  // active objects wake at once.
  GameObject& adopt(std::unique_ptr<GameObject> tree, GameObject* parent);

  // Lookups see only objects that are effectively active and not destroyed.
  GameObject* find(std::string_view name) const;
  GameObject* find_path(std::string_view path) const;  // "A/B/C"; a plain name as find
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;

  // Every object in scene order (depth first), inactive and destroyed ones included,
  // until the visitor returns false.
  void visit(const std::function<bool(GameObject&)>& visitor) const;

 private:
  friend class GameObject;
  friend class Engine;
  std::unique_ptr<GameObject> take(GameObject& o);

  Engine* engine_;
  bool live_ = false;  // false while the scene is being built: nothing wakes yet
  int build_index_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace hw
