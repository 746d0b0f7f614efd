/*
 * Registers a script type that has no fields or methods.
 */
#include "game/Scripts/Level_3/Prepytstvie.h"

HW_SCRIPT(Prepytstvie, )
