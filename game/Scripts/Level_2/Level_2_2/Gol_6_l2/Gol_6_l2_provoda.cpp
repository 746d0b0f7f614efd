/*
 * Registers this board's wire companions through the shared macro.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_6_l2/Gol_6_l2_provoda.h"

PROVODA_KOMPANONY_REG(Gol_6_l2)
