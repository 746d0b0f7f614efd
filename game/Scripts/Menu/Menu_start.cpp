#include "game/Scripts/Menu/Menu_start.h"

HW_SCRIPT(Menu_start, HW_FIELD(GameIsPaused))
