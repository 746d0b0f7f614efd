/*
 * Drives the booth's light, devil and door from the player's entering and leaving the area. Both
 * handlers read L2_Gol_3_OK at the moment of contact, so the same exit either dims the booth or
 * shuts the door behind him.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Prozrach_budka.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Chert_2_all.h"
#include "game/Scripts/Menu/Game_data.h"

void Prozrach_budka::on_start() {
  chert_2_All = engine().find_component<Chert_2_all>("Chert_2_all");
  if (!Player) Player = engine().find("Player");
}

void Prozrach_budka::on_contact_enter(hw::GameObject& other) {
  if (other.tag() != "Player") return;
  player_vnutri_ = true;
  if (Game_data::L2_Gol_3_OK) return;
  if (chert_2_All) chert_2_All->Chert_2_avtomat();
  if (anim) anim->play("Gol_3_l2_budka");
}

void Prozrach_budka::on_contact_exit(hw::GameObject& other) {
  if (other.tag() != "Player") return;
  player_vnutri_ = false;
  if (!Game_data::L2_Gol_3_OK) {
    if (anim) anim->play("Gol_3_l2_budka_minus");
    invoke(&Prozrach_budka::Chert_off, kChert_off);
    return;
  }
  // Only an exit to the right counts: with the booth at x 5, leaving at 5.4 closes the door and
  // leaving at 4.6 does not.
  const float x = (Player ? Player.get() : &other)->transform().position().x;
  if (x > transform().position().x && dver_budka && !dver_budka->active_self()) {
    if (anim) anim->play("Gol_3_l2_dver_budka_minus");
    invoke(&Prozrach_budka::Zvuk_dver, kZvuk_dver);
    hw::set_active(stenka_dver.get(), true);
  }
}

void Prozrach_budka::Chert_off() {
  // Coming back in does not cancel the delayed call, so it has to check here whether he is inside
  // again.
  if (player_vnutri_ || !chert_2_All) return;
  hw::set_active(chert_2_All->Chert_2.get(), false);
}

void Prozrach_budka::Zvuk_dver() {
  if (myFx) myFx->play_one_shot(Zvuk);
}

// clang-format off
HW_SCRIPT(Prozrach_budka,
    HW_FIELD(anim) HW_FIELD(chert_2_All) HW_FIELD(Player) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(dver_budka) HW_FIELD(stenka_dver)
    HW_METHOD(Chert_off) HW_METHOD(Zvuk_dver) HW_FINDS("Chert_2_all"))
// clang-format on
