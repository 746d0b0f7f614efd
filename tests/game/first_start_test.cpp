// The first start, run as the real program on a fresh data folder: the terminal stays
// clear of ordinary log lines (the missing settings, the sounds still to be made), which
// all go to hellworks.log in the data folder; --verbose shows them in the terminal too.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class FirstStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "hw-firststart-XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir_ = t;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program headless on a data folder of its own; the exit status, with what it
  // wrote to standard error in `err`.
  int run(const std::string& data, const std::string& args, std::string& err) {
    const fs::path err_file = dir_ / (data + ".err");
    const std::string command = "'" + std::string(HW_PROGRAM) + "' --headless --data-dir '" +
                                (dir_ / data).string() + "' " + args + " >/dev/null 2>'" +
                                err_file.string() + "'";
    const int st = std::system(command.c_str());
    err = read_text(err_file);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }

  fs::path dir_;
};

TEST_F(FirstStart, TheTerminalShowsNoOrdinaryLinesAndTheLogFileKeepsThemAll) {
  // The tutorial plays sounds that have no file yet, some more than once.
  std::string err;
  ASSERT_EQ(run("plain", "--scene 2 --frames 900", err), 0);
  EXPECT_EQ(err, "");
  const std::string log = read_text(dir_ / "plain" / "hellworks.log");
  EXPECT_EQ(count(log, "Ошибка загрузки\n"), 1) << log;
  // One line per clip, however often it plays.
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("audio: ", 0) == 0) {
      EXPECT_EQ(count(log, line + "\n"), 1) << line;
    }

  ASSERT_EQ(run("verbose", "--scene 2 --frames 900 --verbose", err), 0);
  EXPECT_EQ(err, read_text(dir_ / "verbose" / "hellworks.log"));
  EXPECT_EQ(count(err, "Ошибка загрузки\n"), 1) << err;
}

TEST_F(FirstStart, WarningsStillReachTheTerminal) {
  // A log file that cannot be opened (a folder holds its name) is a warning; the game runs.
  fs::create_directories(dir_ / "blocked" / "hellworks.log");
  std::string err;
  ASSERT_EQ(run("blocked", "--frames 10", err), 0);
  EXPECT_EQ(err.rfind("WARNING: cannot open the log file ", 0), 0u) << err;
  EXPECT_EQ(count(err, "Ошибка загрузки"), 0) << err;
}

}  // namespace
