/*
 * Keeps an obstacle's outline in the object's local space and tells Navigation when it changes. It
 * is registered only between on_become_active and on_become_inactive; shapes set outside that time
 * are stored without notice.
 */
#include "engine/nav/nav_obstacle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/navigation.h"

namespace hw {

void NavObstacle::set_box(Vec2 size, Vec2 offset) {
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  shape_ = Shape::Box;
  // Counter-clockwise from the lower left: size (2, 1) without offset runs from (-1, -0.5) to (1,
  // 0.5).
  local_ = {{offset.x - hx, offset.y - hy},
            {offset.x + hx, offset.y - hy},
            {offset.x + hx, offset.y + hy},
            {offset.x - hx, offset.y + hy}};
  changed();
}

void NavObstacle::set_polygon(std::vector<Vec2> points, Vec2 offset) {
  for (Vec2& p : points) p = {p.x + offset.x, p.y + offset.y};
  shape_ = Shape::Polygon;
  local_ = std::move(points);
  changed();
}

std::vector<Vec2> NavObstacle::world_outline() const {
  // Computed on each call, so it follows the object's current transform.
  const Affine2& m = game_object().transform().world_matrix();
  std::vector<Vec2> out;
  out.reserve(local_.size());
  for (const Vec2& p : local_) out.push_back(m.apply(p));
  return out;
}

void NavObstacle::changed() {
  if (nav_) nav_->obstacle_changed();
}

NavObstacle::~NavObstacle() {
  if (nav_) nav_->remove_obstacle(*this);
}

void NavObstacle::on_become_active() {
  nav_ = &Navigation::of(engine());
  nav_->add_obstacle(*this);
}

void NavObstacle::on_become_inactive() {
  if (nav_) nav_->remove_obstacle(*this);
  nav_ = nullptr;
}

}  // namespace hw
