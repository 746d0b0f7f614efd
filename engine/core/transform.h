// The placement of an object: local position, rotation about z (degrees) and scale,
// relative to the parent. World values compose down the tree as 2D affine maps, so
// mirrored scales and rotations carry to children; z adds up unscaled and only orders
// drawing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class Transform : public Component {
 public:
  std::string_view type_name() const override { return "Transform"; }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  float local_rotation() const { return normalize_degrees(local_rotation_); }
  void set_local_rotation(float degrees);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);

  Vec3 position() const;
  void set_position(Vec3 p);
  void set_position_xy(float x, float y);
  // Euler z of the world rotation, read back in [0, 360).
  float rotation() const;
  void set_rotation(float degrees);
  // The z component of the world rotation quaternion: sin(a/2) with the sign of a,
  // where a is the rotation in (-180, 180].
  float rotation_quaternion_z() const;

  // Moves by d along the object's own axes: rotated, not scaled.
  void translate(Vec3 d);
  // Rotates about the object's own z axis.
  void rotate(float degrees) { set_local_rotation(local_rotation_ + degrees); }
  // Points the object's up axis along v (a pure rotation about z).
  void set_up(Vec3 v);
  Vec3 right() const;
  Vec3 up() const;

  // Maps a world point into the object's own frame, scale included.
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_point(Vec3 local) const;

  // The world map of this object (cached; rebuilt after any change up the tree).
  const Affine2& world_matrix() const;
  float world_z() const;
  // The parent changed: the cached world placement of this subtree is stale.
  void parent_changed() {
    dirty_ = false;
    invalidate();
  }

 private:
  friend class GameObject;
  void invalidate();
  Transform* parent_transform() const;

  Vec3 local_position_;
  float local_rotation_ = 0.0f;
  Vec3 local_scale_{1.0f, 1.0f, 1.0f};

  mutable Affine2 world_;
  mutable float world_z_ = 0.0f;
  mutable bool dirty_ = true;
};

// Move-towards in x and y by at most max_step, without overshoot; z becomes 0.
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);

}  // namespace hw
