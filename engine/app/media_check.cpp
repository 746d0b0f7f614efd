#include "engine/app/media_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/audio/clip_file.h"
#include "engine/io/png.h"
#include "engine/scene/content_files.h"
#include "engine/scene/content_source.h"

namespace hw {

namespace fs = std::filesystem;

namespace {

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, not reflected, starting at 0,
// over the page with its checksum field taken as zero.
uint32_t ogg_crc(const uint8_t* p, size_t n) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xffu];
  return crc;
}

// Every page of an Ogg file whole and matching its checksum; a page cut off or damaged
// anywhere is what a decoder would stumble on.
bool check_ogg_pages(const std::vector<uint8_t>& b, std::string& error) {
  size_t at = 0;
  int page = 0;
  while (at < b.size()) {
    ++page;
    if (b.size() - at < 27 || std::memcmp(&b[at], "OggS", 4) != 0) {
      error = "no Ogg page where page " + std::to_string(page) + " should begin";
      return false;
    }
    const size_t segments = b[at + 26];
    if (b.size() - at < 27 + segments) {
      error = "page " + std::to_string(page) + " is cut off";
      return false;
    }
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += b[at + 27 + i];
    const size_t length = 27 + segments + body;
    if (b.size() - at < length) {
      error = "page " + std::to_string(page) + " is cut off";
      return false;
    }
    std::vector<uint8_t> copy(b.begin() + static_cast<std::ptrdiff_t>(at),
                              b.begin() + static_cast<std::ptrdiff_t>(at + length));
    const uint32_t stored = static_cast<uint32_t>(copy[22]) | static_cast<uint32_t>(copy[23]) << 8 |
                            static_cast<uint32_t>(copy[24]) << 16 |
                            static_cast<uint32_t>(copy[25]) << 24;
    std::memset(&copy[22], 0, 4);
    if (ogg_crc(copy.data(), copy.size()) != stored) {
      error = "page " + std::to_string(page) + " is damaged (its checksum does not match)";
      return false;
    }
    at += length;
  }
  return true;
}

// Whether a WAV file's "data" chunk holds all the samples it announces. Streaming writers
// leave the size open (0xffffffff): the data then runs to the end of the file.
bool check_wav_data(const std::vector<uint8_t>& b) {
  size_t at = 12;
  while (b.size() >= 8 && at <= b.size() - 8) {
    const uint32_t size = static_cast<uint32_t>(b[at + 4]) | static_cast<uint32_t>(b[at + 5]) << 8 |
                          static_cast<uint32_t>(b[at + 6]) << 16 |
                          static_cast<uint32_t>(b[at + 7]) << 24;
    if (std::memcmp(&b[at], "data", 4) == 0)
      return size == 0xffffffffu || size <= b.size() - at - 8;
    at += 8 + static_cast<size_t>(size) + (size & 1u);
  }
  return true;  // no data chunk: the header check has said so already
}

// What is wrong with one file, or empty when it decodes.
std::string problem_of(const fs::path& p, bool picture) {
  std::error_code ec;
  if (!fs::exists(p, ec)) return "missing file";
  if (!fs::is_regular_file(p, ec)) return "not a file";
  std::ifstream in(p, std::ios::binary);
  if (!in) return "cannot be opened";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) return "cannot be read";
  if (bytes.empty()) return "empty file";
  if (picture) {
    try {
      decode_png(bytes, p.string());
    } catch (const std::exception& e) {
      std::string what = e.what();
      // The decoder names the file itself; the report names it once, in front.
      const std::string prefix = p.string() + ": ";
      if (what.compare(0, prefix.size(), prefix) == 0) what.erase(0, prefix.size());
      return "corrupt picture: " + what;
    }
    return {};
  }
  ClipFileInfo info;
  std::string error;
  if (!read_clip_file(p.string(), info, error)) return "corrupt sound: " + error;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0 &&
      !check_ogg_pages(bytes, error))
    return "corrupt sound: " + error;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && !check_wav_data(bytes))
    return "corrupt sound: the \"data\" chunk is cut off";
  return {};
}

}  // namespace

std::vector<std::string> check_media(const std::string& content_dir) {
  const fs::path content = fs::path(content_dir).lexically_normal();
  fs::path base =
      content.filename().empty() ? content.parent_path().parent_path() : content.parent_path();
  std::vector<std::string> out;
  auto check = [&](const std::vector<fs::path>& files, bool picture) {
    for (const fs::path& p : files) {
      const std::string problem = problem_of(p, picture);
      if (problem.empty()) continue;
      const fs::path rel = p.lexically_normal().lexically_relative(base);
      out.push_back((rel.empty() ? p : rel).generic_string() + ": " + problem);
    }
  };
  check(content_files(content / "art", false, {".png"}), true);
  check(content_files(content / "audio", true, {".ogg", ".wav"}), false);
  return out;
}

// check_content (engine/scene) decodes the pictures and sounds through this.
const bool kMediaFileCheck = register_content_file_check(check_media);

}  // namespace hw
