/*
 * Stateless helpers that act on the object passed in and keep nothing between calls, so a caller
 * repeats shag_k each frame until the distance is small enough.
 */
#include "game/Scripts/Level_3/Level_3_obshchee.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/render/sprite.h"

namespace level3 {

float shag_k(hw::GameObject& o, hw::Vec3 target, float max_step) {
  const hw::Vec3 p = hw::move_towards(o.transform().position(), target, max_step);
  o.transform().set_position(p);
  return hw::distance_xy(p, target);
}

void pokazat(hw::GameObject* obj, const hw::Sprite* look) {
  if (!obj || !look) return;
  if (hw::Sprite* to = obj->get_component<hw::Sprite>()) to->take_look(*look);
}

const std::string& kartinka(const hw::GameObject* obj) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNet;
  const hw::Sprite* s = obj ? obj->get_component<hw::Sprite>() : nullptr;
  return s ? s->picture : kNet;
}

}  // namespace level3
