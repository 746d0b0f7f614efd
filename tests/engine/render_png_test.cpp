// PNG files: what is written reads back the same, and broken files fail with a message
// naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/png.h"
#include "engine/render/texture.h"

namespace {

// Each colour channel follows its own formula, so swapped axes or channels change the bytes.
// Products wrap at 256: row 20 gives 20 * 13 = 260, stored as 4. When not opaque, alpha is x + y,
// at most 56 in the 37x21 picture.
hw::Texture gradient(int w, int h, bool opaque) {
  hw::Texture t;
  t.width = w;
  t.height = h;
  t.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = t.rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
      p[0] = static_cast<uint8_t>(x * 7);
      p[1] = static_cast<uint8_t>(y * 13);
      p[2] = static_cast<uint8_t>((x ^ y) * 3);
      p[3] = opaque ? 255 : static_cast<uint8_t>(x + y);
    }
  return t;
}

// A PNG whose header claims `w`x`h` pixels while holding the pixels of a 2x2 picture,
// with the header's checksum made right, so that only the size is wrong.
std::vector<uint8_t> claiming_size(uint32_t w, uint32_t h) {
  std::vector<uint8_t> bytes = hw::encode_png(gradient(2, 2, true));
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  };
  put32(16, w);  // IHDR data starts after the signature (8), length (4) and type (4)
  put32(20, h);
  uint32_t crc = 0xffffffffu;
  for (size_t i = 12; i < 29; ++i) {  // the chunk type and its 13 data bytes
    crc ^= bytes[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  put32(29, ~crc);
  return bytes;
}

// Another exception type escapes from here and fails the test. The text for a run without an error
// matches none of the expected message starts.
std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const hw::PngError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(RenderPng, RoundTripKeepsEveryPixel) {
  for (bool opaque : {true, false}) {
    const hw::Texture t = gradient(37, 21, opaque);
    const std::vector<uint8_t> bytes = hw::encode_png(t);
    // An opaque picture goes without its alpha channel: colour type 2 in the header.
    EXPECT_EQ(bytes[25], opaque ? 2 : 6);
    const hw::Pixels back = hw::decode_png(bytes, "memory");
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.rgba, t.rgba) << (opaque ? "opaque" : "with alpha");
  }
}

TEST(RenderPng, FilesAreWrittenWholeAndReadBack) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "hw_png_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "shot.png").string();
  const hw::Texture t = gradient(64, 32, false);
  hw::write_png_file(t, path);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  EXPECT_EQ(hw::read_png_file(path).rgba, t.rgba);

  // The signature is right, so the reader has to fail on what follows it. The temporary stream
  // closes at the end of the statement, before the file is read.
  std::ofstream(dir / "broken.png") << "\x89PNG\r\n\x1a\nnot really";
  struct Case {
    std::string what, message_start;
    std::function<void()> run;
  };
  const std::string broken = (dir / "broken.png").string();
  const std::string missing = (dir / "missing.png").string();
  const std::string no_dir = (dir / "no" / "such" / "shot.png").string();
  const Case cases[] = {
      {"broken", broken + ": not a readable PNG", [&] { hw::read_png_file(broken); }},
      {"missing", missing + ": ", [&] { hw::read_png_file(missing); }},
      {"no folder", no_dir + ": ", [&] { hw::write_png_file(t, no_dir); }},
      {"no pixels", "cannot encode a picture of 0x0 pixels",
       [&] { hw::encode_png(hw::Texture{}); }},
  };
  for (const Case& c : cases) {
    const std::string m = error_of(c.run);
    // rfind from position 0 matches only at the start, so the wording after the prefix may vary.
    EXPECT_EQ(m.rfind(c.message_start, 0), 0u) << c.what << ": " << m;
  }
  std::filesystem::remove_all(dir);
}

TEST(RenderPng, ASizeBeyondTheBoundIsRefusedFromTheHeader) {
  // A small file can claim any size; the bound decides before anything is allocated.
  // Sizes within the bound get past it and fail on their missing pixels instead.
  struct Case {
    uint32_t w, h;
    hw::PngBound bound;
    bool refused;
  };
  const Case cases[] = {
      {16384, 16384, hw::kScreenshotBound, true}, {7681, 10, hw::kScreenshotBound, true},
      {4321, 4321, hw::kScreenshotBound, true},   {10, 7681, hw::kScreenshotBound, true},
      {7680, 4320, hw::kScreenshotBound, false},  {4320, 7680, hw::kScreenshotBound, false},
      {16385, 1, hw::kAnyPicture, true},          {7681, 10, hw::kAnyPicture, false},
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    const std::vector<uint8_t> bytes = claiming_size(c.w, c.h);
    const std::string m = error_of([&] { hw::decode_png(bytes, "shot.png", c.bound); });
    const std::string refusal = "shot.png: a PNG of " + size + " pixels is outside 1..";
    if (c.refused)
      EXPECT_EQ(m.rfind(refusal, 0), 0u) << size << ": " << m;
    else
      EXPECT_EQ(m.rfind("shot.png: broken PNG data", 0), 0u) << size << ": " << m;
  }
  EXPECT_NE(error_of([&] {
              hw::decode_png(claiming_size(7681, 10), "s", hw::kScreenshotBound);
            }).find("outside 1..7680 by 1..4320 pixels"),
            std::string::npos);
}

}  // namespace
