/*
 * Both plate scripts look up the player and his AgentScript at the start and, on a tap, pass their
 * fields to info_plate::otkryt. Help_vesy compares heights before that; Info_2 adds no check of
 * its own.
 */
#include "game/Scripts/Level_2/Info_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Info_plate.h"

namespace {

// Fills only the references that are still empty, so values set by the scene are kept.
template <class Plate>
void najti(Plate& p) {
  if (!p.player) p.player = p.engine().find_with_tag("Player");
  if (!p.AgScr) p.AgScr = find_AgentScript(p.engine());
}

}  // namespace

void Info_2::on_start() { najti(*this); }

void Info_2::on_press() {
  info_plate::otkryt(*this, AgScr.get(),
                     {.big = info_2_big,
                      .tochka = tochka.get(),
                      .myFx = myFx.get(),
                      .Zvuk = Zvuk,
                      .player = player.get()});
}

void Help_vesy::on_start() { najti(*this); }

void Help_vesy::on_press() {
  // Equal heights are refused too: a plate at y 2.0 opens only for a player below 2.0.
  if (!player || transform().position().y <= player->transform().position().y) return;
  info_plate::otkryt(*this, AgScr.get(),
                     {.big = info,
                      .tochka = tochka.get(),
                      .myFx = myFx.get(),
                      .Zvuk = Zvuk,
                      .player = player.get()});
}

// clang-format off
HW_SCRIPT(Info_2,
    HW_FIELD(info_2_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(player)
    HW_FIELD(AgScr))
HW_SCRIPT(Help_vesy,
    HW_FIELD(info) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(player)
    HW_FIELD(AgScr))
// clang-format on
