/*
 * Resets this script's own pause flag whenever the script starts.
 */
#include "game/Scripts/Start/Knopka_1.h"

void Knopka_1::on_start() { GameIsPaused = false; }

HW_SCRIPT(Knopka_1, HW_FIELD(GameIsPaused))
