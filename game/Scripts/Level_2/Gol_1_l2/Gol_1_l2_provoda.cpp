/*
 * Registers the puzzle's companion scripts and the exit button's empty marker class.
 */
#include "game/Scripts/Level_2/Gol_1_l2/Gol_1_l2_provoda.h"

PROVODA_KOMPANONY_REG(Gol_1_l2)
HW_SCRIPT(Gol_1_l2_exit, )
