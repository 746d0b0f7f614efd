// The navigation mesh on its own: areas of either winding become walkable ground, touching
// convex areas make one concave room, obstacles (even thin ones) cut it, the agent radius
// keeps paths off the borders, nearest points and unreachable destinations.
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using hw::NavBuildInput;
using hw::NavMesh;
using hw::Vec2;

using Poly = std::vector<Vec2>;

Poly rect(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Poly reversed(Poly p) { return {p.rbegin(), p.rend()}; }

float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool inside(const Poly& p, Vec2 q, float slack) {
  // Inside a counter-clockwise convex polygon, allowing `slack` outside each edge.
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    const float len = dist(a, b);
    const float side = ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / len;
    if (side < -slack) return false;
  }
  return true;
}

bool inside_any(const std::vector<Poly>& areas, Vec2 q, float slack) {
  for (const Poly& a : areas)
    if (inside(a, q, slack)) return true;
  return false;
}

// Every point along the path, sampled finely, lies in one of the areas.
void expect_path_inside(const std::vector<Vec2>& corners, const std::vector<Poly>& areas,
                        float slack) {
  for (size_t i = 1; i < corners.size(); ++i)
    for (int k = 0; k <= 20; ++k) {
      const float t = static_cast<float>(k) / 20.0f;
      const Vec2 q{corners[i - 1].x + (corners[i].x - corners[i - 1].x) * t,
                   corners[i - 1].y + (corners[i].y - corners[i - 1].y) * t};
      EXPECT_TRUE(inside_any(areas, q, slack)) << "(" << q.x << ", " << q.y << ") off the areas";
    }
}

TEST(NavMesh, AreasOfEitherWindingAreWalkableAndExactInside) {
  for (const Poly& room : {rect(-5, -3, 5, 3), reversed(rect(-5, -3, 5, 3))}) {
    NavMesh mesh({.areas = {room}, .obstacles = {}, .agent_radius = 0.0f, .cell_size = 0.05f});
    ASSERT_FALSE(mesh.empty());
    // A point on the mesh is its own nearest point, bit for bit, and a path ends on it.
    for (Vec2 p : {Vec2{0.0f, 0.0f}, Vec2{1.2345f, -2.1f}, Vec2{-4.9f, 2.9f}}) {
      const auto q = mesh.nearest_point(p);
      ASSERT_TRUE(q);
      EXPECT_EQ(q->x, p.x);
      EXPECT_EQ(q->y, p.y);
    }
    const auto path = mesh.find_path({-4.0f, -2.0f}, {3.3f, 1.7f});
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->reaches_destination);
    ASSERT_EQ(path->corners.size(), 2u);  // an open room: straight there
    EXPECT_EQ(path->corners.back().x, 3.3f);
    EXPECT_EQ(path->corners.back().y, 1.7f);
  }
}

TEST(NavMesh, NearestPointOfAPointOffTheMeshIsOnItsBorder) {
  NavMesh mesh(
      {.areas = {rect(-5, -3, 5, 3)}, .obstacles = {}, .agent_radius = 0.0f, .cell_size = 0.05f});
  struct Case {
    Vec2 from, expected;
  };
  for (Case c : {Case{{9.0f, 0.5f}, {5.0f, 0.5f}}, Case{{-1.0f, -40.0f}, {-1.0f, -3.0f}},
                 Case{{8.0f, 7.0f}, {5.0f, 3.0f}}, Case{{-300.0f, 2.0f}, {-5.0f, 2.0f}}}) {
    const auto q = mesh.nearest_point(c.from);
    ASSERT_TRUE(q) << c.from.x << ", " << c.from.y;
    // The border follows the cell grid: within a cell or so of the area's edge.
    EXPECT_LT(dist(*q, c.expected), 0.08f)
        << c.from.x << ", " << c.from.y << " gave " << q->x << ", " << q->y;
  }
}

