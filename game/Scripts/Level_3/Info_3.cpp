/*
 * Opens level 3's big information plates when a small one is pressed. Both scripts fetch the
 * player's script at start and pass their own template, point and sound through one local helper
 * to the shared plate code.
 */
#include "game/Scripts/Level_3/Info_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Info_plate.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

// Level 3's plates measure the reach to the controller's own object and lock both.
void otkryt(hw::Script& plate, AgentScript* AgScr, const hw::TemplateRef& big,
            hw::GameObject* tochka, hw::AudioSource* myFx, const hw::SoundRef& Zvuk) {
  // The player object is taken from AgScr only when there is one; otherwise a null player is
  // handed on.
  info_plate::otkryt(plate, AgScr,
                     {.big = big,
                      .tochka = tochka,
                      .myFx = myFx,
                      .Zvuk = Zvuk,
                      .player = AgScr ? &AgScr->game_object() : nullptr});
}

}  // namespace

void Info_3::on_start() { AgScr = find_AgentScript(engine()); }

void Info_3::on_press() { otkryt(*this, AgScr.get(), info_2_big, tochka.get(), myFx.get(), Zvuk); }

void Help_gol_L3::on_start() { AgScr = find_AgentScript(engine()); }

void Help_gol_L3::on_press() {
  // Tested before the helper is called, so a press after the solve has no effect at all.
  if (Game_data::L3_Gol_4_OK) return;
  otkryt(*this, AgScr.get(), info_big, tochka.get(), myFx.get(), Zvuk);
}

// clang-format off
HW_SCRIPT(Info_3,
    HW_FIELD(info_2_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr))
HW_SCRIPT(Help_gol_L3,
    HW_FIELD(info_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr))
// clang-format on
