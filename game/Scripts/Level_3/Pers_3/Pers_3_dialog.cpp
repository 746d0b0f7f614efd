/*
 * Shows a timed bubble on contact, with one script limiting how often and the other ending the
 * bubble's life; as 1.5 s is shorter than 2.5 s, the old bubble's time is up before a new one can
 * come.
 */
#include "game/Scripts/Level_3/Pers_3/Pers_3_dialog.h"

#include "engine/core/engine.h"

void Pers_3_dialog::on_contact_enter(hw::GameObject& other) {
  if (block || other.tag() != "Player") return;
  if (hw::GameObject* bubble = engine().instantiate(info_3, transform().position(), &game_object()))
    bubble->set_parent(nullptr, true);
  block = true;
  invoke(&Pers_3_dialog::Block_off, kBlock);
}

void Pers_3_dialog::Block_off() { block = false; }

void Pers_3_dialog1::on_start() { invoke(&Pers_3_dialog1::Destroy_game_obj, kZhizn); }

void Pers_3_dialog1::Destroy_game_obj() { engine().destroy(game_object()); }

HW_SCRIPT(Pers_3_dialog, HW_FIELD(info_3) HW_FIELD(block) HW_METHOD(Block_off))
HW_SCRIPT(Pers_3_dialog1, HW_METHOD(Destroy_game_obj))
