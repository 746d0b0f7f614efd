/*
 * Answers geometric questions about a collider in world space and ties its active state to
 * membership of the physics world. Shape fields are read at each call and mapped through the
 * object's world matrix, so edits and movement show at once. The split of a polygon into convex
 * pieces is the one cached result, checked against a copy of the points it came from.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon.h"
#include "engine/physics/world_shape.h"

namespace hw {

namespace {

// Points sit on the circle 360 / 32 = 11.25 degrees apart, so the outline's edges run slightly
// inside the true circle.
constexpr int kCircleOutlinePoints = 32;

// The offset is added before the matrix is applied, so it turns, scales and mirrors with the
// object.
std::vector<Vec2> placed_points(const std::vector<Vec2>& points, Vec2 offset, const Affine2& m) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(m.apply({p.x + offset.x, p.y + offset.y}));
  return out;
}

// Compares exactly, with no tolerance, so even a tiny edit counts as a change; lists of different
// lengths differ.
bool same_points(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

Collider::~Collider() {
  if (world_) world_->forget(*this);
}

void Collider::on_become_active() { physics(engine()).add(*this); }

void Collider::on_become_inactive() { physics(engine()).remove(*this); }

const std::vector<std::vector<Vec2>>& Collider::convex_pieces() const {
  // split_done_ covers the first call, when an empty points list would already match the empty
  // copy.
  if (!split_done_ || !same_points(split_points_, points)) {
    split_points_ = points;
    split_pieces_ = split_convex(points, b2_maxPolygonVertices);
    split_done_ = true;
  }
  return split_pieces_;
}

bool Collider::contains(Vec2 world_point) const {
  if (shape == ShapeKind::Polygon) {
    // The exact outline, not its pieces: a point on a seam between pieces is inside.
    const Affine2& m = game_object().transform().world_matrix();
    if (!map_keeps_area(m) || convex_pieces().empty()) return false;
    return point_in_polygon(placed_points(points, offset, m), world_point);
  }
  WorldShape s;
  return place_shape(*this, s) && shape_contains(s, world_point);
}

Vec2 Collider::world_center() const {
  const Affine2& m = game_object().transform().world_matrix();
  // Without points there are no bounds: minmax_element would return end iterators, which must not
  // be dereferenced. The placed offset stands in.
  if (shape != ShapeKind::Polygon || points.empty()) return m.apply(offset);
  // A polygon's centre is the middle of its world bounds.
  const std::vector<Vec2> w = placed_points(points, offset, m);
  const auto [lo_x, hi_x] =
      std::minmax_element(w.begin(), w.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  const auto [lo_y, hi_y] =
      std::minmax_element(w.begin(), w.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  // Corners (0, 0), (4, 0) and (0, 2) give (2, 1), which is not their average.
  return {(lo_x->x + hi_x->x) * 0.5f, (lo_y->y + hi_y->y) * 0.5f};
}

std::vector<Vec2> Collider::world_outline() const {
  const Affine2& m = game_object().transform().world_matrix();
  switch (shape) {
    case ShapeKind::Box: {
      Vec2 corners[4];
      box_corners(size, offset, corners);
      return placed_points({corners, corners + 4}, {}, m);
    }
    case ShapeKind::Circle: {
      const Vec2 c = m.apply(offset);
      // One radius serves every direction, so the outline stays round even where the matrix scales
      // x and y differently.
      const float r = world_radius(radius, m);
      std::vector<Vec2> out;
      out.reserve(kCircleOutlinePoints);
      for (int i = 0; i < kCircleOutlinePoints; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kCircleOutlinePoints;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
      }
      return out;
    }
    case ShapeKind::Polygon: return placed_points(points, offset, m);
  }
  return {};
}

}  // namespace hw
