// The companions of wire puzzle 2's close-up, finding the puzzle on "Gol_4_l2_big(Clone)"
// (Provoda.h): Gol_4_l2_red_provod, _blue_provod, _green_provod on the wire pieces of
// their colour, Gol_4_l2_granica on the border (it tears the wire that touches it),
// Gol_4_l2_provoda on each connector; Gol_4_l2_exit marks the exit button.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/Level_2/Gol_1_l2/Provoda.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_4_l2/Gol_4_l2_big.h"

PROVODA_KOMPANONY(Gol_4_l2, Gol_4_l2_big)

class Gol_4_l2_exit : public hw::Script {};
