// The software renderer: draws a DrawList into an RGBA picture in memory with its own
// rasterizer. Triangles cover the pixels whose centres they contain (top-left rule for
// shared edges, so neighbouring triangles never overlap or leave gaps); colour and
// texture coordinates are interpolated linearly; textures are sampled nearest or
// bilinear (Texture::smooth) with clamped edges; blending is source alpha over, as SDL's.
// The same list always gives the same pixels, so golden images are stable.
#pragma once

#include "engine/render/renderer.h"

namespace hw {

class SoftwareTarget : public RenderBackend {
 public:
  SoftwareTarget(int width, int height);

  int width() const override { return picture_.width; }
  int height() const override { return picture_.height; }
  void draw(const DrawList& list) override;

  // A new size; the pixels are undefined until the next draw (every frame covers the whole
  // target: bars, viewport, then the picture).
  void resize(int width, int height);

  const Texture& picture() const { return picture_; }
  Texture take_picture() { return std::move(picture_); }

 private:
  Texture picture_;
};

}  // namespace hw
