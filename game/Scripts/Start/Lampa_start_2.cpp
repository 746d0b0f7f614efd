/*
 * Registers a script that adds no fields or handlers.
 */
#include "game/Scripts/Start/Lampa_start_2.h"

HW_SCRIPT(Lampa_start_2, )
