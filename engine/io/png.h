// PNG files for pictures and screenshots: decode into a Texture (any PNG colour type,
// expanded to 8-bit RGBA) and encode a Texture. Encoding favours speed over size (zlib
// level 1 with the SUB filter), so that a 1280x720 capture encodes in about 20 ms; a
// picture whose pixels are all opaque is written without its alpha channel.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace hw {

// A PNG that cannot be read or written; the message names the file and the problem.
class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes PNG bytes. `what` names the source in messages (a file path).
Texture decode_png(const std::vector<uint8_t>& bytes, const std::string& what);
Texture read_png_file(const std::string& path);

std::vector<uint8_t> encode_png(const Texture& texture);
// Replaces the file whole (atomic_file.h), so a failed write never leaves half a picture.
void write_png_file(const Texture& texture, const std::string& path);

}  // namespace hw
