#include "engine/audio/clip_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace hw {

namespace {

// Puts the bytes together little-endian on any host: 0x44 0xAC gives 0xAC44, which is 44100.
uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t u32(const unsigned char* p) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
  // fit after the shift by 24.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint64_t u64(const unsigned char* p) {
  return static_cast<uint64_t>(u32(p)) | static_cast<uint64_t>(u32(p + 4)) << 32;
}

bool read_exact(std::ifstream& in, unsigned char* out, size_t n) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  // A short read also leaves the stream in a failed state, so callers stop reading after false.
  return static_cast<size_t>(in.gcount()) == n;
}

// RIFF/WAVE: a "fmt " chunk with the rate and the bytes per second, and a "data" chunk.
bool read_wav(std::ifstream& in, uint64_t file_size, ClipFileInfo& info, std::string& error) {
  unsigned char head[12];
  if (!read_exact(in, head, 12) || std::memcmp(head + 8, "WAVE", 4) != 0) {
    error = "a RIFF file that is not WAVE audio";
    return false;
  }
  uint64_t at = 12;
  uint32_t byte_rate = 0;
  bool have_format = false;
  uint64_t data_size = 0;
  bool have_data = false;
  // Stops once both chunks are known, in whichever order they come. The condition also keeps body
  // within file_size, so the subtraction for the data chunk cannot wrap.
  while (at + 8 <= file_size && !(have_format && have_data)) {
    unsigned char chunk[8];
    in.seekg(static_cast<std::streamoff>(at));
    if (!read_exact(in, chunk, 8)) break;
    const uint64_t size = u32(chunk + 4);
    const uint64_t body = at + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !read_exact(in, fmt, 16)) {
        error = "a \"fmt \" chunk too short to describe the audio";
        return false;
      }
      info.channels = u16(fmt + 2);
      info.sample_rate = static_cast<int>(u32(fmt + 4));
      // The length comes from this rate alone, so the sample width need not be read.
      byte_rate = u32(fmt + 8);
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Streaming writers leave the size open (0xffffffff): the data runs to the end.
      data_size = std::min<uint64_t>(size, file_size - body);
      have_data = true;
    }
    // Chunks are padded to an even length: one at 12 with size 17 ends at 37, and the next starts
    // at 38.
    at = body + size + (size & 1);
  }
  if (!have_format) {
    error = "no \"fmt \" chunk";
    return false;
  }
  if (!have_data) {
    error = "no \"data\" chunk";
    return false;
  }
  if (byte_rate == 0 || info.sample_rate == 0 || info.channels == 0) {
    error = "a \"fmt \" chunk with a zero rate or channel count";
    return false;
  }
  // With 176400 bytes per second, 352800 bytes of data make 2 seconds.
  info.seconds = static_cast<double>(data_size) / byte_rate;
  return true;
}

// The granule position of the page that ends the file, when it is a page of `serial`
// after the first page (which ends at `after`): found by looking back from the end for
// the capture pattern of a page whose header and body run exactly to the end of the
// file. False when the tail holds no such page (bytes after the last page, another
// stream last, a file of one page): the caller walks the pages from the start instead.
bool last_page_granule(std::ifstream& in, uint64_t file_size, uint64_t after, uint32_t serial,
                       int64_t& granule) {
  constexpr uint64_t kTail = 27 + 255 + 255 * 255;  // the largest possible page
  if (file_size <= after) return false;
  const uint64_t start = std::max(after, file_size > kTail ? file_size - kTail : 0);
  std::vector<unsigned char> tail(static_cast<size_t>(file_size - start));
  in.clear();
  in.seekg(static_cast<std::streamoff>(start));
  if (!read_exact(in, tail.data(), tail.size())) return false;
  for (size_t at = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; at-- > 0;) {
    if (std::memcmp(&tail[at], "OggS", 4) != 0 || tail[at + 4] != 0) continue;
    const size_t segments = tail[at + 26];
    if (at + 27 + segments > tail.size()) continue;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += tail[at + 27 + i];
    if (at + 27 + segments + body != tail.size()) continue;
    if (u32(&tail[at + 14]) != serial) return false;
    granule = static_cast<int64_t>(u64(&tail[at + 6]));
    return true;
  }
  return false;
}

