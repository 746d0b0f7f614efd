// The engine log's routing: every line to memory and to the log file; the terminal shows
// warnings and errors, everything in verbose mode, nothing with its echo off.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A stand-in for standard error that the test can read back.
class Terminal {
 public:
  // tmpfile() gives null on failure, hence the null checks in the destructor and in SetUp(); the
  // file is deleted when it is closed.
  Terminal() : file_(std::tmpfile()) {}
  ~Terminal() {
    if (file_) std::fclose(file_);
  }
  std::FILE* file() const { return file_; }
  // Flushes what the log wrote and goes back to the start, a step the stream needs between writing
  // and reading. Each call therefore returns the whole text so far, not just the newest lines.
  std::string text() const {
    std::fflush(file_);
    std::rewind(file_);
    std::string out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
    return out;
  }

 private:
  std::FILE* file_;
};

class LogRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() overwrites the six X's in place, so the template must be a writable string and
    // dir_ is taken from it afterwards.
    std::string t = (fs::temp_directory_path() / "hw-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir_ = t;
    ASSERT_NE(terminal_.file(), nullptr);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file_text(const std::string& name) const {
    std::ifstream in(fs::path(dir_) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The same lines of every level, written through a log set up by the caller.
  static void write_each_level(hw::Log& log) {
    // The text speaks of a loading error but carries no tag, so it counts as an ordinary line.
    log.write("Ошибка загрузки");
    log.warning("audio: no sound device");
    log.error("scene 4: no such file");
    // A tag typed into write() routes the line as warning() and error() do, and no second tag is
    // added.
    log.write("WARNING: tagged by hand");
    log.write("ERROR: tagged by hand");
  }

  std::string dir_;
  Terminal terminal_;
};

constexpr const char* kAllLines =
    "Ошибка загрузки\n"
    "WARNING: audio: no sound device\n"
    "ERROR: scene 4: no such file\n"
    "WARNING: tagged by hand\n"
    "ERROR: tagged by hand\n";

TEST_F(LogRouting, OrdinaryLinesStayOffTheTerminalButEveryLineReachesTheFile) {
  hw::Log log;
  log.set_terminal(terminal_.file());
  log.open_file((fs::path(dir_) / "hellworks.log").string());
  write_each_level(log);
  log.close_file();

  EXPECT_EQ(terminal_.text(),
            "WARNING: audio: no sound device\n"
            "ERROR: scene 4: no such file\n"
            "WARNING: tagged by hand\n"
            "ERROR: tagged by hand\n");
  EXPECT_EQ(file_text("hellworks.log"), kAllLines);
  ASSERT_EQ(log.lines().size(), 5u);
  EXPECT_TRUE(log.has("Ошибка загрузки"));

  // The file is appended to, so an earlier run's lines stay.
  hw::Log again;
  again.set_echo(false);
  again.open_file((fs::path(dir_) / "hellworks.log").string());
  again.write("second run");
  again.close_file();
  EXPECT_EQ(file_text("hellworks.log"), std::string(kAllLines) + "second run\n");
}

TEST_F(LogRouting, VerboseShowsEveryLineAndEchoOffShowsNone) {
  struct Case {
    bool echo, verbose;
    std::string terminal;
  };
  // Echo off wins over verbose, as the second case shows; echo on without verbose is the test
  // above.
  const Case cases[] = {
      {true, true, kAllLines},
      {false, true, ""},
      {false, false, ""},
  };
  for (const Case& c : cases) {
    Terminal t;
    hw::Log log;
    log.set_terminal(t.file());
    log.set_echo(c.echo);
    log.set_verbose(c.verbose);
    write_each_level(log);
    EXPECT_EQ(t.text(), c.terminal) << "echo " << c.echo << ", verbose " << c.verbose;
    EXPECT_EQ(log.lines().size(), 5u);  // memory keeps everything whatever is shown
  }
}

TEST_F(LogRouting, AnUnopenableLogFileIsAWarningOnTheTerminal) {
  hw::Log log;
  log.set_terminal(terminal_.file());
  log.open_file((fs::path(dir_) / "no such folder" / "hellworks.log").string());
  log.write("still kept in memory");
  // rfind() from position 0 can match only at the start, so this is a prefix test that leaves the
  // rest of the message open.
  EXPECT_EQ(terminal_.text().rfind("WARNING: cannot open the log file ", 0), 0u)
      << terminal_.text();
  EXPECT_TRUE(log.has("still kept in memory"));
}

TEST(LogVerbosity, LogsMadeAfterTheCommandLineChoseVerboseStartVerbose) {
  // The default is shared by the whole process, so it is put back for later tests. Both logs are
  // asked only after that, which proves each took its setting when it was made: reading the
  // default live would give them the same answer.
  const bool before = hw::Log::verbose_default();
  hw::Log::set_verbose_default(true);
  hw::Log verbose;
  hw::Log::set_verbose_default(false);
  hw::Log quiet;
  hw::Log::set_verbose_default(before);
  EXPECT_TRUE(verbose.verbose());
  EXPECT_FALSE(quiet.verbose());
}

}  // namespace
