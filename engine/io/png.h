// PNG files for pictures and screenshots: decode into plain pixels (any PNG colour type,
// expanded to 8-bit RGBA) and encode pixels (a render texture is pixels too). Encoding favours
// speed over size (zlib level 1 with the SUB filter), so that a 1280x720 capture encodes in about
// 20 ms; a picture whose pixels are all opaque is written without its alpha channel.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/pixels.h"

namespace hw {

// A PNG that cannot be read or written; the message names the file and the problem.
class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest picture a decode accepts, checked against the PNG's header before any pixel
// is allocated (a tiny file can claim any size). Either way round: a picture fits when its
// longer side is at most `long_side` and its shorter side at most `short_side`.
struct PngBound {
  uint32_t long_side;
  uint32_t short_side;
};

// Any picture of the game's art: up to 16384 pixels per side.
inline constexpr PngBound kAnyPicture{16384, 16384};
// A screenshot is at most the largest screen the game runs on: 8K UHD, 7680x4320 (the
// resolution choices end at 3840x2160; a display's own size may be larger).
inline constexpr PngBound kScreenshotBound{7680, 4320};

// Decodes PNG bytes. `what` names the source in messages (a file path). A picture larger
// than `bound` is refused with a PngError before its pixels are allocated.
Pixels decode_png(const std::vector<uint8_t>& bytes, const std::string& what,
                  PngBound bound = kAnyPicture);
Pixels read_png_file(const std::string& path, PngBound bound = kAnyPicture);

std::vector<uint8_t> encode_png(const Pixels& pixels);
// Replaces the file whole (atomic_file.h), so a failed write never leaves half a picture.
void write_png_file(const Pixels& pixels, const std::string& path);

}  // namespace hw
