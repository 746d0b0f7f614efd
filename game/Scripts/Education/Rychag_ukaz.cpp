/*
 * Registers a script type with no fields, methods or handlers of its own.
 */
#include "game/Scripts/Education/Rychag_ukaz.h"

HW_SCRIPT(Rychag_ukaz, )
