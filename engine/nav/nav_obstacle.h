// A navigation obstacle: a box or a convex polygon in its object's own frame, placed in the
// world by the object's full transform, that cuts its outline (grown by the navigation's
// agent radius) out of the scene's walkable mesh.
//
// It counts only while it is enabled and its object is effectively active: switching
// either off opens the mesh again, switching both on closes it. Moving the object (or a
// parent) while it counts, by more than a quarter of the mesh's cell in all, rebuilds the
// mesh as well. The rebuild happens the next time the mesh is used (an agent walks or
// plans), so a door toggled several times in a frame costs one build.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hw {

class Navigation;

class NavObstacle : public Component {
 public:
  static constexpr std::string_view kTypeName = "Obstacle";
  std::string_view type_name() const override { return kTypeName; }

  enum class Shape { Box, Polygon };

  NavObstacle() { set_box({1.0f, 1.0f}); }

  // A box of `size` centred on `offset`.
  void set_box(Vec2 size, Vec2 offset = {});
  // A convex polygon; `offset` is added to every point.
  void set_polygon(std::vector<Vec2> points, Vec2 offset = {});
  Shape shape() const { return shape_; }

  // The outline in the world as the object is placed now.
  std::vector<Vec2> world_outline() const;

  ~NavObstacle() override;
  void on_become_active() override;
  void on_become_inactive() override;

 private:
  void changed();

  Shape shape_ = Shape::Box;
  std::vector<Vec2> local_;    // the outline in the object's frame
  Navigation* nav_ = nullptr;  // set while it counts
};

}  // namespace hw
