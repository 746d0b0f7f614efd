// An item as the inventory shows it in a slot (iProbka, iKran, iRychag_edu, iKrylo, iOchki,
// iKluch: one behaviour under six names, so that scenes and the inventory's templates can
// tell the items apart by their script class).
//
// The scene binds the copy's drag event to Set_Drag(the copy). While the bag is open
// (Molnia_begunok.molnia_otkryta) the item follows the finger in front of the scene
// (z -6) and shows outside the bag's mask; with the bag closed it does not move. On
// release it goes back to where it stood when the drag began (its slot) and is visible
// only inside the mask again; an item that was dragged out of its slot and dropped where
// nothing takes it is refused: the inventory plays the refusal and shakes it as it settles
// on its slot (Inventar::Otkaz). Targets consume an item at the moment its collider first
// touches their trigger area during the drag (Item_magnit.h).
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Inventar.h"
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

// The scene's inventory, or null when the scene has none.
Inventar* find_Inventar(hw::Engine& engine);
// Whether an item released at `now` was dropped somewhere, not just let go in its slot:
// the bag was open (so it followed the finger) and it left its slot by more than a tap's
// wobble.
constexpr float kDropDistance = 0.3f;
bool item_dropped(const Molnia_begunok* zipper, const hw::Vec3& now, const hw::Vec3& slot);

enum class ItemKind { Probka, Kran, Rychag_edu, Krylo, Ochki, Kluch };

template <ItemKind Kind>
class Inventory_item : public hw::Script {
 public:
  static constexpr float kDragZ = -6.0f;

  hw::Vec3 start_transform;                 // the return point: the slot
  hw::Ref<Molnia_begunok> molina_begunok_;  // the bag's zipper
  hw::Ref<Inventar> inventar_;              // plays the refusal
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
