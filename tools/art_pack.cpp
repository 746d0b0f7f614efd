// The build's last step for a picture: hw_art_pack IN.png OUT.hwpx reads the rasterized
// PNG and writes its pixels as the game draws them (edges bled, engine/render/picture_file.h),
// so that the game reads them without decoding a PNG.
#include <cstdio>
#include <exception>

#include "engine/io/png.h"
#include "engine/render/picture_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hw_art_pack IN.png OUT.hwpx\n");
    return 2;
  }
  try {
    hw::Texture t;
    static_cast<hw::Pixels&>(t) = hw::read_png_file(argv[1]);
    hw::bleed_edges(t);
    hw::write_picture_file(t, argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hw_art_pack: %s\n", e.what());
    return 1;
  }
  return 0;
}
