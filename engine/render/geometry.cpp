/*
 * Cuts convex polygons with straight lines, interpolating texture coordinates at each new corner.
 * The half-plane and axis clips differ only in the side function they hand to one shared routine;
 * intersect, subtract and split_grid apply those clips repeatedly, passing on what is left after
 * each cut. Outlines that serve as cutting areas must be counter-clockwise, because their inside
 * is taken to be on the left of each edge.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

// Below this, a piece is a sliver left by rounding and is dropped.
constexpr float kMinArea = 1e-9f;

ClipVertex lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
          a.v + (b.v - a.v) * t};
}

// Sutherland-Hodgman against one line, with the signed distance given by `side`.
template <class Side>
void clip_by(const ClipPolygon& in, Side side, ClipPolygon& out) {
  // Clearing first means `in` and `out` must be different polygons; callers therefore alternate
  // between buffers and swap them.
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
      // The signs differ here, so the divisor cannot be zero. With da = 3 and db = -1, t is 0.75,
      // three quarters of the way from a to b. A corner exactly on the line counts as inside and
      // may be emitted twice, which adds no area.
      const float t = da / (da - db);
      out.push_back(lerp(a, b, t));
    }
  }
  if (out.size() < 3 || std::fabs(twice_area(out)) < kMinArea) out.clear();
}

}  // namespace

// Shoelace sum over the edges, the last one wrapping to the first corner. A unit square wound
// counter-clockwise gives 2, the same square clockwise gives -2, and an empty polygon gives 0.
float twice_area(const ClipPolygon& p) {
  float s = 0.0f;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const ClipVertex& a = p[i];
    const ClipVertex& b = p[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

void clip_half_plane(const ClipPolygon& in, Vec2 a, Vec2 b, bool keep_left, ClipPolygon& out) {
  const float ex = b.x - a.x;
  const float ey = b.y - a.y;
  const float sign = keep_left ? 1.0f : -1.0f;
  // The cross product is the distance multiplied by the edge's length. That factor cancels in da /
  // (da - db), so the edge needs no normalising.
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

ClipPolygon intersect(const ClipPolygon& in, const std::vector<Vec2>& convex) {
  ClipPolygon cur = in;
  ClipPolygon next;
  // Keeps the left side of each edge in turn, so a clockwise area would give wrong results. With
  // no edges at all, the input comes back unchanged.
  for (size_t i = 0, n = convex.size(); i < n && !cur.empty(); ++i) {
    clip_half_plane(cur, convex[i], convex[(i + 1) % n], true, next);
    cur.swap(next);
  }
  return cur;
}

void subtract(const ClipPolygon& in, const std::vector<Vec2>& convex,
              std::vector<ClipPolygon>& out) {
  ClipPolygon rest = in;
  ClipPolygon outside;
  ClipPolygon inside;
  for (size_t i = 0, n = convex.size(); i < n && !rest.empty(); ++i) {
    // Whatever lies beyond this edge is final output, and only the part within it goes on to the
    // next edge, so pieces never overlap. Taking the square 1..3 out of the square 0..4, starting
    // with the bottom edge, yields areas 4, 3, 3 and 2, which is 16 - 4.
    clip_half_plane(rest, convex[i], convex[(i + 1) % n], false, outside);
    if (!outside.empty()) out.push_back(outside);
    clip_half_plane(rest, convex[i], convex[(i + 1) % n], true, inside);
    rest.swap(inside);
  }
  // What is left lies inside the area and goes.
}

void split_grid(const ClipPolygon& in, const std::vector<float>& xs, const std::vector<float>& ys,
                std::vector<ClipPolygon>& out) {
  ClipPolygon column_rest = in;
  ClipPolygon column;
  ClipPolygon tmp;
  // Cuts one column into rows. It shares `tmp` with the column loop, which works because that loop
  // writes `tmp` only after this call has returned.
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
  // Each column is taken from what lies right of the previous line, hence the ascending order. A
  // square 0..3 with xs = {1, 2} and ys = {1} gives three columns of two cells; lines that miss
  // the polygon add no cells.
  for (float x : xs) {
    if (column_rest.empty()) return;
    clip_x(column_rest, x, true, column);
    if (!column.empty()) split_rows(column);
    clip_x(column_rest, x, false, tmp);
    column_rest.swap(tmp);
  }
  if (!column_rest.empty()) split_rows(column_rest);
}

std::vector<Vec2> ellipse_outline(Vec2 centre, Vec2 radii, int segments) {
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    // The end point is not repeated, since users of an outline wrap round to index 0. Four
    // segments with radii (2, 1) around the origin give about (2, 0), (0, 1), (-2, 0) and (0, -1).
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
  // A negative determinant means the map flips orientation. Without the reversal below, intersect
  // and subtract would take the outside of a piece for its inside.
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
