/*
 * Toggles the cabinet's shared open flag on a press and sets the door and plug objects from the
 * new value. Two timers started by the same press undo two separate locks: `blok` on this object
 * and the tap lock held through AgentScript.
 */
#include "game/Scripts/Level_1/Golovolomka_4/Dver_schkaf.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {}  // namespace

void Dver_schkaf::on_start() {
  AgScr = find_AgentScript(engine());
  player = engine().find_with_tag("Player");
}

void Dver_schkaf::on_press() {
  // A refused press returns before either lock is taken, so nothing has to be undone.
  if (blok || !player || !AgScr || !player_reaches(*AgScr, game_object(), kOwnReach)) return;
  blok = true;
  invoke(&Dver_schkaf::Blokirovka, kBlokirovka);
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  // Taps are freed after 0.2 s but the doors only after 0.5 s: a press at 0.3 s is ignored here.
  invoke(&Dver_schkaf::AgScr_Otkluchit_lev_kn_false, kTapLock);

  const bool otkryt = !Game_data::L1_Gol_4_schkaf_open;
  Game_data::L1_Gol_4_schkaf_open = otkryt;
  hw::set_active(Dveri_otkr_0.get(), otkryt);
  hw::set_active(Dveri_otkr_1.get(), otkryt);
  hw::set_active(Dveri_0.get(), !otkryt);
  hw::set_active(Dveri_1.get(), !otkryt);
  // Once the plug is taken this is skipped, so opening the doors cannot bring it back.
  if (!Game_data::L1_Gol_4_probka_vykl) hw::set_active(Probka_.get(), otkryt);
  if (myFx) myFx->play_one_shot(Zvuk);
}

void Dver_schkaf::Blokirovka() { blok = false; }

void Dver_schkaf::AgScr_Otkluchit_lev_kn_false() {
  if (AgScr) unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
}

// clang-format off
HW_SCRIPT(Dver_schkaf,
    HW_FIELD(Dveri_0) HW_FIELD(Dveri_1) HW_FIELD(Dveri_otkr_0) HW_FIELD(Dveri_otkr_1)
    HW_FIELD(Probka_) HW_FIELD(AgScr) HW_FIELD(player) HW_FIELD(blok) HW_FIELD(myFx)
    HW_FIELD(Zvuk) HW_FIELD(AgScr_Otkluchit_lev_kn) HW_METHOD(Blokirovka)
    HW_METHOD(AgScr_Otkluchit_lev_kn_false))
// clang-format on
