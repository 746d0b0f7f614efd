/*
 * Uses one timer to pass from hint to hint, showing the next before hiding its own object.
 */
#include "game/Scripts/Education/Inventar_ukaz.h"

void Inventar_ukaz::on_start() { invoke(&Inventar_ukaz::ukaz, 3.0f); }

void Inventar_ukaz::ukaz() {
  rychag_ukaz->set_active(true);
  game_object().set_active(false);
}

HW_SCRIPT(Inventar_ukaz, HW_FIELD(rychag_ukaz) HW_METHOD(ukaz))
