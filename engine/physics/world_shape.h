// A collider's shape as placed in the world at one moment: a circle, or convex pieces in
// world coordinates, with its bounding box. Built from the object's world matrix, then
// tested with Box2D's collision functions (no b2World).
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"

namespace hw {

class Collider;

struct WorldShape {
  bool circle = false;
  b2CircleShape disc;                  // the circle, centre in world coordinates
  std::vector<b2PolygonShape> pieces;  // a box or polygon's convex pieces
  std::vector<b2AABB> piece_bounds;
  b2AABB bounds;
};

// True when the map keeps areas: finite, both axes non-zero and not folded onto one line.
// Boxes and polygons under any other map have no area and take part in nothing.
bool map_keeps_area(const Affine2& m);

// The radius of a circle in the world: scaled by the larger of the map's two axis lengths.
float world_radius(float radius, const Affine2& m);
// A box's corners in its object's frame, counter-clockwise from the lower left.
void box_corners(Vec2 size, Vec2 offset, Vec2 out[4]);

// Places the collider by its object's world matrix, reusing out's storage. False for a
// shape without area (zero size, radius or scale): it never overlaps or contains anything.
bool place_shape(const Collider& c, WorldShape& out);

// Exact overlap of two placed shapes (touching counts).
bool shapes_overlap(const WorldShape& a, const WorldShape& b);

// Whether a placed shape contains the world point.
bool shape_contains(const WorldShape& s, Vec2 p);

}  // namespace hw
