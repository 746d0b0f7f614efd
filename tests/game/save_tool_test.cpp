// `hellworks save dump` and `save write`, run as the real program: every golden file is
// written byte for byte from its text and dumped back to its value lines; bad input gives
// a message naming the file and a failing exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The macro is wrapped in std::string so that + joins the parts, and the closing slash lets a bare
// file name be appended.
const std::string kFixtures = std::string(HW_TEST_DIR) + "/fixtures/nrbf/";

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Drops blank lines and those starting with '#', and ends each kept line with a newline, so
// "a\n\n# x\nb" becomes "a\nb\n" and a missing last newline makes no difference.
std::string value_lines(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out += line + "\n";
  return out;
}

// Single quotes keep the shell from splitting or expanding a path; `s` must not contain one
// itself.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

struct Result {
  int status = -1;
  std::string out;
};

// Runs the program with `args` (already quoted), standard error joined to the output.
Result run(const std::string& args) {
  Result r;
  // popen goes through the shell, which is what lets `args` carry its own "< file" redirection.
  FILE* p = popen((quoted(HW_PROGRAM) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = pclose(p);
  // A run ended by a signal has no exit status and stays at -1, which no test expects.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class SaveTool : public ::testing::Test {
 protected:
  TempDir tmp_{"hw-savetool"};
  // Initialised from tmp_, so it must be declared after it.
  std::string dir_ = tmp_.path();
};

TEST_F(SaveTool, EveryGoldenFileIsWrittenFromItsTextAndDumpedToItsValueLines) {
  int seen = 0;
  for (const auto& e : fs::directory_iterator(kFixtures)) {
    if (e.path().extension() != ".bin") continue;
    ++seen;
    const std::string bin = e.path().string();
    const std::string txt = e.path().parent_path() / (e.path().stem().string() + ".txt");
    SCOPED_TRACE(bin);
    const std::string out = dir_ + "/written.bin";
    const Result w = run("save write " + quoted(out) + " < " + quoted(txt));
    EXPECT_EQ(w.status, 0) << w.out;
    EXPECT_EQ(read_text(out), read_text(bin));

    const Result d = run("save dump " + quoted(bin));
    EXPECT_EQ(d.status, 0) << d.out;
    EXPECT_EQ(value_lines(d.out), value_lines(read_text(txt)));
    // value_lines drops '#' lines, so this header needs its own check.
    EXPECT_NE(d.out.find("# library=GameScripts, Version=0.0.0.0"), std::string::npos);

    // A dump feeds `write` as it is.
    std::ofstream(dir_ + "/dump.txt") << d.out;
    // The temporary stream above is closed at the end of its statement, so the dump is fully
    // written before the program reads it.
    const std::string again = dir_ + "/again.bin";
    EXPECT_EQ(run("save write " + quoted(again) + " < " + quoted(dir_ + "/dump.txt")).status, 0);
    EXPECT_EQ(read_text(again), read_text(bin));
  }
  // Without this count an empty folder would pass; it changes when a golden file is added or
  // removed.
  EXPECT_EQ(seen, 6);
}

TEST_F(SaveTool, BadInputIsReportedWithTheFileAndAFailingStatus) {
  const std::string cut = dir_ + "/cut.bin";
  const std::string mixed = read_text(kFixtures + "save_mixed.bin");
  // The cut has to fall inside a member's value, as the first case's message expects.
  std::ofstream(cut, std::ios::binary) << mixed.substr(0, 1300);
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const std::string values = quoted(kFixtures + "save_mixed.txt");
  // Status 1 goes with refused input or files, 2 with a malformed command line.
  const Case cases[] = {
      {"save dump " + quoted(cut), 1, cut + ": the file ends inside the value of member"},
      {"save dump " + quoted(dir_ + "/none.bin"), 1, dir_ + "/none.bin: cannot open: No such file"},
      {"save write " + quoted(dir_ + "/o.bin") + " --class Save_data_sounds < " + values, 1,
       "--class Save_data_sounds but the input says class=Save_data"},
      {"save write " + quoted(dir_ + "/o.bin") + " --class Nothing < /dev/null", 1,
       "Nothing is not a save record (Save_data, Save_data_sounds)"},
      {"save write " + quoted(dir_ + "/o.bin") + " < /dev/null", 1, "no class"},
      {"save write " + quoted(dir_ + "/no/o.bin") + " < " + values, 1,
       dir_ + "/no/o.bin: cannot create"},
      {"save", 2, "usage: hellworks save dump FILE"},
      {"save dump", 2, "dump takes one file"},
      {"save frobnicate", 2, "unknown command frobnicate"},
  };
  for (const Case& c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
  // Every write aimed at o.bin above was refused, and none may leave a file behind.
  EXPECT_FALSE(fs::exists(dir_ + "/o.bin"));
  EXPECT_NE(run("--help").out.find("save dump FILE"), std::string::npos);
}

}  // namespace
