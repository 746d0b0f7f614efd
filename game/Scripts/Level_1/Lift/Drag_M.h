// Something on the wall that the player can drag about: while dragged it follows the
// pointer ("Set_Drag"); dropped, it goes back to its hook at (-6, 2) ("Set_Drop"). Both
// are bound pointer handlers that get the dragged object.
#pragma once

#include "engine/core/script.h"

class Drag_M : public hw::Script {
 public:
  void Set_Drag(hw::GameObject* obj);
  void Set_Drop(hw::GameObject* obj);
};