TEST(NavMesh, ConvexAreasThatTouchMakeOneConcaveRoom) {
  // An L: a corridor along the bottom and one up the right side.
  const std::vector<Poly> areas = {rect(0, 0, 10, 2), rect(8, 2, 10, 10)};
  NavMesh mesh({.areas = areas, .obstacles = {}, .agent_radius = 0.0f, .cell_size = 0.05f});
  const auto path = mesh.find_path({0.5f, 1.0f}, {9.0f, 9.5f});
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->reaches_destination);
  // It turns at the inner corner (8, 2) instead of cutting across the missing square.
  ASSERT_EQ(path->corners.size(), 3u);
  EXPECT_LT(dist(path->corners[1], {8.0f, 2.0f}), 0.1f);
  expect_path_inside(path->corners, areas, 0.06f);
}

TEST(NavMesh, AgentRadiusKeepsPathsOffTheBorders) {
  const std::vector<Poly> areas = {rect(0, 0, 10, 2), rect(8, 2, 10, 10)};
  const float r = 0.4f, tol = 0.06f;
  NavMesh mesh({.areas = areas, .obstacles = {}, .agent_radius = r, .cell_size = 0.05f});
  const auto path = mesh.find_path({0.5f, 1.0f}, {9.0f, 9.5f});
  ASSERT_TRUE(path);
  EXPECT_GT(path->corners.size(), 2u);
  // Every point of the path keeps the radius from the walls and, within two cells (the
  // rounded corner is traced with an error of up to a cell), from the inner corner.
  for (size_t i = 1; i < path->corners.size(); ++i)
    for (int k = 0; k <= 20; ++k) {
      const float t = static_cast<float>(k) / 20.0f;
      const Vec2 a = path->corners[i - 1], b = path->corners[i];
      const Vec2 q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      EXPECT_GE(dist(q, {8.0f, 2.0f}), r - 0.1f) << q.x << ", " << q.y;
      EXPECT_GE(q.y, r - tol);
      EXPECT_LE(q.x, 10.0f - r + tol);
      if (q.x < 8.0f) {
        EXPECT_LE(q.y, 2.0f - r + tol) << q.x << ", " << q.y;
      }
      if (q.y > 2.0f) {
        EXPECT_GE(q.x, 8.0f + r - tol) << q.x << ", " << q.y;
      }
    }
  // A destination near a wall ends a radius away from it.
  const auto edge = mesh.nearest_point({5.0f, 1.95f});
  ASSERT_TRUE(edge);
  EXPECT_NEAR(edge->y, 2.0f - r, tol);
}

TEST(NavMesh, ObstaclesCutTheMesh) {
  const Poly room = rect(-5, -3, 5, 3);
  struct Case {
    const char* name;
    std::vector<Poly> obstacles;
    bool reaches;
  };
  const std::vector<Case> cases = {
      {"no obstacle", {}, true},
      {"a wall right across", {rect(-0.5f, -4, 0.5f, 4)}, false},
      {"a wall thinner than a cell", {rect(-0.01f, -4, 0.01f, 4)}, false},
      {"a slanted wall, wound clockwise", {reversed({{-1, -4}, {0, -4}, {1, 4}, {0, 4}})}, false},
      {"a wall with a door", {rect(-0.5f, -4, 0.5f, -0.5f), rect(-0.5f, 0.5f, 0.5f, 4)}, true},
  };
  for (const Case& c : cases) {
    NavMesh mesh(
        {.areas = {room}, .obstacles = c.obstacles, .agent_radius = 0.0f, .cell_size = 0.05f});
    const auto path = mesh.find_path({-4.0f, 2.0f}, {4.0f, 2.0f});
    ASSERT_TRUE(path) << c.name;
    EXPECT_EQ(path->reaches_destination, c.reaches) << c.name;
    const Vec2 end = path->corners.back();
    if (c.reaches) {
      EXPECT_EQ(end.x, 4.0f) << c.name;
      EXPECT_EQ(end.y, 2.0f) << c.name;
    } else {
      // The reachable point nearest to the destination: at the wall, on the near side.
      EXPECT_LT(end.x, 0.0f) << c.name;
      EXPECT_GT(end.x, -1.6f) << c.name;
      EXPECT_NEAR(end.y, 2.0f, 0.6f) << c.name;
    }
    // Nothing of the path crosses an obstacle.
    for (const Poly& o : c.obstacles) {
      Poly ccw = o;
      if ((ccw[1].x - ccw[0].x) * (ccw[2].y - ccw[0].y) -
              (ccw[1].y - ccw[0].y) * (ccw[2].x - ccw[0].x) <
          0)
        ccw = reversed(ccw);
      for (size_t i = 1; i < path->corners.size(); ++i)
        for (int k = 0; k <= 50; ++k) {
          const float t = static_cast<float>(k) / 50.0f;
          const Vec2 q{path->corners[i - 1].x + (path->corners[i].x - path->corners[i - 1].x) * t,
                       path->corners[i - 1].y + (path->corners[i].y - path->corners[i - 1].y) * t};
          EXPECT_FALSE(inside(ccw, q, -0.001f)) << c.name << ": (" << q.x << ", " << q.y << ")";
        }
    }
  }
}

