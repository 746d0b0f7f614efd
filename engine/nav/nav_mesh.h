// A navigation mesh over walkable areas in the world's x-y plane, cut by obstacles: built
// with Recast, searched with Detour. It knows nothing of scenes or objects; Navigation
// (navigation.h) feeds it the scene's areas and obstacles and rebuilds it when they change.
//
// How it is built. World (x, y) is Recast's (x, 0, y). The areas are rasterised into cells
// of `cell_size` (every cell an area touches is walkable), the cells that an obstacle
// touches are cut out, the walkable cells are then shrunk by `agent_radius` away from every
// border, and what remains is traced into convex polygons of at most six corners. So the
// mesh's borders follow the cell grid: `cell_size` is their precision. A point inside the
// mesh is exact: the nearest point of a point on the mesh is that point itself, bit for bit,
// and a path to it ends on it.
//
// The build pitfalls it takes care of: triangles are handed to Recast wound clockwise in
// x-z (upward facing, so they count as walkable ground), no detail mesh is made (the floor
// is flat), every polygon gets a non-zero flag (Detour's filters skip flagless polygons),
// and searches for the nearest polygon grow their box until they hit (Detour only looks
// inside the box it is given).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace hw {

struct NavBuildInput {
  std::vector<std::vector<Vec2>> areas;      // convex polygons, either winding
  std::vector<std::vector<Vec2>> obstacles;  // convex polygons, either winding
  float agent_radius = 0.0f;                 // how far the mesh keeps from every border
  float cell_size = 0.05f;
};

// The most cells a mesh may span (its bounding box over the cell size, squared): about a
// 100 x 100 room at the default cell size. Larger builds would take seconds.
constexpr double kNavMaxCells = 4.0e6;

struct NavPath {
  // From the start (the nearest mesh point to where the path was asked from) to the end,
  // turning only at the mesh's corners. At least one point.
  std::vector<Vec2> corners;
  // The end is the destination's nearest mesh point. False: that point cannot be reached
  // from the start, and the path ends at the reachable point nearest to the destination.
  bool reaches_destination = true;
  // The search ran out of room before it got there (a huge mesh): plan again from the end.
  bool cut_short = false;
};

class NavMesh {
 public:
  // Builds the mesh. Areas or obstacles without area are skipped. Throws
  // std::runtime_error when Recast or Detour fail (out of memory, too many cells); a build
  // that leaves no walkable polygon is not an error: the mesh is empty.
  explicit NavMesh(const NavBuildInput& input);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  bool empty() const { return polygon_count_ == 0; }
  int polygon_count() const { return polygon_count_; }
  // The polygons as built (world x-y), for tests and debug drawing.
  std::vector<std::vector<Vec2>> polygons() const;

  // The point of the mesh nearest to p; nothing when the mesh is empty.
  std::optional<Vec2> nearest_point(Vec2 p) const;
  // The path from `from` to `to` (both taken to their nearest mesh points); nothing when
  // the mesh is empty.
  std::optional<NavPath> find_path(Vec2 from, Vec2 to) const;

 private:
  struct Hit {
    unsigned int ref = 0;
    float point[3] = {0.0f, 0.0f, 0.0f};
  };
  std::optional<Hit> nearest(Vec2 p) const;
  // Among the polygons connected to `from`, the one holding the point nearest to `target`
  // (Recast coordinates), and that point. False when there is none.
  bool nearest_reachable(unsigned int from, const float* target, unsigned int& best,
                         float* point) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  int polygon_count_ = 0;
  float floor_y_ = 0.0f;       // the height Recast gave the flat floor
  float search_limit_ = 0.0f;  // no nearest-point box needs to be wider than this
  Vec2 min_, max_;             // the mesh's bounds
};

}  // namespace hw
