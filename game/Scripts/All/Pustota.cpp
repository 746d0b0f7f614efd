/*
 * A press that passes the reach test while `blok` is clear starts two separate timers: taps return
 * after 0.2 s, while `blok` turns further presses away for a full second.
 */
#include "game/Scripts/All/Pustota.h"

namespace {
constexpr float kTapLock = 0.2f;
}  // namespace

void Pustota::on_start() {
  AgScr = find_AgentScript(engine());
  player = engine().find_with_tag("Player");
  // Assigned at the start, so a value the field held before is overwritten.
  Zaderzhka_blokirovki = 1.0f;
}

void Pustota::on_press() {
  if (!player_within(game_object(), *player) || blok) return;
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  invoke(&Pustota::AgScr_Otkluchit_lev_kn_false, kTapLock);
  myFx->play_one_shot(Zvuk);
  blok = true;
  invoke(&Pustota::Blokirovka, Zaderzhka_blokirovki);
}

void Pustota::Blokirovka() { blok = false; }

void Pustota::AgScr_Otkluchit_lev_kn_false() { unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn); }

// clang-format off
HW_SCRIPT(Pustota,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(blok) HW_FIELD(AgScr) HW_FIELD(player)
    HW_FIELD(Zaderzhka_blokirovki) HW_FIELD(AgScr_Otkluchit_lev_kn) HW_METHOD(Blokirovka)
    HW_METHOD(AgScr_Otkluchit_lev_kn_false))
// clang-format on
