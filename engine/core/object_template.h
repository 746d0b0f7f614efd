// A template: a stored object tree that can be copied into the running scene.
#pragma once

#include <memory>
#include <string>

namespace hw {

class GameObject;
class Scene;

class ObjectTemplate {
 public:
  virtual ~ObjectTemplate() = default;
  virtual const std::string& name() const = 0;
  // Builds a new tree from the template under parent (nullptr: the scene root), with
  // every field filled. The tree is not yet woken.
  virtual std::unique_ptr<GameObject> build(Scene& scene) const = 0;
};

// A script field that holds a template.
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::shared_ptr<const ObjectTemplate> t) : t_(std::move(t)) {}
  explicit operator bool() const { return t_ != nullptr; }
  const std::shared_ptr<const ObjectTemplate>& get() const { return t_; }
  std::string name() const { return t_ ? t_->name() : std::string(); }
  bool operator==(const TemplateRef& o) const { return t_ == o.t_; }

 private:
  std::shared_ptr<const ObjectTemplate> t_;
};

}  // namespace hw
