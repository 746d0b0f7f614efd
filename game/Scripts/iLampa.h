// The lamps of level 3 as inventory items ("iLampa_0(Clone)", "iLampa_1(Clone)"). Dragged
// like the other items (Inventory_item.h) while the bag is open; on release the lamp goes
// to the slot it was created in (`n_mesta`) and the inventory re-aligns, so that a lamp
// whose index has changed meanwhile still ends in its right slot.
#pragma once

#include <cstdint>

#include "engine/core/script.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"

class iLampa : public hw::Script {
 public:
  static constexpr float kDragZ = -6.0f;
  static constexpr float kSlotNear = 0.1f;

  hw::Ref<Molnia_begunok> molina_begunok_;
  hw::Ref<Inventar> inventar_;
  bool block = false;
  int32_t n_mesta = 0;  // its slot index; the number of slots when it stands on none

  void on_start() override;
  void on_release() override;
  void Set_Drag(hw::GameObject* obj);
};
