/*
 * Tracks whether the player is in the lift cabin and switches the covering masks to match. The
 * contact handlers go through maski, which changes the masks and Player_v_cabine together; the
 * lift buttons read that flag to decide whether a press starts a ride.
 */
#include "game/Scripts/Level_1/Lift/kab_lifta.h"

#include "game/Scripts/Menu/Game_data.h"

namespace {

// The devil is not on his way: not yet called (0) or already in the shower (5).
bool chert_ne_v_puti() {
  return Game_data::L1_Gol_4_Chert_1_etap == 0 || Game_data::L1_Gol_4_Chert_1_etap == 5;
}

}  // namespace

void kab_lifta::maski(bool on) {
  hw::set_active(Mask.get(), on);
  hw::set_active(Mask_lev_dver.get(), on);
  hw::set_active(Mask_prav_dver.get(), on);
  hw::set_active(Mask_lev_dver_1.get(), on);
  hw::set_active(Mask_prav_dver_1.get(), on);
  // Keep this in step with the masks: Knopka_lifta::on_press starts a ride on this flag alone once
  // the doors' own checks have passed.
  Player_v_cabine = on;
}

void kab_lifta::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) maski(true);
}

void kab_lifta::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player")) maski(false);
}

void kab_lifta_3etahz::maski(bool on) {
  hw::set_active(Mask.get(), on);
  hw::set_active(Mask_lev_dver.get(), on);
  hw::set_active(Mask_prav_dver.get(), on);
  Player_v_cabine = on;
}

void kab_lifta_3etahz::on_contact_enter(hw::GameObject& other) {
  // At stage 3, for example, the entry is ignored as a whole: Player_v_cabine is not set either,
  // so this entry does not make the floor 3 button start a ride.
  if (other.compare_tag("Player") && chert_ne_v_puti()) maski(true);
}

void kab_lifta_3etahz::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player") && chert_ne_v_puti()) maski(false);
}

// clang-format off
HW_SCRIPT(kab_lifta,
    HW_FIELD(Mask) HW_FIELD(Mask_lev_dver) HW_FIELD(Mask_prav_dver) HW_FIELD(Mask_lev_dver_1)
    HW_FIELD(Mask_prav_dver_1) HW_FIELD(Player_v_cabine))
HW_SCRIPT(kab_lifta_3etahz,
    HW_FIELD(Mask) HW_FIELD(Mask_lev_dver) HW_FIELD(Mask_prav_dver) HW_FIELD(Player_v_cabine))
// clang-format on
