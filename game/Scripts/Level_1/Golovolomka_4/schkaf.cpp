/*
 * Switches the masks on when the player enters the trigger area and off when he leaves, ignoring
 * other objects.
 */
#include "game/Scripts/Level_1/Golovolomka_4/schkaf.h"

void schkaf::maski(bool on) {
  if (Mask_) Mask_->set_active(on);
  // The door masks change only as a pair: if one is unset, the other is left alone.
  if (Dveri_0_mask && Dveri_1_mask) {
    Dveri_0_mask->set_active(on);
    Dveri_1_mask->set_active(on);
  }
}

void schkaf::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) maski(true);
}

void schkaf::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player")) maski(false);
}

HW_SCRIPT(schkaf, HW_FIELD(Mask_) HW_FIELD(Dveri_0_mask) HW_FIELD(Dveri_1_mask))
