// A tutorial helper: bound to an object's drag event, it moves the object to the pointer's
// world position at z 0.
#pragma once

#include "engine/core/script.h"

class test_drag : public hw::Script {
 public:
  void Set_Drag();
};
