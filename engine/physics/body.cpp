/*
 * Joins the engine's physics world while the body is active, and makes that world forget it on
 * destruction.
 */
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"

namespace hw {

Body::~Body() {
  if (world_) world_->forget(*this);
}

void Body::on_become_active() { physics(engine()).add(*this); }

void Body::on_become_inactive() { physics(engine()).remove(*this); }

}  // namespace hw
