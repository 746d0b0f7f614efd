/*
 * Caches each object's world matrix and world z, and rebuilds them on demand from the local values
 * and the parent's world values. The local setters end in invalidate, which marks the subtree
 * stale; the next read of a world value climbs through the stale ancestors and refreshes them too.
 * The world setters convert to local values and go through the local setters, so they also drop
 * the cache.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace hw {

Transform* Transform::parent_transform() const {
  GameObject* p = game_object().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::invalidate() {
  if (dirty_) return;  // a dirty transform's descendants are dirty already
  dirty_ = true;
  for (const auto& child : game_object().children()) child->transform().invalidate();
}

const Affine2& Transform::world_matrix() const {
  if (dirty_) {
    const Affine2 local = Affine2::trs(local_position_.x, local_position_.y, local_rotation_,
                                       local_scale_.x, local_scale_.y);
    // Asking the parent first refreshes it as well, so a clean transform has no stale ancestor.
    // The early return in invalidate relies on this.
    if (const Transform* p = parent_transform()) {
      world_ = p->world_matrix() * local;
      world_z_ = p->world_z() + local_position_.z;
    } else {
      world_ = local;
      world_z_ = local_position_.z;
    }
    dirty_ = false;
  }
  return world_;
}

float Transform::world_z() const {
  // Called for its side effect: it refreshes world_z_ together with the matrix.
  world_matrix();
  return world_z_;
}

void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  invalidate();
}

void Transform::set_local_rotation(float degrees) {
  local_rotation_ = normalize_degrees(degrees);
  invalidate();
}

void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  invalidate();
}

Vec3 Transform::position() const {
  const Affine2& m = world_matrix();
  return {m.tx, m.ty, world_z_};
}

void Transform::set_position(Vec3 p) {
  if (const Transform* parent = parent_transform()) {
    Affine2 inv;
    Vec3 local = local_position_;
    // A parent scaled to zero has no inverse; local x and y then keep their old values and only z
    // changes.
    if (parent->world_matrix().inverse(inv)) {
      const Vec2 l = inv.apply({p.x, p.y});
      local.x = l.x;
      local.y = l.y;
    }
    local.z = p.z - parent->world_z();
    set_local_position(local);
  } else {
    set_local_position(p);
  }
}

void Transform::set_position_xy(float x, float y) { set_position({x, y, position().z}); }

// Sums the local angles up the tree instead of reading the matrix, so scales, mirrored ones
// included, have no effect. Angles of 350 and 20 give 10.
float Transform::rotation() const {
  float r = local_rotation_;
  for (const Transform* p = parent_transform(); p; p = p->parent_transform()) r += p->local_rotation_;
  return normalize_degrees(r);
}

void Transform::set_rotation(float degrees) {
  const Transform* p = parent_transform();
  set_local_rotation(p ? degrees - p->rotation() : degrees);
}

float Transform::rotation_quaternion_z() const {
  float a = rotation();
  // The half-angle sine needs the signed angle: 270 becomes -90 and gives about -0.707, not
  // +0.707.
  if (a > 180.0f) a -= 360.0f;
  return std::sin(a * 0.5f * kDegToRad);
}

Vec3 Transform::right() const {
  const float r = rotation() * kDegToRad;
  return {std::cos(r), std::sin(r), 0.0f};
}

Vec3 Transform::up() const {
  const float r = rotation() * kDegToRad;
  return {-std::sin(r), std::cos(r), 0.0f};
}

void Transform::translate(Vec3 d) {
  const Vec3 r = right();
  const Vec3 u = up();
  const Vec3 p = position();
  set_position({p.x + r.x * d.x + u.x * d.y, p.y + r.y * d.x + u.y * d.y, p.z + d.z});
}

void Transform::set_up(Vec3 v) {
  if (v.x == 0.0f && v.y == 0.0f) return;
  // Inverts up(): v = (1, 0) gives atan2(-1, 0) = -90 degrees, stored as 270, for which up() is
  // (1, 0) again.
  set_rotation(std::atan2(-v.x, v.y) * kRadToDeg);
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Affine2 inv;
  if (!world_matrix().inverse(inv)) return {0.0f, 0.0f, world.z - world_z()};
  const Vec2 l = inv.apply({world.x, world.y});
  return {l.x, l.y, world.z - world_z()};
}

Vec3 Transform::transform_point(Vec3 local) const {
  const Vec2 w = world_matrix().apply({local.x, local.y});
  return {w.x, w.y, world_z() + local.z};
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  // Lands exactly on the target when it is within reach; the zero test also guards the division
  // below. From (0, 0) to (3, 4) with step 2, the distance is 5 and the result (1.2, 1.6).
  if (dist <= max_step || dist == 0.0f) return {to.x, to.y, 0.0f};
  return {from.x + dx / dist * max_step, from.y + dy / dist * max_step, 0.0f};
}

}  // namespace hw
