// The big wall plate of level 4, opened by the small plate beside the switches
// (Gol_L4_1_0): the common big plate (Info_plate.h), which frees the player (freeze and tap
// lock) 0.2 s after a press and goes.
#pragma once

#include "game/Scripts/Info_plate.h"