// Ogg: the first page carries the codec's identification header (rate, channels); the
// granule position of the stream's last page is its length in samples.
bool read_ogg(std::ifstream& in, uint64_t file_size, ClipFileInfo& info, std::string& error) {
  uint64_t at = 0;
  bool first = true;
  uint32_t serial = 0;
  double rate = 0.0;
  uint64_t skip = 0;  // Opus pre-skip, in 48 kHz samples
  int64_t last_granule = -1;
  while (at + 27 <= file_size) {
    unsigned char page[27];
    in.seekg(static_cast<std::streamoff>(at));
    if (!read_exact(in, page, 27)) break;
    if (std::memcmp(page, "OggS", 4) != 0) {
      if (first) {
        error = "not an Ogg file";
        return false;
      }
      break;  // trailing bytes after the last page
    }
    const int segments = page[26];
    unsigned char table[255];
    if (!read_exact(in, table, static_cast<size_t>(segments))) break;
    uint64_t body = 0;
    for (int i = 0; i < segments; ++i) body += table[i];
    if (first) {
      serial = u32(page + 14);
      unsigned char id[19] = {};
      const size_t n = static_cast<size_t>(std::min<uint64_t>(body, sizeof id));
      if (!read_exact(in, id, n)) {
        error = "an Ogg file cut off in its first page";
        return false;
      }
      if (n >= 16 && id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
        info.channels = id[11];
        rate = u32(id + 12);
      } else if (n >= 19 && std::memcmp(id, "OpusHead", 8) == 0) {
        info.channels = id[9];
        skip = u16(id + 10);
        rate = 48000.0;
      } else {
        error = "an Ogg file that holds neither Vorbis nor Opus audio";
        return false;
      }
      if (rate <= 0.0 || info.channels == 0) {
        error = "an Ogg stream with a zero rate or channel count";
        return false;
      }
      info.sample_rate = static_cast<int>(rate);
      first = false;
      // Most files end on their stream's last page: read it from the tail and skip the
      // walk over every page (a long track has hundreds).
      int64_t granule = -1;
      const uint64_t after = at + 27 + static_cast<uint64_t>(segments) + body;
      if (last_page_granule(in, file_size, after, serial, granule) && granule >= 0) {
        last_granule = granule;
        break;
      }
      in.clear();
    } else if (u32(page + 14) == serial) {
      const int64_t granule = static_cast<int64_t>(u64(page + 6));
      if (granule >= 0) last_granule = granule;
    }
    at += 27 + static_cast<uint64_t>(segments) + body;
  }
  if (first) {
    error = "not an Ogg file";
    return false;
  }
  if (last_granule < 0) {
    error = "an Ogg stream without audio pages";
    return false;
  }
  const uint64_t samples = static_cast<uint64_t>(last_granule) > skip ? last_granule - skip : 0;
  info.seconds = static_cast<double>(samples) / rate;
  return true;
}

}  // namespace

bool read_clip_file(const std::string& path, ClipFileInfo& info, std::string& error) {
  info = {};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  in.seekg(0, std::ios::end);
  const auto end = in.tellg();
  if (end < 0) {
    error = "cannot be read";
    return false;
  }
  const uint64_t size = static_cast<uint64_t>(end);
  in.seekg(0);
  unsigned char magic[4] = {};
  if (size < 4 || !read_exact(in, magic, 4)) {
    error = "too short to be a sound file";
    return false;
  }
  // read_wav reads its 12-byte header from the current position, so the magic must be unread
  // first.
  in.seekg(0);
  if (std::memcmp(magic, "RIFF", 4) == 0) return read_wav(in, size, info, error);
  if (std::memcmp(magic, "OggS", 4) == 0) return read_ogg(in, size, info, error);
  error = "neither a WAV nor an Ogg file";
  return false;
}

}  // namespace hw
