/*
 * Stores a picture as a 16-byte header followed by its raw RGBA bytes, and reads it back after
 * checking every header field. Both directions build their numbers byte by byte, so the layout
 * does not depend on the host's byte order. Bad files and failed writes surface as PngError, which
 * lets a caller handle them like PNG trouble. A separate pass colours the transparent pixels
 * bordering visible ones.
 */
#include "engine/render/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/io/atomic_file.h"
#include "engine/io/png.h"

namespace hw {

namespace {

constexpr char kMagic[4] = {'H', 'W', 'P', 'X'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxSide = 16384;
constexpr size_t kHeader = 16;

// Each byte is widened before its shift, because a plain uint8_t would be promoted to signed int
// and a top byte of 128 or more would not fit after << 24. Bytes 0, 5, 0, 0 give 5 << 8 = 1280.
uint32_t get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void put32(uint8_t* p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose, while
// each throw after a successful open still closes the file.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Texture read_picture_file(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) throw PngError(path + ": cannot open the picture");
  uint8_t h[kHeader];
  // The length test comes first: after a short read, h is partly uninitialised and must not be
  // compared.
  if (std::fread(h, 1, kHeader, f.get()) != kHeader || std::memcmp(h, kMagic, 4) != 0)
    throw PngError(path + ": not a picture file of the build (no HWPX header)");
  if (get32(h + 4) != kVersion)
    throw PngError(path + ": a picture file of another version (" + std::to_string(get32(h + 4)) +
                   ")");
  const uint32_t w = get32(h + 8), ht = get32(h + 12);
  // Checked while still unsigned and before the resize, so a damaged header can ask for at most
  // 16384 x 16384 x 4 bytes, 1 GiB.
  if (w == 0 || ht == 0 || w > kMaxSide || ht > kMaxSide)
    throw PngError(path + ": a picture of " + std::to_string(w) + "x" + std::to_string(ht) +
                   " pixels is outside 1.." + std::to_string(kMaxSide) + " per side");
  Texture t;
  t.width = static_cast<int>(w);
  t.height = static_cast<int>(ht);
  t.rgba.resize(static_cast<size_t>(w) * ht * 4);
  // The pixels, then nothing: a cut or padded file is refused.
  if (std::fread(t.rgba.data(), 1, t.rgba.size(), f.get()) != t.rgba.size() ||
      std::fgetc(f.get()) != EOF)
    throw PngError(path + ": the picture file does not hold " + std::to_string(w) + "x" +
                   std::to_string(ht) + " pixels");
  return t;
}

void write_picture_file(const Texture& t, const std::string& path) {
  if (t.width <= 0 || t.height <= 0 ||
      t.rgba.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4)
    throw PngError(path + ": cannot write a picture of " + std::to_string(t.width) + "x" +
                   std::to_string(t.height) + " pixels");
  std::vector<uint8_t> bytes(kHeader + t.rgba.size());
  std::memcpy(bytes.data(), kMagic, 4);
  put32(bytes.data() + 4, kVersion);
  put32(bytes.data() + 8, static_cast<uint32_t>(t.width));
  put32(bytes.data() + 12, static_cast<uint32_t>(t.height));
  std::memcpy(bytes.data() + kHeader, t.rgba.data(), t.rgba.size());
  // The writer's exceptions are rethrown as PngError, the one type the header promises.
  try {
    write_file_atomic(path, bytes);
  } catch (const std::exception& e) {
    throw PngError(e.what());
  }
}

void bleed_edges(Texture& t) {
  const int w = t.width, h = t.height;
  if (w <= 0 || h <= 0 || t.rgba.size() < static_cast<size_t>(w) * h * 4) return;
  // Only pixels of alpha 0 change, and only visible ones are read: one pass in place.
  uint8_t* px = t.rgba.data();
  auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y)[3] != 0) continue;
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= w) continue;
          const uint8_t* p = at(xx, yy);
          if (p[3] == 0) continue;
          r += p[0], g += p[1], b += p[2], ++n;
        }
      }
      // No visible neighbour, so the colour stays as it was. Filled pixels keep alpha 0 and never
      // count as sources, which limits the bleed to one pixel.
      if (n == 0) continue;
      uint8_t* d = at(x, y);
      // Integer average, rounded down: reds of 200 and 101 give 301 / 2 = 150.
      d[0] = static_cast<uint8_t>(r / n);
      d[1] = static_cast<uint8_t>(g / n);
      d[2] = static_cast<uint8_t>(b / n);
    }
  }
}

}  // namespace hw
