// A 2D collider: a box, circle or polygon in the object's own frame, placed in the world
// by the full transform of its object (rotation, scale and mirroring included; z is
// ignored). Triggers report contacts; any collider can receive pointer presses.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class PhysicsWorld;

enum class ShapeKind { Box, Circle, Polygon };

class Collider : public Component {
 public:
  static constexpr std::string_view kTypeName = "Collider";
  std::string_view type_name() const override { return kTypeName; }

  ShapeKind shape = ShapeKind::Box;
  Vec2 offset;               // centre of the shape in the object's frame
  Vec2 size{1.0f, 1.0f};     // box
  float radius = 0.5f;       // circle
  std::vector<Vec2> points;  // polygon, in the object's frame (offset added)
  bool trigger = true;

  // True when the world point lies inside the shape as placed now.
  bool contains(Vec2 world_point) const;
  // The centre of the shape in the world.
  Vec2 world_center() const;
  // The shape's outline in the world (a box or polygon's corners; a circle's as a polygon).
  std::vector<Vec2> world_outline() const;
  // The polygon's points split into convex pieces of at most 8 points, in the object's
  // frame before the offset is added. Kept until the points change.
  const std::vector<std::vector<Vec2>>& convex_pieces() const;

  // The collider's number in the physics world: given anew each time it joins, so events
  // are ordered by joining; 0 while it takes no part.
  uint64_t id() const { return id_; }

  ~Collider() override;
  void on_become_active() override;
  void on_become_inactive() override;

 private:
  friend class PhysicsWorld;
  uint64_t id_ = 0;
  PhysicsWorld* world_ = nullptr;  // the world it is registered with, if any
  mutable std::vector<Vec2> split_points_;
  mutable std::vector<std::vector<Vec2>> split_pieces_;
  mutable bool split_done_ = false;
};

}  // namespace hw
