/*
 * Registers the script type with an empty member list.
 */
#include "game/Scripts/Menu/Nasrojka.h"

HW_SCRIPT(Nasrojka, )
