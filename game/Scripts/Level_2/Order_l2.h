// Draw order of a whole object in level 2: every sprite of the object and of all its
// descendants set to one value (the player behind the scenery, the fence in front of him).
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"

void Order_vse(hw::GameObject& object, int32_t order);
