/*
 * The first press sets `block` before the click and the picture swap, and nothing here clears it
 * again.
 */
#include "game/Scripts/Start/Lampa_start.h"

#include "game/Scripts/Menu/Menu_controls.h"

void Lampa_start::on_press() {
  if (block) return;
  block = true;
  if (myFx) myFx->play_one_shot(Zvuk);
  hw::set_active(lampa_off, true);
  hw::set_active(lampa_on, false);
}

HW_SCRIPT(Lampa_start,
          HW_FIELD(lampa_off) HW_FIELD(lampa_on) HW_FIELD(block) HW_FIELD(myFx) HW_FIELD(Zvuk))
