/*
 * Registers the casing script and its flag; it has no handlers.
 */
#include "game/Scripts/Level_3/Krovat/Korpus_animacia_on.h"

HW_SCRIPT(Korpus_animacia_on, HW_FIELD(animacia_on))
