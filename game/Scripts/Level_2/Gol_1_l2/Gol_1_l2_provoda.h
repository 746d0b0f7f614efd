// The companions of wire puzzle 1's close-up, finding the puzzle on "Gol_1_l2_big(Clone)"
// (Provoda.h): Gol_1_l2_red_provod, _blue_provod, _green_provod on the wire pieces of
// their colour, Gol_1_l2_granica on the border (it tears the wire that touches it),
// Gol_1_l2_provoda on each connector; Gol_1_l2_exit marks the exit button.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"

PROVODA_KOMPANONY(Gol_1_l2, Gol_1_l2)

class Gol_1_l2_exit : public hw::Script {};
