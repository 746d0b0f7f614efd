/*
 * Turns a press on the shower tap into a water state and a set of timers. The press picks a branch
 * from the shared state and the plug in the drain, then changes the angle and state at once, while
 * the water objects follow later through the invoked methods. The flood branch also hands over to
 * Kran_magnit, which takes care of the leak and the devil.
 */
#include "game/Scripts/Level_1/Golovolomka_4/Golovolomka_4.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_4/Kran_magnit.h"
#include "game/Scripts/Menu/Game_data.h"

void Golovolomka_4::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Kran_magnit"))
    Kran_Magn_ = o->get_component<Kran_magnit>();
  player = engine().find_with_tag("Player");
  if (!AgScr || !Kran_Magn_ || !player || !voda_ || !voda_luzha_ || !probka_na_dush_ || !animator)
    engine().log().error(game_object().name() + ": the shower tap is missing a part");
}

void Golovolomka_4::on_press() {
  if (!player || !AgScr || !player_reaches(*AgScr, game_object(), kOwnReach)) return;
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  invoke(&Golovolomka_4::AgScr_Otkluchit_lev_kn_false, kTapLock);

  // Reads the plug object's own active flag; a missing plug counts as an open drain.
  const bool probka = probka_na_dush_ && probka_na_dush_->active_self();
  int32_t& voda_sost = Game_data::L1_Gol_4_kran_open;
  if (voda_sost == 0 && !probka) {
    transform().set_rotation(kUgolOtkryt);
    invoke(&Golovolomka_4::Voda, kVoda);
    // The state runs ahead of the visible water. A second press 0.3 s later already takes the
    // closing branch, and its Voda_vykl falls due 0.3 s after Voda, so the water ends up off.
    voda_sost = 1;
    if (myFx) myFx->play_one_shot(Zvuk);
  } else if (voda_sost == 1 && !probka) {
    transform().set_rotation(kUgolZakryt);
    invoke(&Golovolomka_4::Voda_vykl, kVoda);
    voda_sost = 0;
    if (myFx) myFx->play_one_shot(Zvuk);
  } else if (voda_sost == 0 && probka) {
    transform().set_rotation(kUgolOtkryt);
    invoke(&Golovolomka_4::Voda_2, kVoda);
    voda_sost = 3;
    if (myFx) myFx->play_one_shot(Zvuk);
    // Counted from the press, so the leak starts about 1.7 s after the water appears. State 3 is
    // not left by any branch here, so the flood cannot be turned off.
    invoke(&Golovolomka_4::Zaderzhka_voda_utek, kVodaUtek);
  } else if (voda_sost == 3 && probka) {
    if (myFx) myFx->play_one_shot(Zvuk_2);
    // The break is recorded at once; only the disappearance waits.
    Game_data::L1_Gol_4_kran_na_dush_slom = true;
    invoke(&Golovolomka_4::Zaderzhka_kran_sloman, kSlom);
  }
}

void Golovolomka_4::AgScr_Otkluchit_lev_kn_false() {
  if (AgScr) unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
}

// Falling water and puddle are switched together so that they cannot disagree.
void Golovolomka_4::voda(bool on) {
  if (voda_) voda_->set_active(on);
  if (voda_luzha_) voda_luzha_->set_active(on);
}

void Golovolomka_4::Voda() { voda(true); }

void Golovolomka_4::Voda_vykl() { voda(false); }

void Golovolomka_4::Voda_2() {
  voda(true);
  if (animator) animator->play("voda_2");
}

// Without Kran_magnit neither the leak nor the devil starts, though the water already runs.
void Golovolomka_4::Zaderzhka_voda_utek() {
  if (!Kran_Magn_) return;
  Kran_Magn_->Voda_utek();
  Kran_Magn_->Zapusk_cherta_1();
}

void Golovolomka_4::Zaderzhka_kran_sloman() { game_object().set_active(false); }

// clang-format off
HW_SCRIPT(Golovolomka_4,
    HW_FIELD(voda_) HW_FIELD(voda_luzha_) HW_FIELD(probka_na_dush_) HW_FIELD(AgScr)
    HW_FIELD(Kran_Magn_) HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(player) HW_FIELD(AgScr_Otkluchit_lev_kn) HW_METHOD(AgScr_Otkluchit_lev_kn_false)
    HW_METHOD(Voda) HW_METHOD(Voda_vykl) HW_METHOD(Voda_2) HW_METHOD(Zaderzhka_voda_utek)
    HW_METHOD(Zaderzhka_kran_sloman))
// clang-format on
