// Polygon helpers for colliders: a concave outline split into the convex pieces that
// Box2D's overlap test accepts, and the exact point-in-polygon test.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace hw {

// Twice the signed area of the polygon: positive when it winds counter-clockwise.
float twice_signed_area(const std::vector<Vec2>& poly);

// Splits a simple polygon (either winding, convex or concave) into convex pieces of at most
// max_vertices (at least 3) vertices each, wound counter-clockwise. Repeated and collinear
// points are dropped first; a polygon without area, or with a non-finite point, gives no
// pieces. A self-intersecting outline still gives pieces, only not a faithful cover.
std::vector<std::vector<Vec2>> split_convex(const std::vector<Vec2>& poly, int max_vertices);

// Even-odd test of a point against a polygon of any shape; points on an edge may fall
// either way.
bool point_in_polygon(const std::vector<Vec2>& poly, Vec2 p);

}  // namespace hw
