/*
 * Keeps a body in the physics world's lists from activation until deactivation or destruction.
 */
#include "engine/physics/body.h"

#include "engine/core/engine.h"

namespace hw {

Body::~Body() {
  if (world_) world_->forget(*this);
}

void Body::on_become_active() { engine().physics().add(*this); }

void Body::on_become_inactive() { engine().physics().remove(*this); }

}  // namespace hw
