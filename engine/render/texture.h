// A picture in memory: RGBA pixels, rows from the top (engine/io/pixels.h), with what
// drawing needs besides. Made from a PNG file's pixels, from a capture camera's pixels, or
// by code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/pixels.h"

namespace hw {

struct Texture : Pixels {
  uint64_t version = 0;  // bumped when the pixels change, so backends re-upload
  std::string name;      // the picture's name, when it came from content/art
  bool smooth = true;    // bilinear sampling when drawn scaled; false: nearest pixel
  // Pixels per pixel of the 720p layout (100 per world unit): 2 for the pictures the build
  // rasterizes at twice that, which are drawn at the same world size, scaled down.
  int density = 1;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace hw
