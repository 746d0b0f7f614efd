/*
 * Registers the marker script with the engine, exposing no fields.
 */
#include "game/Scripts/Global_Light_2D.h"

HW_SCRIPT(Global_Light_2D, )
