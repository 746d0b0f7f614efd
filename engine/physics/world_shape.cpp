/*
 * Turns a collider's shape into Box2D shapes in world coordinates and answers overlap and point
 * queries on them. place_shape resets the output, then fills either the disc or, through
 * add_piece, the convex pieces with a box for each, and last the total bounds. shapes_overlap and
 * shape_contains read that result under an identity transform, since its points are already
 * placed. They do not recheck it, so a shape that place_shape returned false for must not reach
 * them.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace hw {

namespace {

// Axes folded closer than this sine of their angle count as one line.
constexpr float kMinAxisSine = 1e-6f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
float length(float x, float y) { return std::sqrt(x * x + y * y); }

b2Transform identity() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

// Appends one convex piece given in the object's frame (offset added here). The map may
// mirror, which turns the winding round; Box2D wants it counter-clockwise. The skin
// radius is zero so that shapes overlap exactly where they are drawn.
bool add_piece(const Affine2& m, const Vec2* local, size_t n, Vec2 offset, WorldShape& out) {
  b2Vec2 v[b2_maxPolygonVertices];
  int32 k = 0;
  for (size_t i = 0; i < n && k < b2_maxPolygonVertices; ++i) {
    const Vec2 w = m.apply({local[i].x + offset.x, local[i].y + offset.y});
    if (!finite(w)) return false;
    // A corner landing exactly on the one before it is skipped, because an edge without length has
    // no normal.
    if (k > 0 && v[k - 1].x == w.x && v[k - 1].y == w.y) continue;
    v[k++].Set(w.x, w.y);
  }
  while (k > 1 && v[k - 1].x == v[0].x && v[k - 1].y == v[0].y) --k;
  if (k < 3) return false;
  if (m.determinant() < 0.0f) std::reverse(v, v + k);

  b2PolygonShape s;
  s.m_radius = 0.0f;
  s.m_count = k;
  b2Vec2 sum(0.0f, 0.0f);
  b2AABB box{v[0], v[0]};
  for (int32 i = 0; i < k; ++i) {
    const b2Vec2 e = v[(i + 1) % k] - v[i];
    const float len = length(e.x, e.y);
    // Distinct corners can still be so close that the squared length underflows to zero; the
    // negated test also catches NaN.
    if (!(len > 0.0f) || !std::isfinite(len)) return false;
    s.m_vertices[i] = v[i];
    // Turning a counter-clockwise edge to the right gives its outward normal: the bottom edge (2,
    // 0) gives (0, -1).
    s.m_normals[i].Set(e.y / len, -e.x / len);
    sum += v[i];
    box.lowerBound = b2Min(box.lowerBound, v[i]);
    box.upperBound = b2Max(box.upperBound, v[i]);
  }
  // Only the overlap and point tests read the shape; the mean of the corners serves as
  // its centre without dividing by a possibly tiny area.
  s.m_centroid = (1.0f / static_cast<float>(k)) * sum;
  out.pieces.push_back(s);
  out.piece_bounds.push_back(box);
  return true;
}

}  // namespace

bool map_keeps_area(const Affine2& m) {
  const float ax = length(m.a, m.b);
  const float ay = length(m.c, m.d);
  const float det = m.determinant();
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(det)) return false;
  if (!std::isfinite(m.tx) || !std::isfinite(m.ty)) return false;
  // The determinant is the axis lengths times the sine of their angle, so the limit scales with
  // the map: axes of 0.001 at right angles give 1e-6 against a limit of 1e-12.
  return ax > 0.0f && ay > 0.0f && std::fabs(det) > kMinAxisSine * ax * ay;
}

float world_radius(float radius, const Affine2& m) {
  return std::fabs(radius) * std::max(length(m.a, m.b), length(m.c, m.d));
}

// Absolute sizes keep the winding for negative input: size (2, -4) at offset (1, 0) starts at (0,
// -2) and ends at (0, 2).
void box_corners(Vec2 size, Vec2 offset, Vec2 out[4]) {
  const float hx = std::fabs(size.x) * 0.5f;
  const float hy = std::fabs(size.y) * 0.5f;
  out[0] = {offset.x - hx, offset.y - hy};
  out[1] = {offset.x + hx, offset.y - hy};
  out[2] = {offset.x + hx, offset.y + hy};
  out[3] = {offset.x - hx, offset.y + hy};
}

bool place_shape(const Collider& c, WorldShape& out) {
  const Affine2& m = c.game_object().transform().world_matrix();
  out.circle = false;
  out.pieces.clear();
  out.piece_bounds.clear();
  switch (c.shape) {
    case ShapeKind::Circle: {
      // Circles skip map_keeps_area, so a scale of (2, 0) still turns radius 1 into a circle of
      // radius 2.
      const float r = world_radius(c.radius, m);
      const Vec2 centre = m.apply(c.offset);
      if (!(r > 0.0f) || !std::isfinite(r) || !finite(centre)) return false;
      out.circle = true;
      out.disc.m_radius = r;
      out.disc.m_p.Set(centre.x, centre.y);
      out.bounds.lowerBound.Set(centre.x - r, centre.y - r);
      out.bounds.upperBound.Set(centre.x + r, centre.y + r);
      return true;
    }
    case ShapeKind::Box: {
      if (!map_keeps_area(m) || !(std::fabs(c.size.x) > 0.0f) || !(std::fabs(c.size.y) > 0.0f))
        return false;
      Vec2 corners[4];
      box_corners(c.size, c.offset, corners);
      // The corners already include the offset, so a zero one is passed here; polygon pieces get
      // theirs inside add_piece.
      add_piece(m, corners, 4, {}, out);
      break;
    }
    case ShapeKind::Polygon: {
      if (!map_keeps_area(m)) return false;
      for (const std::vector<Vec2>& piece : c.convex_pieces())
        add_piece(m, piece.data(), piece.size(), c.offset, out);
      break;
    }
  }
  // Refused pieces were simply not appended, so a polygon counts as placed while at least one
  // remains.
  if (out.pieces.empty()) return false;
  out.bounds = out.piece_bounds[0];
  for (const b2AABB& b : out.piece_bounds) out.bounds.Combine(b);
  return true;
}

bool shapes_overlap(const WorldShape& a, const WorldShape& b) {
  if (!b2TestOverlap(a.bounds, b.bounds)) return false;
  if (a.circle && b.circle) {
    const b2Vec2 d = a.disc.m_p - b.disc.m_p;
    const float r = a.disc.m_radius + b.disc.m_radius;
    // Comparing squares avoids a root: radii 1 and 2 with centres 3 apart give 9 <= 9, a touch.
    return b2Dot(d, d) <= r * r;
  }
  const b2Transform xf = identity();
  // A circle takes part as a single piece whose box is the total bounds, so one loop serves mixed
  // pairs.
  const size_t na = a.circle ? 1 : a.pieces.size();
  const size_t nb = b.circle ? 1 : b.pieces.size();
  for (size_t i = 0; i < na; ++i) {
    const b2AABB& ba = a.circle ? a.bounds : a.piece_bounds[i];
    if (!b2TestOverlap(ba, b.bounds)) continue;
    const b2Shape* sa = a.circle ? static_cast<const b2Shape*>(&a.disc) : &a.pieces[i];
    for (size_t j = 0; j < nb; ++j) {
      if (!b2TestOverlap(ba, b.circle ? b.bounds : b.piece_bounds[j])) continue;
      const b2Shape* sb = b.circle ? static_cast<const b2Shape*>(&b.disc) : &b.pieces[j];
      if (b2TestOverlap(sa, 0, sb, 0, xf, xf)) return true;
    }
  }
  return false;
}

bool shape_contains(const WorldShape& s, Vec2 p) {
  const b2Transform xf = identity();
  const b2Vec2 q(p.x, p.y);
  if (s.circle) return s.disc.TestPoint(xf, q);
  for (const b2PolygonShape& piece : s.pieces)
    if (piece.TestPoint(xf, q)) return true;
  return false;
}

}  // namespace hw
