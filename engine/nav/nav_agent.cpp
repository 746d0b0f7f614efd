/*
 * Walks a game object along corners found by a NavMesh, changing only x and y of its position.
 * set_destination plans a path straight away; update then decides whether to snap, replan, halt or
 * move, and advance does the moving. These share known_, the position the agent last saw or wrote:
 * when the transform differs from it, something else has moved the object. plan_mesh_ plays the
 * same part for the mesh, so a path is replaced once the build number changes.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/navigation.h"

namespace hw {

namespace {
// Exact, with no tolerance: even the smallest outside write counts as a move.
bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
float length(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
}  // namespace

Vec2 NavAgent::where() const {
  const Vec3 p = game_object().transform().position();
  return {p.x, p.y};
}

bool NavAgent::set_destination(Vec3 destination) {
  if (!nav_) return false;
  const NavMesh* mesh = nav_->mesh();
  if (!mesh || mesh->empty()) return false;
  // Snapping comes before the moved test because it updates known_, and the plan then starts from
  // the snapped position.
  if (snap_pending_) snap(*mesh);
  const bool moved = !same(where(), known_);
  const bool same_goal =
      has_destination_ && same({destination.x, destination.y}, {destination_.x, destination_.y});
  destination_ = destination;
  // An agent that has arrived stays put when sent the same goal: its path is empty, but goal,
  // position and mesh build still match.
  if (same_goal && !moved && plan_mesh_ == nav_->mesh_build()) return true;
  has_destination_ = true;
  plan(*mesh);
  return true;
}

void NavAgent::set_stopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) {
    current_speed_ = 0.0f;
    velocity_ = {};
  }
}

void NavAgent::reset_path() {
  forget_path();
  has_destination_ = false;
}

void NavAgent::forget_path() {
  path_.clear();
  next_ = 0;
  replan_ = false;
  plan_cut_short_ = false;
  current_speed_ = 0.0f;
  velocity_ = {};
}

float NavAgent::remaining_distance() const {
  if (!has_path()) return 0.0f;
  Vec2 from = where();
  float total = 0.0f;
  for (size_t i = next_; i < path_.size(); ++i) {
    total += length(from, path_[i]);
    from = path_[i];
  }
  return total;
}

std::vector<Vec2> NavAgent::remaining_corners() const {
  return {path_.begin() + static_cast<std::ptrdiff_t>(std::min(next_, path_.size())), path_.end()};
}

void NavAgent::snap(const NavMesh& mesh) {
  snap_pending_ = false;
  Transform& t = game_object().transform();
  const Vec3 p = t.position();
  if (const auto q = mesh.nearest_point({p.x, p.y}); q && !same(*q, {p.x, p.y}))
    t.set_position({q->x, q->y, p.z});
  known_ = where();
}

void NavAgent::plan(const NavMesh& mesh) {
  // A new plan is no reason to slow down: speed and velocity carry over while it walks.
  const float speed_before = current_speed_;
  const Vec3 velocity_before = velocity_;
  // Drops the old path and replan_ before searching, so a failed search leaves the agent without a
  // path.
  forget_path();
  plan_mesh_ = nav_->mesh_build();
  const Vec2 here = where();
  known_ = here;
  const auto found = mesh.find_path(here, {destination_.x, destination_.y});
  if (!found) return;
  plan_cut_short_ = found->cut_short;
  // The path starts on the mesh; from off it (a teleport) the first leg walks onto it.
  for (const Vec2& c : found->corners)
    if (!same(c, path_.empty() ? here : path_.back())) path_.push_back(c);
  // With stopping_distance 0.5, a path 0.3 long is dropped here and the agent does not set off.
  if (has_path() && remaining_distance() <= stopping_distance) path_.clear();
  if (has_path()) {
    current_speed_ = speed_before;
    velocity_ = velocity_before;
  }
}

void NavAgent::update(float dt) {
  const NavMesh* mesh = nullptr;
  if (snap_pending_) {
    mesh = nav_->mesh();
    if (!mesh) return;
    snap(*mesh);
  }
  // Whoever moved the object since, the agent goes on from there.
  if (const Vec2 here = where(); !same(here, known_)) {
    known_ = here;
    if (has_path()) replan_ = true;
  }
  velocity_ = {};
  if (!has_path()) return;
  if (stopped_) {
    current_speed_ = 0.0f;
    return;
  }
  if (!mesh) mesh = nav_->mesh();
  if (!mesh) {
    forget_path();
    return;
  }
  if (replan_ || plan_mesh_ != nav_->mesh_build()) {
    plan(*mesh);
    if (!has_path()) return;
  }
  advance(dt);
  // The search gave up short of the destination: go on from here next frame.
  if (!has_path() && plan_cut_short_) plan(*mesh);
}

void NavAgent::advance(float dt) {
  if (!(speed > 0.0f)) return;
  if (acceleration > 0.0f) {
    // The cap below comes from v² = 2ad: with acceleration 8 and 0.25 left to go, it is sqrt(4) =
    // 2 units per second.
    current_speed_ = std::min(speed, current_speed_ + acceleration * dt);
    // Brake so as to come to rest on the end: never faster than a stop from here allows.
    current_speed_ =
        std::min(current_speed_, std::sqrt(2.0f * acceleration * remaining_distance()));
  } else {
    current_speed_ = speed;
  }
  Transform& t = game_object().transform();
  const Vec3 start = t.position();
  Vec2 pos{start.x, start.y};
  float step = current_speed_ * dt;
  // What is left of the step carries past a corner: with a step of 0.5 and a corner 0.2 away, 0.3
  // goes into the next leg. A distance of 0 takes the first branch, so step / d does not divide by
  // zero.
  while (next_ < path_.size()) {
    const Vec2 corner = path_[next_];
    const float d = length(pos, corner);
    if (d <= step) {
      pos = corner;  // exactly: arrival and every turn land on the corner itself
      step -= d;
      ++next_;
      continue;
    }
    const float f = step / d;
    pos = {pos.x + (corner.x - pos.x) * f, pos.y + (corner.y - pos.y) * f};
    break;
  }
  t.set_position({pos.x, pos.y, start.z});
  // Read back from the transform, since the next update compares exactly against what where()
  // returns.
  known_ = where();
  velocity_ = {(known_.x - start.x) / dt, (known_.y - start.y) / dt, 0.0f};
  if (has_path() && remaining_distance() <= stopping_distance) {
    path_.clear();
    next_ = 0;
  }
  if (!has_path()) current_speed_ = 0.0f;
}

NavAgent::~NavAgent() {
  if (nav_) nav_->remove_agent(*this);
}

void NavAgent::on_become_active() {
  nav_ = &Navigation::of(engine());
  nav_->add_agent(*this);
  reset_path();
  snap_pending_ = true;
}

void NavAgent::on_become_inactive() {
  // Clearing nav_ afterwards keeps the destructor from removing the agent a second time.
  if (nav_) nav_->remove_agent(*this);
  nav_ = nullptr;
  reset_path();
  snap_pending_ = false;
}

}  // namespace hw
