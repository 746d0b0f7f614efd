/*
 * Lets an inventory item be dragged out of its slot and brings it back on release. Set_Drag may
 * run many times in one drag; `block` lets only the first call record the return point, and
 * on_release clears it for the next drag. The zipper decides both whether the item moves and
 * whether a release counts as a drop.
 */
#include "game/Scripts/Inventory_item.h"

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

Molnia_begunok* find_Molnia_begunok(hw::Engine& engine) {
  return engine.find_component<Molnia_begunok>("Molnia_beg");
}

void set_item_unmasked(hw::GameObject& item, bool unmasked) {
  for (hw::Sprite* s : item.get_components_in_children<hw::Sprite>())
    s->mask = unmasked ? hw::MaskInteraction::None : hw::MaskInteraction::VisibleInside;
}

void move_to_pointer(hw::Engine& engine, hw::GameObject& obj, float z) {
  hw::Vec3 p = engine.screen_to_world(engine.input().pointer);
  p.z = z;
  obj.transform().set_position(p);
}

Inventar* find_Inventar(hw::Engine& engine) { return engine.find_component<Inventar>("Inventar"); }

// Distance is taken in x and y only, since a drag also changes z to -6 and that would count as
// leaving the slot. A release 0.2 away is no drop, one 0.5 away is.
bool item_dropped(const Molnia_begunok* zipper, const hw::Vec3& now, const hw::Vec3& slot) {
  return zipper && zipper->molnia_otkryta && hw::distance_xy(now, slot) > kDropDistance;
}

template <ItemKind Kind>
void Inventory_item<Kind>::on_start() {
  start_transform = transform().position();
  molina_begunok_ = find_Molnia_begunok(engine());
  inventar_ = find_Inventar(engine());
}

template <ItemKind Kind>
void Inventory_item<Kind>::Set_Drag(hw::GameObject* obj) {
  if (!block) {
    // The return point is wherever the item stood when this drag began: its slot after
    // the last re-alignment.
    start_transform = inventar_ ? inventar_->settle(game_object()) : transform().position();
    block = true;
  }
  // The return point is recorded before this check, so a release with the bag closed also has a
  // current position to go back to.
  if (!obj || !molina_begunok_ || !molina_begunok_->molnia_otkryta) return;
  move_to_pointer(engine(), *obj, kDragZ);
  set_item_unmasked(*obj, true);
}

template <ItemKind Kind>
void Inventory_item<Kind>::on_release() {
  block = false;
  // Measured before the item is put back, as afterwards the distance would be zero.
  const bool dropped = item_dropped(molina_begunok_.get(), transform().position(), start_transform);
  if (dropped && inventar_)
    inventar_->Otkaz(game_object(), start_transform);
  else
    transform().set_position(start_transform);
  set_item_unmasked(game_object(), false);
}

// The template's bodies are in this .cpp, so each kind has to be instantiated here for other files
// to link; a new kind needs a line here and a registration below.
template class Inventory_item<ItemKind::Probka>;
template class Inventory_item<ItemKind::Kran>;
template class Inventory_item<ItemKind::Rychag_edu>;
template class Inventory_item<ItemKind::Krylo>;
template class Inventory_item<ItemKind::Ochki>;
template class Inventory_item<ItemKind::Kluch>;

#define HW_INVENTORY_ITEM(Class)                                                           \
  HW_SCRIPT(Class, HW_FIELD(start_transform) HW_FIELD(molina_begunok_) HW_FIELD(inventar_) \
                       HW_FIELD(block) HW_METHOD(Set_Drag))
HW_INVENTORY_ITEM(iProbka)
HW_INVENTORY_ITEM(iKran)
HW_INVENTORY_ITEM(iRychag_edu)
HW_INVENTORY_ITEM(iKrylo)
HW_INVENTORY_ITEM(iOchki)
HW_INVENTORY_ITEM(iKluch)
