// The content check decodes every picture and sound file and names each broken one.
#include "engine/app/media_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/content_source.h"

namespace {

namespace fs = std::filesystem;

// An unreadable file gives an empty vector, which the size checks in SetUp() turn into a failure.
std::vector<char> bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& p, const std::vector<char>& b) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Builds a throwaway content tree per test and loads one healthy picture and two healthy sounds,
// which the test then writes out whole or damaged.
class MediaCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("hw_media_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown() may have left under the same name.
    fs::remove_all(root);
    content = root / "content";
    fs::create_directories(content / "scenes");
    png = bytes_of(fs::path(HW_TEST_DIR) / "fixtures/art/picture.png");
    ogg = bytes_of(fs::path(HW_SOURCE_DIR) / "content/audio/music/Muzyka_start.ogg");
    wav = bytes_of(fs::path(HW_TEST_DIR) / "fixtures/audio/clips/beep.wav");
    // These bounds also keep the offsets below in range: sizes are unsigned, so a 20-byte picture
    // would make png.size() - 30 wrap to a huge index.
    ASSERT_GT(png.size(), 100u);
    ASSERT_GT(ogg.size(), 1000u);
    ASSERT_GT(wav.size(), 100u);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root, content;
  std::vector<char> png, ogg, wav;
};

TEST_F(MediaCheck, EveryBrokenPictureAndSoundIsNamedAndTheHealthyOnesPass) {
  auto cut = [](std::vector<char> b, size_t n) {
    b.resize(n);
    return b;
  };
  // XOR with a nonzero value is sure to change the byte, 0x00 to 0x5a for example, and the length
  // stays the same, so only the contents can give the damage away.
  auto flip = [](std::vector<char> b, size_t at) {
    b[at] = static_cast<char>(b[at] ^ 0x5a);
    return b;
  };
  write(content / "art/Good.png", png);
  write(content / "art/Empty.png", {});
  write(content / "art/Cut.png", cut(png, png.size() / 2));
  write(content / "art/Words.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  write(content / "art/Pixels.png", flip(png, png.size() - 30));  // inside the image data
  write(content / "art/notes.txt", {'x'});                        // not a picture: skipped
  // The link is Gone.png and its target Removed.png never exists, so the folder lists a name that
  // cannot be opened.
  fs::create_symlink(content / "art/Removed.png", content / "art/Gone.png");
  write(content / "audio/Good.ogg", ogg);
  write(content / "audio/Good.wav", wav);
  write(content / "audio/music/Cut.ogg", cut(ogg, ogg.size() - 500));
  write(content / "audio/music/Damaged.ogg", flip(ogg, ogg.size() / 2));
  write(content / "audio/Empty.wav", {});
  // The header still states the full length, so the data chunk promises more than the file holds.
  write(content / "audio/Short.wav", cut(wav, wav.size() - 100));
  write(content / "audio/Noise.wav", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'J', 'U', 'N', 'K'});

  const std::vector<std::string> found = hw::check_media(content.string());
  // The order is part of the check, since found[i] is compared with names[i]: paths sorted by
  // byte, capitals before lower case, so audio/Short.wav precedes audio/music/Cut.ogg.
  const std::vector<std::string> names = {
      "content/art/Cut.png",         "content/art/Empty.png",
      "content/art/Gone.png",        "content/art/Pixels.png",
      "content/art/Words.png",       "content/audio/Empty.wav",
      "content/audio/Noise.wav",     "content/audio/Short.wav",
      "content/audio/music/Cut.ogg", "content/audio/music/Damaged.ogg"};
  ASSERT_EQ(found.size(), names.size()) << ::testing::PrintToString(found);
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(found[i].rfind(names[i] + ": ", 0), 0u) << found[i];
  EXPECT_EQ(found[1], "content/art/Empty.png: empty file");
  EXPECT_EQ(found[2], "content/art/Gone.png: missing file");
  EXPECT_EQ(found[5], "content/audio/Empty.wav: empty file");
  EXPECT_NE(found[3].find("corrupt picture"), std::string::npos) << found[3];
  EXPECT_NE(found[7].find("\"data\" chunk is cut off"), std::string::npos) << found[7];
  EXPECT_NE(found[8].find("cut off"), std::string::npos) << found[8];
  EXPECT_NE(found[9].find("checksum"), std::string::npos) << found[9];

  // The content check fails and logs each of them; with them gone it passes.
  hw::Log log;
  log.set_echo(false);
  EXPECT_FALSE(hw::check_content(content.string(), log));
  for (const std::string& f : found) EXPECT_TRUE(log.has(f)) << f;
  // The names start with content/, so they are resolved from its parent. remove() deletes the link
  // Gone.png itself, though its target is missing.
  for (const std::string& n : names) fs::remove(content.parent_path() / n);
  hw::Log clean;
  clean.set_echo(false);
  EXPECT_TRUE(hw::check_content(content.string(), clean));
  EXPECT_TRUE(hw::check_media(content.string()).empty());
}

// The game's own pictures and sounds all decode.
TEST(MediaCheckGame, TheGamesOwnFilesDecode) {
  // Comparing with an empty list, not calling empty(), makes a failure print the broken files.
  EXPECT_EQ(hw::check_media(hw::default_content_dir()), std::vector<std::string>{});
}

}  // namespace
