/*
 * Registers this board's wire companions through the shared macro, plus the exit marker.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_4_l2/Gol_4_l2_provoda.h"

PROVODA_KOMPANONY_REG(Gol_4_l2)
HW_SCRIPT(Gol_4_l2_exit, )
