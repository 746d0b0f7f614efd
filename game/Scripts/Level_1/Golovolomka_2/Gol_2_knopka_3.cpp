/*
 * Handles a press in one of two ways, depending on L1_Gol_2_rychag. Nonzero means the machine is
 * stopped, and the press toggles L1_knopka_3_vkl and moves the bar. Zero means it runs, and the
 * press only raises a timed warning that Osotrozhno_off takes down again.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_knopka_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kOstorozhno = 4.0f;
}  // namespace

void Gol_2_knopka_3::on_start() {
  najti_pult();
  gol_2_big_ = engine().find_component<Gol_2_big>("Korpus");
  // The bar goes up whenever the machine is started, wherever that happened.
  if (Game_data::L1_Gol_2_rychag == 0) {
    Game_data::L1_knopka_3_vkl = false;
  } else if (Game_data::L1_knopka_3_vkl) {
    animator->play("Knopka_3_speed");
    animator->play("Schtanga_vniz_speed");
    // Set by hand because this path plays the "_speed" clip, not "Schtanga_vniz", whose end
    // normally sets it.
    pult_vnizu = true;
  }
}

void Gol_2_knopka_3::on_press() {
  if (blok_knopki || blok_knopki_ostorozhno || gol_2_big_->Golovolomka_big ||
      !gol_2_sensor_->player_vblizi)
    return;
  // Locked before the branch, so a press that only warns swallows the tap too; vkl_player unlocks
  // after kTapLock.
  lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
  invoke(&Gol_2_knopka_3::vkl_player, gol_2::kTapLock);
  if (Game_data::L1_Gol_2_rychag != 0) {
    if (Game_data::L1_knopka_3_vkl) {
      animator->play("Schtanga_vverh");
      animator->play("Knopka_3_off");
    } else {
      animator->play("Schtanga_vniz");
      animator->play("Knopka_3");
    }
    Game_data::L1_knopka_3_vkl = !Game_data::L1_knopka_3_vkl;
    myFx->play_one_shot(Zvuk);
    myFx->play_one_shot(Zvuk_3);
    return;
  }
  myFx->play_one_shot(Zvuk_2);
  osotrozhno_->set_active(true);
  // The button goes down only for show: L1_knopka_3_vkl stays untouched, and Osotrozhno_off plays
  // the release clip 4 s later.
  animator->play("Knopka_3");
  blok_knopki_ostorozhno = true;
  invoke(&Gol_2_knopka_3::Osotrozhno_off, kOstorozhno);
}

void Gol_2_knopka_3::Osotrozhno_off() {
  animator->play("Knopka_3_off");
  osotrozhno_->set_active(false);
  blok_knopki_ostorozhno = false;
}

void Gol_2_knopka_3::vkl_player() { unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn); }

// clang-format off
HW_SCRIPT(Gol_2_knopka_3,
    KNOPKA_PULTA_POLYA HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3) HW_FIELD(osotrozhno_)
    HW_FIELD(blok_knopki_ostorozhno) HW_FIELD(pult_vnizu) HW_FIELD(gol_2_big_)
    HW_FIELD(Gol_2_rychag) HW_METHOD(Osotrozhno_off) HW_METHOD(vkl_player))
// clang-format on
