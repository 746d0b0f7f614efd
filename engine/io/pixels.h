// Plain pixels: 8-bit RGBA, rows from the top. What a PNG decodes to and encodes from;
// render keeps its textures as pixels with drawing state added (engine/render/texture.h).
#pragma once

#include <cstdint>
#include <vector>

namespace hw {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace hw