TEST(NavMesh, NothingLeftWalkableGivesAnEmptyMesh) {
  struct Case {
    const char* name;
    NavBuildInput input;
  };
  const std::vector<Case> cases = {
      {"no areas", {}},
      {"an area without area", {.areas = {{{0, 0}, {1, 1}, {2, 2}}}, .obstacles = {}}},
      {"a corridor narrower than the agent",
       {.areas = {rect(0, 0, 10, 0.5f)}, .obstacles = {}, .agent_radius = 0.5f}},
      {"an obstacle over everything",
       {.areas = {rect(0, 0, 2, 2)}, .obstacles = {rect(-1, -1, 3, 3)}}},
  };
  for (const Case& c : cases) {
    NavMesh mesh(c.input);
    EXPECT_TRUE(mesh.empty()) << c.name;
    EXPECT_FALSE(mesh.nearest_point({1.0f, 1.0f})) << c.name;
    EXPECT_FALSE(mesh.find_path({1.0f, 1.0f}, {2.0f, 2.0f})) << c.name;
  }
}

TEST(NavMesh, SeparateIslandsAreUnreachableFromEachOther) {
  NavMesh mesh({.areas = {rect(0, 0, 4, 4), rect(6, 0, 10, 4)}, .obstacles = {}});
  const auto path = mesh.find_path({1.0f, 2.0f}, {8.0f, 2.0f});
  ASSERT_TRUE(path);
  EXPECT_FALSE(path->reaches_destination);
  EXPECT_NEAR(path->corners.back().x, 4.0f, 0.08f);
  EXPECT_NEAR(path->corners.back().y, 2.0f, 0.08f);
}

// A room whose floor Recast cuts into several polygons, with a gallery behind a shut
// door: walking towards the gallery ends on the floor right below it, not on whichever
// floor polygon Detour's search happened to reach last.
TEST(NavMesh, AnUnreachableGoalEndsAtTheNearestReachablePoint) {
  const std::vector<Poly> areas = {
      rect(-8.6f, -4.6f, 8.2f, -1.6f),  rect(-5.9f, -1.6f, -4.5f, 0.4f),
      rect(-3.4f, -1.6f, -2.6f, -1.2f), rect(-3.8f, -1.2f, -0.2f, -0.4f),
      rect(-1.4f, -0.4f, -0.6f, 0.0f),  rect(-2.2f, 0.0f, 0.6f, 1.0f)};
  const std::vector<Poly> shut = {rect(-3.45f, -1.55f, -2.55f, -1.25f)};
  NavMesh mesh({.areas = areas, .obstacles = shut, .agent_radius = 0.3f, .cell_size = 0.05f});
  for (const Vec2 from : {Vec2{-4.8f, -3.0f}, Vec2{7.0f, -4.0f}, Vec2{-5.2f, 0.0f}}) {
    const auto path = mesh.find_path(from, {-1.7f, -1.15f});
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->reaches_destination);
    EXPECT_NEAR(path->corners.back().x, -1.7f, 0.1f) << from.x;
    EXPECT_NEAR(path->corners.back().y, -1.9f, 0.1f) << from.x;
  }
}

TEST(NavMesh, TooManyCellsIsAnError) {
  EXPECT_THROW(NavMesh({.areas = {rect(0, 0, 1000, 1000)}, .obstacles = {}}), std::runtime_error);
}

}  // namespace
