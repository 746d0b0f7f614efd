/*
 * Converts between PNG data and RGBA pixels through libpng. Decoding uses its simplified png_image
 * interface, which reads the header first so that the size can be checked before the pixels are
 * allocated. Encoding uses the classic interface, whose callbacks append to a byte vector and
 * report errors by a long jump back into encode_rows. The file functions wrap these two and turn
 * FileError into PngError, so a caller has one type to catch.
 */
#include "engine/io/png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/io/atomic_file.h"

namespace hw {

namespace {

// Handed to libpng as both its I/O pointer and its error pointer. An empty `error` means that no
// message has been reported.
struct WriteState {
  std::vector<uint8_t>* out;
  char error[256];
};

void write_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  state->out->insert(state->out->end(), data, data + length);
}

// Nothing to flush, as the bytes go straight into a vector.
void flush_bytes(png_structp) {}

// libpng requires that an error handler does not return. The message is copied before the jump,
// cut to 255 characters if longer.
void on_write_error(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::snprintf(state->error, sizeof state->error, "%s", message);
  png_longjmp(png, 1);
}

void on_write_warning(png_structp, png_const_charp) {}

bool all_opaque(const Pixels& t) {
  const uint8_t* p = t.rgba.data();
  const size_t n = t.rgba.size();
  for (size_t i = 3; i < n; i += 4)
    if (p[i] != 255) return false;
  return true;
}

// Builds the file as libpng writes it. Kept apart from encode_png so that nothing with a
// destructor lives between setjmp and a longjmp out of libpng.
bool encode_rows(const Pixels& t, bool opaque, const std::vector<png_bytep>& rows,
                 WriteState& state) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, on_write_error, on_write_warning);
  if (!png) {
    std::snprintf(state.error, sizeof state.error, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Reached a second time, with a nonzero result, when a later libpng call fails; both structs are
  // then released here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!state.error[0]) std::snprintf(state.error, sizeof state.error, "out of memory");
    return false;
  }
  png_set_write_fn(png, &state, write_bytes, flush_bytes);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(t.width), static_cast<png_uint_32>(t.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // The opaque picture drops its alpha byte as it is written.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  // The rows hold four bytes a pixel in either case. Without the filler setting libpng would read
  // an opaque picture's rows as three bytes a pixel and shift its colours.
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

Pixels decode_png(const std::vector<uint8_t>& bytes, const std::string& what, PngBound bound) {
  png_image image;
  // libpng requires the struct zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    const std::string message = image.message;
    png_image_free(&image);
    throw PngError(what + ": not a readable PNG (" + message + ")");
  }
  const png_uint_32 longer = std::max(image.width, image.height);
  const png_uint_32 shorter = std::min(image.width, image.height);
  if (shorter == 0 || longer > bound.long_side || shorter > bound.short_side) {
    png_image_free(&image);
    throw PngError(what + ": a PNG of " + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + " pixels is outside 1.." +
                   std::to_string(bound.long_side) + " by 1.." + std::to_string(bound.short_side) +
                   " pixels");
  }
  // Must be set before PNG_IMAGE_SIZE, which takes the bytes per pixel from the format.
  image.format = PNG_FORMAT_RGBA;
  Pixels t;
  t.width = static_cast<int>(image.width);
  t.height = static_cast<int>(image.height);
  t.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows from the top. On success libpng has released its
  // own state, so the normal return needs no png_image_free.
  if (!png_image_finish_read(&image, nullptr, t.rgba.data(), 0, nullptr)) {
    const std::string message = image.message;
    png_image_free(&image);
    throw PngError(what + ": broken PNG data (" + message + ")");
  }
  return t;
}

Pixels read_png_file(const std::string& path, PngBound bound) {
  constexpr size_t kMaxFileBytes = 256u << 20;
  try {
    return decode_png(read_whole_file(path, kMaxFileBytes), path, bound);
  } catch (const FileError& e) {
    throw PngError(e.what());
  }
}

std::vector<uint8_t> encode_png(const Pixels& t) {
  // The size must match exactly, since the row pointers below are computed from width and height
  // alone. Widening before multiplying keeps the product out of int range limits.
  if (t.width <= 0 || t.height <= 0 ||
      t.rgba.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4)
    throw PngError("cannot encode a picture of " + std::to_string(t.width) + "x" +
                   std::to_string(t.height) + " pixels with " + std::to_string(t.rgba.size()) +
                   " bytes");
  const bool opaque = all_opaque(t);
  // Points into t.rgba without copying. The cast only suits libpng's signature; writing does not
  // change the rows.
  std::vector<png_bytep> rows(static_cast<size_t>(t.height));
  for (int y = 0; y < t.height; ++y)
    rows[static_cast<size_t>(y)] =
        const_cast<png_bytep>(t.rgba.data() + static_cast<size_t>(y) * t.width * 4);
  std::vector<uint8_t> out;
  // A first guess that the vector may outgrow: 1280x720 reserves 921600 bytes.
  out.reserve(t.rgba.size() / 4);
  WriteState state{&out, {0}};
  if (!encode_rows(t, opaque, rows, state))
    throw PngError(std::string("cannot encode the picture: ") + state.error);
  return out;
}

// Encoding finishes before the file is touched, so a picture that cannot be encoded leaves an
// existing file as it was.
void write_png_file(const Pixels& texture, const std::string& path) {
  const std::vector<uint8_t> bytes = encode_png(texture);
  try {
    write_file_atomic(path, bytes);
  } catch (const FileError& e) {
    throw PngError(e.what());
  }
}

}  // namespace hw
