/*
 * Switches one animator between two clips on contact with the player; objects with other tags
 * change nothing.
 */
#include "game/Scripts/Luk_triger.h"

void Luk_triger::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) anim->play("Luk_kran");
}

void Luk_triger::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player")) anim->play("Luk_kran_minus");
}

HW_SCRIPT(Luk_triger, HW_FIELD(anim))
