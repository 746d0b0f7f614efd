// The atomic writer's temporary files: which names are its own, and the clean-up of those a
// killed writer left behind, which must never touch any other file nor a running writer's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/atomic_file.h"

namespace {

namespace fs = std::filesystem;

TEST(TempFileNames, OnlyTheWritersExactPatternIsATemporaryFile) {
  const struct {
    const char* name;
    bool temp;
  } cases[] = {
      {".save 1.txt.tmp4242-0", true},
      {".save sound_levels.txt.tmp17-123", true},
      {".a.tmp1.tmp2-3", true},  // the file's own name may hold ".tmp"
      {".x.tmp1-0", true},
      {"save 1.txt", false},
      {"save 1.txt.tmp4242-0", false},  // no leading dot
      {"..tmp4242-0", false},           // empty file name
      {".save 1.txt.tmp4242-", false},
      {".save 1.txt.tmp-0", false},
      {".save 1.txt.tmp0-0", false},  // no process has id 0
      {".save 1.txt.tmp42x-0", false},
      {".save 1.txt.tmp42-0x", false},
      {".save 1.txt.tmp42-0.bak", false},
      {".save 1.txt.tmp4242", false},
      {".save 1.txt.TMP4242-0", false},
      {".save 1.txt.tmp12345678901-0", false},  // not a process id
      {".", false},
      {"..", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hw::is_temp_file_name(c.name), c.temp) << c.name;
}

class LeftoverTempFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "hw-tempfiles-XXXXXX").string();
    dir_ = mkdtemp(t.data());
    // A process that has ended: its id names no running process (until the system reuses it).
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    dead_ = std::to_string(child);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void touch(const std::string& name, size_t bytes = 3) {
    std::ofstream(dir_ + "/" + name) << std::string(bytes, 'x');
  }
  bool exists(const std::string& name) const {
    return fs::exists(fs::symlink_status(dir_ + "/" + name));
  }

  std::string dir_;
  std::string dead_;
};

TEST_F(LeftoverTempFiles, DeadWritersFilesGoEverythingElseStays) {
  const std::vector<std::string> gone = {".save 1.txt.tmp" + dead_ + "-0",
                                         ".save 1.txt.tmp" + dead_ + "-7",
                                         ".save sound_levels.txt.tmp" + dead_ + "-1"};
  for (const auto& n : gone) touch(n, 41 * 1024);
  // Our own id: an earlier process's file, since this one has written nothing yet.
  const std::string own = ".save 2.txt.tmp" + std::to_string(getpid()) + "-0";
  touch(own);
  // A running process's file is being written right now.
  const std::string live = ".save 1.txt.tmp" + std::to_string(getppid()) + "-0";
  touch(live);
  const std::vector<std::string> kept = {"save 1.txt", "Screenshot_1.png", "hellworks.log",
                                         ".save 1.txt.tmp" + dead_ + "-0.bak",
                                         "save 1.txt.tmp" + dead_ + "-0"};
  for (const auto& n : kept) touch(n);
  fs::create_directory(dir_ + "/sub");
  touch("sub/.save 1.txt.tmp" + dead_ + "-0");
  fs::create_directory(dir_ + "/.dir.tmp" + dead_ + "-0");
  fs::create_symlink(dir_ + "/save 1.txt", dir_ + "/.link.tmp" + dead_ + "-0");

  std::vector<std::string> removed = hw::remove_leftover_temp_files(dir_);
  std::vector<std::string> expected = gone;
  expected.push_back(own);
  std::sort(expected.begin(), expected.end());
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, expected);
  for (const auto& n : expected) EXPECT_FALSE(exists(n)) << n;
  EXPECT_TRUE(exists(live));
  for (const auto& n : kept) EXPECT_TRUE(exists(n)) << n;
  EXPECT_TRUE(exists("sub/.save 1.txt.tmp" + dead_ + "-0"));
  EXPECT_TRUE(fs::is_directory(dir_ + "/.dir.tmp" + dead_ + "-0"));
  EXPECT_TRUE(exists(".link.tmp" + dead_ + "-0"));
  EXPECT_TRUE(exists("save 1.txt"));  // the link's target
}

TEST_F(LeftoverTempFiles, AMissingFolderIsNoError) {
  EXPECT_TRUE(hw::remove_leftover_temp_files(dir_ + "/none").empty());
}

}  // namespace
