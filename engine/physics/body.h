// A physics body: moves its object by a settable velocity under gravity, integrated at
// each fixed step. There is no collision response; colliders only report contacts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class PhysicsWorld;

constexpr float kGravity = -9.81f;

class Body : public Component {
 public:
  static constexpr std::string_view kTypeName = "Body";
  std::string_view type_name() const override { return kTypeName; }

  Vec3 velocity;
  float gravity_scale = 1.0f;
  bool kinematic = false;  // kinematic bodies ignore gravity

  ~Body() override;
  void on_become_active() override;
  void on_become_inactive() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // the world it is registered with, if any
};

}  // namespace hw
