/*
 * Turns a body contact into a hit, using the glove's own rotation to tell a swing from rest.
 */
#include "game/Scripts/Level_3/Pers_3/Perchatka.h"

#include "engine/core/engine.h"

void Perchatka::on_start() {
  if (!anim) anim = game_object().get_component<hw::Animator>();
}

void Perchatka::on_contact_enter(hw::GameObject& other) {
  // At exactly zero rotation the body may touch the glove without effect.
  if (transform().rotation() == 0.0f || other.tag() != "Pers_0") return;
  if (anim) anim->play("Perchatka");
  if (anim_pers_3) anim_pers_3->play("Pers_3_udar");
  if (myFx) myFx->play_one_shot(Zvuk);
}

HW_SCRIPT(Perchatka, HW_FIELD(anim) HW_FIELD(anim_pers_3) HW_FIELD(myFx) HW_FIELD(Zvuk))
