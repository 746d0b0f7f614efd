/*
 * Swaps the button's pictures and plays its click on press, then starts a new game on release,
 * once the released picture is back.
 */
#include "game/Scripts/Start/Knopka_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Load_autosave.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Menu_controls.h"

void Knopka_2::on_press() {
  knopka_look(Knopka_on, Knopka_off, true);
  if (myFx) myFx->play_one_shot(Zvuk);
}

void Knopka_2::on_release() {
  knopka_look(Knopka_on, Knopka_off, false);
  start_new_game(engine());
}

HW_SCRIPT(Knopka_2, HW_FIELD(Knopka_on) HW_FIELD(Knopka_off) HW_FIELD(myFx) HW_FIELD(Zvuk))
