/*
 * Looks up the player and the agent script at start and hands each tap to the shared
 * info_plate::otkryt with this plate's own parts.
 */
#include "game/Scripts/Level_1/Lift/Info_1.h"

#include "engine/core/engine.h"
#include "game/Scripts/Info_plate.h"

void Info_1::on_start() {
  // Only an empty reference is looked up; one already set is kept.
  if (!player) player = engine().find_with_tag("Player");
  if (!AgScr) AgScr = find_AgentScript(engine());
}

void Info_1::on_press() {
  info_plate::otkryt(*this, AgScr.get(),
                     {.big = info_1_big,
                      .tochka = tochka.get(),
                      .myFx = myFx.get(),
                      .Zvuk = Zvuk,
                      .player = player.get(),
                      .zamorozit = false});
}

// clang-format off
HW_SCRIPT(Info_1,
    HW_FIELD(info_1_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(player)
    HW_FIELD(AgScr))
// clang-format on
