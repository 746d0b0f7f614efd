// An item as the inventory shows it in a slot (iProbka, iKran, iRychag_edu, iKrylo, iOchki,
// iKluch: one behaviour under six names, so that scenes and the inventory's templates can
// tell the items apart by their script class).
//
// The scene binds the copy's drag event to Set_Drag(the copy). While the bag is open
// (Molnia_begunok.molnia_otkryta) the item follows the finger in front of the scene
// (z -6) and shows outside the bag's mask; with the bag closed it does not move. On
// release it jumps back to where it stood when the drag began (its slot) and is visible
// only inside the mask again. Targets consume an item at the moment its collider first
// touches their trigger area during the drag (Item_magnit.h).
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"

namespace hw {
class Engine;
}

// The zipper's slider on the scene object "Molnia_beg", or null when the scene has none.
Molnia_begunok* find_Molnia_begunok(hw::Engine& engine);

// Shows every sprite under the item outside the bag's mask (while dragged) or only inside
// it (at rest in a slot).
void set_item_unmasked(hw::GameObject& item, bool unmasked);

// Moves `obj` to the pointer's world position at depth `z`.
void move_to_pointer(hw::Engine& engine, hw::GameObject& obj, float z);

enum class ItemKind { Probka, Kran, Rychag_edu, Krylo, Ochki, Kluch };

template <ItemKind Kind>
class Inventory_item : public hw::Script {
 public:
  static constexpr float kDragZ = -6.0f;

  hw::Vec3 start_transform;                 // the return point: the slot
  hw::Ref<Molnia_begunok> molina_begunok_;  // the bag's zipper
  bool block = false;                       // a drag is in progress

  void on_start() override;
  void on_release() override;
  void Set_Drag(hw::GameObject* obj);
};

using iProbka = Inventory_item<ItemKind::Probka>;
using iKran = Inventory_item<ItemKind::Kran>;
using iRychag_edu = Inventory_item<ItemKind::Rychag_edu>;
using iKrylo = Inventory_item<ItemKind::Krylo>;
using iOchki = Inventory_item<ItemKind::Ochki>;
using iKluch = Inventory_item<ItemKind::Kluch>;
