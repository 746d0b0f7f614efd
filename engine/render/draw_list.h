// One frame as every backend draws it: a list of commands in pixels of the render target
// (origin top left, y down). Fills overwrite a rectangle with a colour (no blending);
// triangle batches are blended over what is there (source alpha over), textured or not,
// and clipped to a rectangle. Vertex colours multiply the texture's. The software
// renderer and the SDL window draw the same list, so they show the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace hw {

struct DrawVertex {
  float x = 0.0f, y = 0.0f;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0.0f, v = 0.0f;
};

struct DrawCommand {
  enum class Kind { Fill, Triangles };
  Kind kind = Kind::Triangles;
  Viewport rect;       // Fill: the rectangle; Triangles: the clip rectangle
  Color color;         // Fill
  TexturePtr texture;  // Triangles: null for flat colour
  size_t first_index = 0;
  size_t index_count = 0;
};

// Clamps a colour channel to 0..1 and rounds it to 8 bits.
uint8_t to_byte(float c);

class DrawList {
 public:
  void clear();
  void fill(const Viewport& rect, Color color);
  // Starts a run of triangles; consecutive runs with the same texture and clip merge.
  // Returns the index of the first vertex to add.
  int begin(const TexturePtr& texture, const Viewport& clip);
  void vertex(const DrawVertex& v) { vertices_.push_back(v); }
  void triangle(int a, int b, int c);
  // A convex fan over vertices first..first+count-1.
  void fan(int first, int count);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace hw
