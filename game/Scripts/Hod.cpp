/*
 * Compares the object's position with the one stored a frame earlier and plays the clip only on
 * the first moving frame.
 */
#include "game/Scripts/Hod.h"

void Hod::on_start() {
  animator = game_object().get_component<hw::Animator>();
  const hw::Vec3 p = transform().position();
  transX = p.x;
  transZ = p.y;
}

void Hod::on_frame() {
  const hw::Vec3 p = transform().position();
  const bool moved = p.x != transX || p.y != transZ;
  if (moved && !Player_idet) {
    animator->play("Player");
    Player_idet = true;
  }
  // A single still frame is enough to let the clip start again.
  if (!moved) Player_idet = false;
  transX = p.x;
  transZ = p.y;
}

HW_SCRIPT(Hod, HW_FIELD(transX) HW_FIELD(transZ) HW_FIELD(Player_idet) HW_FIELD(animator))
