#include "game/Scripts/Level_3/Level_3_obshchee.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/render/sprite.h"

namespace level3 {

float shag_k(hw::GameObject& o, hw::Vec3 target, float max_step) {
  hw::Vec3 p = o.transform().position();
  const float d = hw::distance_xy(p, target);
  if (d <= max_step || d == 0.0f) {
    p.x = target.x;
    p.y = target.y;
  } else {
    p.x += (target.x - p.x) / d * max_step;
    p.y += (target.y - p.y) / d * max_step;
  }
  p.z = 0.0f;
  o.transform().set_position(p);
  return hw::distance_xy(p, target);
}

void order_vse(hw::GameObject& o, int32_t order) {
  for (hw::Sprite* s : o.get_components_in_children<hw::Sprite>()) s->order = order;
}

void pokazat(hw::GameObject* obj, const hw::Sprite* look) {
  if (!obj || !look) return;
  if (hw::Sprite* to = obj->get_component<hw::Sprite>()) to->take_look(*look);
}

const std::string& kartinka(const hw::GameObject* obj) {
  static const std::string kNet;
  const hw::Sprite* s = obj ? obj->get_component<hw::Sprite>() : nullptr;
  return s ? s->picture : kNet;
}

}  // namespace level3
