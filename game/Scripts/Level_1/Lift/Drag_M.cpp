/*
 * Moves a dragged object to the pointer and puts it back at one fixed place on release, using z
 * -0.1 for both; a null object is ignored.
 */
#include "game/Scripts/Level_1/Lift/Drag_M.h"

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"

namespace {
constexpr float kZ = -0.1f;
const hw::Vec3 kMesto(-6.0f, 2.0f, kZ);
}  // namespace

void Drag_M::Set_Drag(hw::GameObject* obj) {
  if (obj) move_to_pointer(engine(), *obj, kZ);
}

void Drag_M::Set_Drop(hw::GameObject* obj) {
  if (obj) obj->transform().set_position(kMesto);
}

HW_SCRIPT(Drag_M, HW_METHOD(Set_Drag) HW_METHOD(Set_Drop))
