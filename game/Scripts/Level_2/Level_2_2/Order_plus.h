// The relative draw-order operation: adds `plus` to the draw order of every sprite of
// `object` and of all its descendants (the driver walking out in front of the belt, +100;
// the player riding in the car, +40). Order_vse (AgentScript.h) is the absolute kind.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

inline void Order_plus(hw::GameObject& object, int32_t plus) {
  for (hw::Sprite* s : object.get_components_in_children<hw::Sprite>()) s->order += plus;
}
