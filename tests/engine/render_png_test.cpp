// PNG files: what is written reads back the same, and broken files fail with a message
// naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/png.h"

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
    // The signature takes 8 bytes, the header chunk's length and type 8, width and height 8 and
    // the bit depth 1, which puts the colour type at byte 25.
    const std::vector<uint8_t> bytes = hw::encode_png(t);
    // An opaque picture goes without its alpha channel: colour type 2 in the header.
    EXPECT_EQ(bytes[25], opaque ? 2 : 6);
    const hw::Texture back = hw::decode_png(bytes, "memory");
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

}  // namespace
