/*
 * Finds the engine through the owner's scene and turns changes of the enabled flag into activity
 * callbacks.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace hw {

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only the flag changes; Engine::object_activated reads it later.
  if (!owner_ || !owner_->active_in_hierarchy()) return;
  if (on)
    on_become_active();
  else
    on_become_inactive();
}

}  // namespace hw
