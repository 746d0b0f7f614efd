// A path agent: walks its object along the scene's navigation mesh to a destination.
//
// Each frame, after the routines and before the late frames, on the frame's scaled time
// (so nothing moves at time scale 0), an agent that has a path moves along its corners by
// at most speed x dt, speeding up by `acceleration` per second from a standstill and
// braking so as to come to rest on the end. It writes only x and y of its object's world
// position; z, rotation and scale stay as the object has them (the agent never turns or
// tilts anything).
//
// Exact standstill. An agent that has arrived, is stopped, or cannot get any closer does
// not write its transform at all, so its position is bit-identical from frame to frame.
// It arrives on the end point itself (float for float) unless `stopping_distance` lets it
// stop up to that far short.
//
// Destinations. set_destination plans at once from where the object stands: the
// destination is taken to its nearest mesh point; when that point cannot be reached (a
// wall of obstacles in between, an island), the agent walks to the reachable point nearest
// to the destination and stops there. Sending the same destination again (as a controller
// does every frame) keeps the path; a new destination, a moved object or a rebuilt mesh
// plans again. While walking, a mesh rebuilt under it (an obstacle switched or moved)
// makes it plan again at once. An agent that has arrived does not start walking again on
// its own.
//
// Direct writes. A transform write while the agent is enabled is a teleport: it carries on
// from the new position (planning again if it had a path; a path from off the mesh first
// walks onto it). While disabled or on an inactive object it never touches the transform,
// and forgets its path. When it takes part again it first puts its object on the nearest
// mesh point (before it next moves or plans), then waits for a destination.
//
// `stopped` halts the agent where it is and keeps the path; clearing it resumes the walk
// from a standstill. reset_path forgets the path and the destination.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class Navigation;
class NavMesh;

class NavAgent : public Component {
 public:
  static constexpr std::string_view kTypeName = "Agent";
  std::string_view type_name() const override { return kTypeName; }

  float speed = 3.5f;              // units per second
  float acceleration = 8.0f;       // units per second squared; 0 or less: full speed at once
  float stopping_distance = 0.0f;  // it may stop this far short of the end
  // Its width. The scene's mesh keeps the widest agent's radius from every border, unless
  // the scene's navigation gives its own agent_radius (navigation.h).
  float radius = 0.5f;

  // Plans a path to the destination (x and y; z is ignored). False when there is nothing
  // to walk on: the agent is disabled or inactive, or the scene has no walkable mesh.
  bool set_destination(Vec3 destination);
  // The destination last given (as given), while one is held.
  Vec3 destination() const { return destination_; }

  bool stopped() const { return stopped_; }
  void set_stopped(bool stopped);
  void reset_path();

  // True while the agent has somewhere left to walk to.
  bool has_path() const { return next_ < path_.size(); }
  // Along the path from where the object stands to its end; 0 without a path.
  float remaining_distance() const;
  // The remaining corners of the path, the last being its end.
  std::vector<Vec2> remaining_corners() const;
  // Its motion over the last frame it moved in (zero while standing).
  Vec3 velocity() const { return velocity_; }

  ~NavAgent() override;
  void on_become_active() override;
  void on_become_inactive() override;

 private:
  friend class Navigation;
  void update(float dt);
  void snap(const NavMesh& mesh);
  void plan(const NavMesh& mesh);
  void advance(float dt);
  void forget_path();
  Vec2 where() const;

  Navigation* nav_ = nullptr;  // set while it takes part
  Vec3 destination_;
  bool has_destination_ = false;
  bool stopped_ = false;
  bool snap_pending_ = false;
  bool plan_cut_short_ = false;
  bool replan_ = false;
  std::vector<Vec2> path_;  // corners still to reach from path_[next_] on
  size_t next_ = 0;
  unsigned long long plan_mesh_ = 0;  // the mesh build the path was planned on
  Vec2 known_;                        // where the agent last saw or put its object
  float current_speed_ = 0.0f;
  Vec3 velocity_;
};

}  // namespace hw
