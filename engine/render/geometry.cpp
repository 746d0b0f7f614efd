/*
 * Cuts convex textured polygons with straight lines and repairs the seams between the resulting
 * pieces. All cutting goes through clip_by, which keeps the side where a signed distance is not
 * negative; intersect, subtract and split_grid chain such cuts, each working on what the last one
 * left. Cutting can leave a corner of one piece in the middle of a neighbour's edge, which
 * close_seams mends on the finished set.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

// Below this, a piece is a sliver left by rounding and is dropped.
constexpr float kMinArea = 1e-9f;

// Position and texture coordinates move by the same t, so a cut does not shift the texture.
ClipVertex lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
          a.v + (b.v - a.v) * t};
}

// Sutherland-Hodgman against one line, with the signed distance given by `side`.
template <class Side>
void clip_by(const ClipPolygon& in, Side side, ClipPolygon& out) {
  // Cleared before `in` is read, so the two must be different polygons.
  out.clear();
  const size_t n = in.size();
  if (n < 3) return;
  for (size_t i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    const float da = side(a);
    const float db = side(b);
    if (da >= 0.0f) out.push_back(a);
    if ((da >= 0.0f) != (db >= 0.0f)) {
      // The signs differ here, so the divisor is not 0. Distances 3 and -1 give t = 3 / 4, three
      // quarters of the way to b.
      const float t = da / (da - db);
      out.push_back(lerp(a, b, t));
    }
  }
  // The limit applies to twice the area, in either winding.
  if (out.size() < 3 || std::fabs(twice_area(out)) < kMinArea) out.clear();
}

}  // namespace

// Positive for counter-clockwise corners with y up.
float twice_area(const ClipPolygon& p) {
  float s = 0.0f;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const ClipVertex& a = p[i];
    const ClipVertex& b = p[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

// The distance is scaled by the length of a-b, which does no harm: clip_by uses only its sign and
// a ratio. If a equals b every distance is 0 and nothing is cut off.
void clip_half_plane(const ClipPolygon& in, Vec2 a, Vec2 b, bool keep_left, ClipPolygon& out) {
  const float ex = b.x - a.x;
  const float ey = b.y - a.y;
  const float sign = keep_left ? 1.0f : -1.0f;
  clip_by(
      in, [&](const ClipVertex& p) { return sign * (ex * (p.y - a.y) - ey * (p.x - a.x)); }, out);
}

void clip_x(const ClipPolygon& in, float c, bool keep_below, ClipPolygon& out) {
  if (keep_below)
    clip_by(
        in, [c](const ClipVertex& p) { return c - p.x; }, out);
  else
    clip_by(
        in, [c](const ClipVertex& p) { return p.x - c; }, out);
}

void clip_y(const ClipPolygon& in, float c, bool keep_below, ClipPolygon& out) {
  if (keep_below)
    clip_by(
        in, [c](const ClipVertex& p) { return c - p.y; }, out);
  else
    clip_by(
        in, [c](const ClipVertex& p) { return p.y - c; }, out);
}

// The area must wind counter-clockwise, since its inside is taken to be left of each edge. An area
// without points returns `in` unchanged.
ClipPolygon intersect(const ClipPolygon& in, const std::vector<Vec2>& convex) {
  ClipPolygon cur = in;
  ClipPolygon next;
  for (size_t i = 0, n = convex.size(); i < n && !cur.empty(); ++i) {
    clip_half_plane(cur, convex[i], convex[(i + 1) % n], true, next);
    cur.swap(next);
  }
  return cur;
}

// Each edge slices off what lies outside it, and the rest goes on to the next edge, so the slices
// do not overlap. A 4 x 4 square minus a centred 2 x 2 one gives four pieces. The area must be
// counter-clockwise without repeated points: a zero-length edge would put the whole rest into
// `out`. Pieces are appended; `out` is not cleared.
void subtract(const ClipPolygon& in, const std::vector<Vec2>& convex,
              std::vector<ClipPolygon>& out) {
  ClipPolygon rest = in;
  ClipPolygon outside;
  ClipPolygon inside;
  for (size_t i = 0, n = convex.size(); i < n && !rest.empty(); ++i) {
    clip_half_plane(rest, convex[i], convex[(i + 1) % n], false, outside);
    if (!outside.empty()) out.push_back(outside);
    clip_half_plane(rest, convex[i], convex[(i + 1) % n], true, inside);
    rest.swap(inside);
  }
  // What is left lies inside the area and goes.
}

// Both cut lists must ascend, because a piece is finished once it lies below a cut: with xs {2, 1}
// the part below 2 is never cut at 1. A square from 0 to 3 with xs {1, 2} and ys {1} gives 3
// columns of 2 rows, six pieces, appended to `out`.
void split_grid(const ClipPolygon& in, const std::vector<float>& xs, const std::vector<float>& ys,
                std::vector<ClipPolygon>& out) {
  ClipPolygon column_rest = in;
  ClipPolygon column;
  // Shared with split_rows, which overwrites it, so the outer loop fills it only after that call.
  ClipPolygon tmp;
  auto split_rows = [&](const ClipPolygon& col) {
    ClipPolygon row_rest = col;
    ClipPolygon row;
    for (float y : ys) {
      if (row_rest.empty()) return;
      clip_y(row_rest, y, true, row);
      if (!row.empty()) out.push_back(row);
      clip_y(row_rest, y, false, tmp);
      row_rest.swap(tmp);
    }
    if (!row_rest.empty()) out.push_back(row_rest);
  };
  for (float x : xs) {
    if (column_rest.empty()) return;
    clip_x(column_rest, x, true, column);
    if (!column.empty()) split_rows(column);
    clip_x(column_rest, x, false, tmp);
    column_rest.swap(tmp);
  }
  if (!column_rest.empty()) split_rows(column_rest);
}

void close_seams(std::vector<ClipPolygon>& pieces, float tolerance) {
  if (pieces.size() < 2) return;
  // Every corner, sorted by x, so that an edge looks only at the corners in its x range.
  struct Corner {
    // A copy; piece and index tell where to write a moved corner back.
    ClipVertex v;
    size_t piece;
    size_t index;
  };
  std::vector<Corner> corners;
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t k = 0; k < pieces[i].size(); ++k) corners.push_back({pieces[i][k], i, k});
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.v.x < b.v.x; });
  const float tol2 = tolerance * tolerance;
  // Corners that should coincide but were rounded apart become one: each takes the first
  // one (in x order) next to it.
  for (size_t c = 1; c < corners.size(); ++c) {
    for (size_t e = c; e-- > 0 && corners[c].v.x - corners[e].v.x <= tolerance;) {
      const float dx = corners[c].v.x - corners[e].v.x, dy = corners[c].v.y - corners[e].v.y;
      if (dx * dx + dy * dy > tol2) continue;
      // Copies u and v as well, so the pieces should share one texture mapping.
      corners[c].v = corners[e].v;
      pieces[corners[c].piece][corners[c].index] = corners[e].v;
    }
  }
  // Moving corners changed some x values, and the binary search below needs them in order.
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.v.x < b.v.x; });
  struct OnEdge {
    float t;
    ClipVertex v;
  };
  std::vector<OnEdge> found;
  ClipPolygon rebuilt;
  for (size_t i = 0; i < pieces.size(); ++i) {
    ClipPolygon& p = pieces[i];
    const size_t n = p.size();
    rebuilt.clear();
    bool changed = false;
    for (size_t k = 0; k < n; ++k) {
      const ClipVertex a = p[k];
      const ClipVertex b = p[(k + 1) % n];
      rebuilt.push_back(a);
      const float ex = b.x - a.x, ey = b.y - a.y;
      const float len2 = ex * ex + ey * ey;
      if (len2 <= tol2) continue;
      const float x0 = std::min(a.x, b.x) - tolerance, x1 = std::max(a.x, b.x) + tolerance;
      auto it = std::lower_bound(corners.begin(), corners.end(), x0,
                                 [](const Corner& c, float x) { return c.v.x < x; });
      found.clear();
      for (; it != corners.end() && it->v.x <= x1; ++it) {
        if (it->piece == i) continue;
        const ClipVertex& c = it->v;
        // Where the corner projects onto the edge, 0 at a and 1 at b: on an edge from (0, 0) to
        // (4, 0), corner (1, 0) gives 4 / 16 = 0.25.
        const float t = ((c.x - a.x) * ex + (c.y - a.y) * ey) / len2;
        if (t <= 0.0f || t >= 1.0f) continue;
        const float dx = a.x + ex * t - c.x, dy = a.y + ey * t - c.y;
        if (dx * dx + dy * dy > tol2) continue;
        // A corner at (or next to) an end of the edge is no T-junction.
        const float ax = c.x - a.x, ay = c.y - a.y, bx = c.x - b.x, by = c.y - b.y;
        if (ax * ax + ay * ay <= tol2 || bx * bx + by * by <= tol2) continue;
        found.push_back({t, c});
      }
      if (found.empty()) continue;
      std::sort(found.begin(), found.end(),
                [](const OnEdge& l, const OnEdge& r) { return l.t < r.t; });
      for (size_t f = 0; f < found.size(); ++f) {
        const ClipVertex& v = found[f].v;
        const ClipVertex& last = rebuilt.back();
        // Exact comparison works because nearby corners were given identical coordinates above.
        if (f > 0 && v.x == last.x && v.y == last.y) continue;  // shared by several pieces
        rebuilt.push_back(v);
      }
      changed = true;
    }
    // The corner list stays valid without an update: inserted points are copies of corners already
    // in it.
    if (changed) p.swap(rebuilt);
  }
}

// Counter-clockwise for positive radii, without repeating the first point at the end.
std::vector<Vec2> ellipse_outline(Vec2 centre, Vec2 radii, int segments) {
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const double a = 2.0 * 3.14159265358979323846 * i / segments;
    out.push_back({centre.x + radii.x * static_cast<float>(std::cos(a)),
                   centre.y + radii.y * static_cast<float>(std::sin(a))});
  }
  return out;
}

std::vector<std::vector<Vec2>> place_pieces(const std::vector<std::vector<Vec2>>& local,
                                            const Affine2& m) {
  std::vector<std::vector<Vec2>> out;
  out.reserve(local.size());
  // A mirroring map, such as scale (-1, 1) with determinant -1, flips the winding; reversing the
  // points restores it for the functions that need counter-clockwise areas.
  const bool mirrored = m.determinant() < 0.0f;
  for (const auto& piece : local) {
    std::vector<Vec2> w;
    w.reserve(piece.size());
    for (const Vec2& p : piece) w.push_back(m.apply(p));
    if (mirrored) std::reverse(w.begin(), w.end());
    out.push_back(std::move(w));
  }
  return out;
}

}  // namespace hw
