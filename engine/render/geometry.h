// Convex polygon clipping for drawing: sprites are cut against masks and split where
// lights vary, keeping their texture coordinates exact. Polygons are convex and wound
// counter-clockwise (in a y-up frame); every result is too.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace hw {

struct ClipVertex {
  float x = 0.0f, y = 0.0f;  // position
  float u = 0.0f, v = 0.0f;  // texture coordinates
};
using ClipPolygon = std::vector<ClipVertex>;

// The part of `in` on the left of the directed line a->b (or on its right), into `out`.
void clip_half_plane(const ClipPolygon& in, Vec2 a, Vec2 b, bool keep_left, ClipPolygon& out);
// The part of `in` with x <= c (or >= c when keep_below is false), and the same in y.
void clip_x(const ClipPolygon& in, float c, bool keep_below, ClipPolygon& out);
void clip_y(const ClipPolygon& in, float c, bool keep_below, ClipPolygon& out);

// `in` cut to a convex area; empty when they do not overlap.
ClipPolygon intersect(const ClipPolygon& in, const std::vector<Vec2>& convex);
// The pieces of `in` outside a convex area, disjoint and convex, appended to `out`.
void subtract(const ClipPolygon& in, const std::vector<Vec2>& convex,
              std::vector<ClipPolygon>& out);

// Splits `in` along the vertical lines x = xs[i] and the horizontal lines y = ys[j] (each
// list ascending), appending the cells to `out`.
void split_grid(const ClipPolygon& in, const std::vector<float>& xs, const std::vector<float>& ys,
                std::vector<ClipPolygon>& out);

// Makes pieces that tile an area meet edge to edge: wherever a corner of one piece lies on
// the middle of another's edge (within `tolerance`), that corner is added to the edge.
// Cutting leaves such T-junctions along every cut, and a rasterizer only closes the
// joint between triangles that share both end points exactly: at a T-junction the two
// sides round apart and single pixels of what is behind shine through. Inserted corners
// are copied bit for bit, texture coordinates included, so both sides meet exactly.
void close_seams(std::vector<ClipPolygon>& pieces, float tolerance);

// Twice the signed area (positive counter-clockwise).
float twice_area(const ClipPolygon& p);

// An ellipse's outline, counter-clockwise, starting at angle 0.
std::vector<Vec2> ellipse_outline(Vec2 centre, Vec2 radii, int segments);

// Applies the map to convex pieces and rewinds them counter-clockwise when it mirrors.
std::vector<std::vector<Vec2>> place_pieces(const std::vector<std::vector<Vec2>>& local,
                                            const Affine2& m);

}  // namespace hw
