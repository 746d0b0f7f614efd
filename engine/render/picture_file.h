// Pictures as the build keeps them for the game: NAME.hwpx beside NAME.png in the build's
// art folder, the pixels exactly as they are drawn (RGBA rows from the top, edges bled), so
// that entering a scene costs a file read instead of a PNG decode (a full background at
// twice the 720p density is 15-30 MB of pixels, 60-80 ms to decode). The file: "HWPX",
// then the format version (1), the width and the height as 32-bit little-endian numbers,
// then width x height x 4 bytes. A file whose header or size is wrong is refused.
#pragma once

#include <string>

#include "engine/render/texture.h"

namespace hw {

// Throws PngError (engine/io/png.h) naming the file and the problem.
Texture read_picture_file(const std::string& path);
void write_picture_file(const Texture& picture, const std::string& path);

// Gives the fully transparent pixels next to visible ones the average colour of those
// neighbours (alpha stays 0), so that filtering a scaled picture blends its edges toward
// the picture's own colours instead of darkening them with the transparent pixels' black.
void bleed_edges(Texture& t);

}  // namespace hw
