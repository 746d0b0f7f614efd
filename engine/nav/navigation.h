// Navigation: the walkable areas of the loaded scene, the navigation mesh built from them
// and from the obstacles that count, and the per-frame motion of every path agent.
//
// ---- Scene files ---------------------------------------------------------------------------
// The scene's own key (beside "objects"):
//   "navigation": {
//     "areas": [[[x, y], [x, y], [x, y], ...], ...],   convex polygons in world x-y, at least
//                                                       one, each of at least 3 points, either
//                                                       winding; areas that touch or overlap
//                                                       join, so a concave room is several
//                                                       convex areas
//     "agent_radius": r,     how far the mesh keeps from every border and obstacle (default:
//                            the largest "radius" of the scene's nav_agent objects, or 0)
//     "cell_size": c         the grid the mesh is built on, and so the precision of its
//                            borders (default 0.05; the areas may span at most 4 million
//                            cells)
//   }
// Object keys:
//   "nav_agent": { "speed": 3.5, "acceleration": 8, "stopping_distance": 0, "radius": 0.5,
//                  "enabled": true }                  (defaults shown; nav_agent.h)
//   "nav_obstacle": { "shape": "box" (default) | "polygon",
//                     "size": [w, h] (box, default [1, 1]), "offset": [x, y] (default 0),
//                     "points": [[x, y], ...] (polygon: convex, at least 3),
//                     "enabled": true }               (in the object's frame; nav_obstacle.h)
// A polygon that is not convex or has no area, a key that the shape does not use, or areas
// spanning too many cells stop the load with the file, the path and the problem. An agent
// wider than an explicit "agent_radius" is logged as a warning. A scene without
// "navigation" has no mesh: its agents stand where they are.
//
// ---- The mesh ------------------------------------------------------------------------------
// Built on first use after the scene loads (so the obstacles that count at the first frame
// are in the first build), and again on first use after an obstacle started or stopped
// counting, changed its shape, or moved by more than a quarter of a cell since the last
// build. A build that fails or leaves nothing walkable is logged once with the scene
// file's name, and the scene then has an empty mesh.
//
// Driver properties: Agent.enabled, Agent.stopped (read and write), Agent.has_path,
// Agent.remaining_distance (read only), Obstacle.enabled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace hw {

class Engine;
class Scene;
class NavAgent;
class NavObstacle;

struct NavAreas {
  std::vector<std::vector<Vec2>> areas;
  float agent_radius = 0.0f;
  float cell_size = 0.05f;
  std::string file;  // the scene file, for messages
};

class Navigation {
 public:
  explicit Navigation(Engine& engine);
  static Navigation& of(Engine& engine);

  // The walkable areas of `scene` (the scene being loaded, or a test's own), replacing any
  // earlier ones. They are dropped when another scene takes over.
  void set_areas(Scene& scene, NavAreas areas);
  // The areas of the engine's current scene, or null.
  const NavAreas* areas();

  // The mesh of the current scene as it is now, built or rebuilt first if it is due. Null
  // when the scene has no walkable areas.
  const NavMesh* mesh();
  // Counts the builds: an agent plans again when it changes.
  unsigned long long mesh_build() const { return builds_; }

  // The mesh point nearest to p (z kept), or nothing without a mesh.
  std::optional<Vec3> nearest_point(Vec3 p);

  // Kept by the components themselves.
  void add_agent(NavAgent& a);
  void remove_agent(NavAgent& a);
  void add_obstacle(NavObstacle& o);
  void remove_obstacle(NavObstacle& o);
  void obstacle_changed() { dirty_ = true; }

 private:
  bool current();
  void rebuild();
  void move_agents(float dt);

  Engine& engine_;
  const Scene* scene_ = nullptr;
  std::vector<std::weak_ptr<const char>> scene_roots_;  // the scene is gone once all are
  std::optional<NavAreas> areas_;
  std::unique_ptr<NavMesh> mesh_;
  bool dirty_ = true;
  bool reported_ = false;  // a failed or empty build was logged for these areas
  unsigned long long builds_ = 0;
  std::vector<NavAgent*> agents_;
  std::vector<NavObstacle*> obstacles_;
  std::vector<std::pair<NavObstacle*, std::vector<Vec2>>> built_with_;  // outlines cut
};

}  // namespace hw
