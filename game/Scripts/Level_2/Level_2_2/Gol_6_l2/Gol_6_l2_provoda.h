// The companions of wire puzzle 3's close-up, finding the puzzle on "Gol_6_l2_big(Clone)"
// (Provoda.h): Gol_6_l2_red_provod, _blue_provod, _green_provod on the wire pieces of
// their colour, Gol_6_l2_granica on the border (a wire touching it is a short circuit),
// Gol_6_l2_provoda on each connector.
#pragma once

#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_6_l2/Gol_6_l2_big.h"

PROVODA_KOMPANONY(Gol_6_l2, Gol_6_l2_big)
