#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace hw {

namespace {

// Turns whose sine is below this are treated as straight: such a vertex adds no area.
constexpr float kFlatSine = 1e-6f;

Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

// The turn at b on the way a -> b -> c: positive to the left, zero when (nearly) straight.
float turn(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 e1 = sub(b, a);
  const Vec2 e2 = sub(c, b);
  const float t = cross(e1, e2);
  if (std::fabs(t) <= kFlatSine * std::hypot(e1.x, e1.y) * std::hypot(e2.x, e2.y)) return 0.0f;
  return t;
}

// Drops non-area vertices (repeats, straight runs, zero-width spikes) and winds the rest
// counter-clockwise. Empty when nothing with area is left.
std::vector<Vec2> clean(const std::vector<Vec2>& in) {
  std::vector<Vec2> p;
  p.reserve(in.size());
  for (Vec2 v : in) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    if (p.empty() || !same(p.back(), v)) p.push_back(v);
  }
  while (p.size() > 1 && same(p.front(), p.back())) p.pop_back();
  for (bool changed = true; changed && p.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3;) {
      const size_t n = p.size();
      const Vec2 prev = p[(i + n - 1) % n];
      const Vec2 next = p[(i + 1) % n];
      if (same(prev, next) || turn(prev, p[i], next) == 0.0f) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      } else {
        ++i;
      }
    }
  }
  if (p.size() < 3) return {};
  const float area = twice_signed_area(p);
  if (!(std::fabs(area) > 0.0f)) return {};
  if (area < 0.0f) std::reverse(p.begin(), p.end());
  return p;
}

// Inclusive test against a counter-clockwise triangle.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(sub(b, a), sub(p, a)) >= 0.0f && cross(sub(c, b), sub(p, b)) >= 0.0f &&
         cross(sub(a, c), sub(p, c)) >= 0.0f;
}

using Piece = std::vector<int>;  // indices into the cleaned polygon, counter-clockwise

// Ear clipping of a clean counter-clockwise polygon.
std::vector<Piece> triangulate(const std::vector<Vec2>& p) {
  std::vector<Piece> out;
  std::vector<int> left(p.size());
  for (size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
  while (left.size() > 3) {
    const size_t m = left.size();
    bool clipped = false;
    size_t fallback = m;  // the sharpest convex corner, for outlines without a clean ear
    float fallback_turn = 0.0f;
    for (size_t k = 0; k < m && !clipped; ++k) {
      const int a = left[(k + m - 1) % m];
      const int b = left[k];
      const int c = left[(k + 1) % m];
      const float t = turn(p[a], p[b], p[c]);
      if (t == 0.0f) {
        // A corner that became straight: drop it, it covers no area.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        clipped = true;
        break;
      }
      if (t < 0.0f) continue;
      if (t > fallback_turn) {
        fallback_turn = t;
        fallback = k;
      }
      bool ear = true;
      for (int j : left) {
        if (j == a || j == b || j == c) continue;
        if (same(p[j], p[a]) || same(p[j], p[b]) || same(p[j], p[c])) continue;
        if (in_triangle(p[j], p[a], p[b], p[c])) {
          ear = false;
          break;
        }
      }
      if (ear) {
        out.push_back({a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        clipped = true;
      }
    }
    if (clipped) continue;
    if (fallback == m) return out;  // nothing convex is left: the rest has no area
    out.push_back({left[(fallback + m - 1) % m], left[fallback], left[(fallback + 1) % m]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(fallback));
  }
  if (left.size() == 3 && turn(p[left[0]], p[left[1]], p[left[2]]) > 0.0f) out.push_back(left);
  return out;
}

// The union of two pieces sharing the edge u -> v in `a` (v -> u in `b`), when it is
// convex and small enough.
bool merge(const std::vector<Vec2>& p, const Piece& a, const Piece& b, int u, int v,
           int max_vertices, Piece& out) {
  if (static_cast<int>(a.size() + b.size()) - 2 > max_vertices) return false;
  out.clear();
  // a from v round to u, then b from after u round to before v.
  const auto at_a = std::find(a.begin(), a.end(), v);
  for (size_t i = 0; i < a.size(); ++i)
    out.push_back(a[(static_cast<size_t>(at_a - a.begin()) + i) % a.size()]);
  const auto at_b = std::find(b.begin(), b.end(), u);
  for (size_t i = 1; i + 1 < b.size(); ++i)
    out.push_back(b[(static_cast<size_t>(at_b - b.begin()) + i) % b.size()]);
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i)
    if (turn(p[out[(i + n - 1) % n]], p[out[i]], p[out[(i + 1) % n]]) < 0.0f) return false;
  return true;
}

// Joins neighbouring pieces while the union stays convex (Hertel-Mehlhorn), so a
// polygon usually ends up as a handful of pieces rather than n - 2 triangles.
void merge_pieces(const std::vector<Vec2>& p, std::vector<Piece>& pieces, int max_vertices) {
  Piece joined;
  for (bool merged = true; merged;) {
    merged = false;
    std::map<std::pair<int, int>, size_t> owner;  // directed edge -> piece
    for (size_t i = 0; i < pieces.size(); ++i)
      for (size_t k = 0; k < pieces[i].size(); ++k)
        owner[{pieces[i][k], pieces[i][(k + 1) % pieces[i].size()]}] = i;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t k = 0; k < pieces[i].size() && !merged; ++k) {
        const int u = pieces[i][k];
        const int v = pieces[i][(k + 1) % pieces[i].size()];
        const auto it = owner.find({v, u});
        if (it == owner.end() || it->second == i) continue;
        const size_t j = it->second;
        if (!merge(p, pieces[i], pieces[j], u, v, max_vertices, joined)) continue;
        pieces[i] = joined;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}

}  // namespace

float twice_signed_area(const std::vector<Vec2>& poly) {
  float sum = 0.0f;
  const size_t n = poly.size();
  if (n < 3) return 0.0f;
  // Relative to the first point, so that polygons far from the origin keep their precision.
  const Vec2 o = poly[0];
  for (size_t i = 1; i + 1 < n; ++i) sum += cross(sub(poly[i], o), sub(poly[i + 1], o));
  return sum;
}

std::vector<std::vector<Vec2>> split_convex(const std::vector<Vec2>& poly, int max_vertices) {
  max_vertices = std::max(max_vertices, 3);
  const std::vector<Vec2> p = clean(poly);
  std::vector<std::vector<Vec2>> out;
  if (p.empty()) return out;
  std::vector<Piece> pieces = triangulate(p);
  merge_pieces(p, pieces, max_vertices);
  out.reserve(pieces.size());
  for (const Piece& piece : pieces) {
    std::vector<Vec2> pts;
    pts.reserve(piece.size());
    for (int i : piece) pts.push_back(p[static_cast<size_t>(i)]);
    out.push_back(std::move(pts));
  }
  return out;
}

bool point_in_polygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  const size_t n = poly.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = poly[i];
    const Vec2 b = poly[j];
    if ((a.y > p.y) != (b.y > p.y)) {
      // The edge crosses the horizontal through p: count it when the crossing is right of p.
      const float side = cross(sub(b, a), sub(p, a));
      if ((b.y > a.y) ? side > 0.0f : side < 0.0f) inside = !inside;
    }
  }
  return inside;
}

}  // namespace hw
