/*
 * Answers a press on a piece of scenery with a sound, using one template for both kinds, which
 * differ only in reach. An accepted press takes the tap lock and the object's own `blok`, and a
 * timer releases each.
 */
#include "game/Scripts/Level_1/Golovolomka_4/Zvuk_bumaga.h"

#include "engine/core/engine.h"

template <ZvukKind Kind>
void Zvuk_santehniki<Kind>::on_start() {
  AgScr = find_AgentScript(engine());
  player = engine().find_with_tag("Player");
}

template <ZvukKind Kind>
void Zvuk_santehniki<Kind>::on_press() {
  // All conditions are tested before any lock is taken, so a refused press changes nothing.
  if (blok || !player || !AgScr || !player_reaches(*AgScr, game_object(), kOwnReach)) return;
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  invoke(&Zvuk_santehniki::AgScr_Otkluchit_lev_kn_false, kTapLock);
  if (myFx) myFx->play_one_shot(Zvuk);
  blok = true;
  invoke(&Zvuk_santehniki::Blokirovka, kBlokirovka);
}

template <ZvukKind Kind>
void Zvuk_santehniki<Kind>::Blokirovka() {
  blok = false;
}

template <ZvukKind Kind>
void Zvuk_santehniki<Kind>::AgScr_Otkluchit_lev_kn_false() {
  if (AgScr) unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
}

// The method bodies are in this source file, so each kind must be instantiated here for other
// sources to link; a new ZvukKind needs its own line.
template class Zvuk_santehniki<ZvukKind::Bumaga>;
template class Zvuk_santehniki<ZvukKind::Unitaz>;

// Shared so that both registrations list the same fields and timer methods.
#define HW_ZVUK_FIELDS                                                                            \
  HW_FIELD(myFx)                                                                                  \
  HW_FIELD(Zvuk) HW_FIELD(blok) HW_FIELD(AgScr) HW_FIELD(player) HW_FIELD(AgScr_Otkluchit_lev_kn) \
      HW_METHOD(Blokirovka) HW_METHOD(AgScr_Otkluchit_lev_kn_false)
HW_SCRIPT(Zvuk_bumaga, HW_ZVUK_FIELDS)
HW_SCRIPT(Zvuk_unitaz, HW_ZVUK_FIELDS)
