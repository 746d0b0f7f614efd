/*
 * Starts the angel's clip once, when the script starts; without an animator it logs the object's
 * name and plays nothing.
 */
#include "game/Scripts/Level_1/Angel_Level_1.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"

void Angel_Level_1::on_start() {
  hw::Animator* animator = game_object().get_component<hw::Animator>();
  if (!animator) {
    engine().log().error(game_object().name() + ": Angel_Level_1 has no animator");
    return;
  }
  animator->play("Load_anim");
}

HW_SCRIPT(Angel_Level_1)
