/*
 * Overwrites the sprites' own orders, so their relative layering is lost.
 */
#include "game/Scripts/Level_2/Order_l2.h"

#include "engine/render/sprite.h"

void Order_vse(hw::GameObject& object, int32_t order) {
  for (hw::Sprite* s : object.get_components_in_children<hw::Sprite>()) s->order = order;
}
