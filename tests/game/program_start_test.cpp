// The real program at its start and under hostile surroundings: an option's value that is
// another option is refused, the data folder's leftover temporary files are removed, and
// a file-size limit makes a write fail with a message instead of killing the process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/game/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Starts the built program as a child process with a chosen folder, standard input and file-size
// limit, and judges it by exit status, signal, collected output and the files it leaves. A test
// fills a Run, run() turns it into a Result, and names_in or read_text then looks at the folder.
// Because folder and limit are set in the child alone, the test process keeps its own.
const std::string kFixtures = std::string(HW_TEST_DIR) + "/fixtures/nrbf/";

// A file that cannot be opened reads as an empty string, not as an error.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Result {
  int status = -1;  // exit status, or -1 when a signal ended the process
  int signal = 0;
  std::string out;  // standard output and error
};

// An aggregate with defaults, so a test names only the members it needs; designated initialisers
// must follow this order. The limit is in bytes.
struct Run {
  std::vector<std::string> args;
  std::string cwd;
  std::string input = "/dev/null";
  rlim_t file_size_limit = RLIM_INFINITY;
};

// Runs the program in its own process, with the signal dispositions a shell gives it.
Result run(const Run& r) {
  Result result;
  int out[2];
  if (pipe(out) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    std::string program = HW_PROGRAM;
    argv.push_back(program.data());
    // execv wants writable char pointers, so the strings are copied first and pointed to
    // afterwards. The copies must stay unchanged until execv, or argv would dangle.
    std::vector<std::string> args = r.args;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The input is opened before chdir, so a relative path still counts from the test's folder.
    // Statuses 120 to 122 tell a failed preparation from an exit of the program.
    const int in = open(r.input.c_str(), O_RDONLY);
    if (in < 0 || chdir(r.cwd.c_str()) != 0) _exit(120);
    dup2(in, 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    // An ignored signal stays ignored across execv. With the default put back, passing the size
    // limit kills the program unless it deals with the signal itself.
    signal(SIGXFSZ, SIG_DFL);
    rlimit lim{};
    // Reads the hard limit so that it can be passed back unchanged; only the soft limit takes the
    // wanted value.
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = r.file_size_limit;
    if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(121);
    execv(argv[0], argv.data());
    _exit(122);
  }
  // The parent must drop its own write end, or the loop below would wait for an end of file that
  // cannot come. Output is drained before waitpid, since a child blocked on a full pipe would not
  // exit.
  close(out[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int st = 0;
  waitpid(child, &st, 0);
  if (WIFEXITED(st)) result.status = WEXITSTATUS(st);
  if (WIFSIGNALED(st)) result.signal = WTERMSIG(st);
  return result;
}

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  // Directory order is unspecified, so names are sorted before tests compare them with a list.
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class ProgramStart : public ::testing::Test {
 protected:
  TempDir tmp_{"hw-start"};
  std::string dir_ = tmp_.path();
};

TEST_F(ProgramStart, AnOptionIsNeverTakenAsTheValueOfTheOptionBefore) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--data-dir", "--headless", "--frames", "1"},
       "--data-dir needs a folder, not the option --headless (write ./--headless"},
      {{"--headless", "--data-dir", "--frames", "1"},
       "--data-dir needs a folder, not the option --frames"},
      {{"--headless", "--screenshot", "--frames", "1"},
       "--screenshot needs a file name, not the option --frames"},
      {{"--scene", "--headless"}, "--scene needs a build index, not the option --headless"},
      {{"--headless", "--frames", "--seed", "3"},
       "--frames needs a number of frames, not the option --seed"},
      {{"--seed", "--verbose"}, "--seed needs a non-negative number, not the option --verbose"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Result r = run({.args = c.args, .cwd = dir_});
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("hellworks: " + c.message), std::string::npos) << r.out;
    // The folder is also the working directory, so an option mistaken for a folder name would show
    // up here, as would a log.
    EXPECT_TRUE(fs::is_empty(dir_)) << "the refused run made files";
  }
  // The way to name such a folder on purpose.
  const Result r =
      run({.args = {"--headless", "--frames", "1", "--data-dir", "./--odd"}, .cwd = dir_});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::exists(dir_ + "/--odd/hellworks.log"));
}

TEST_F(ProgramStart, LeftoverTemporaryFilesOfTheDataFolderAreRemovedAtStart) {
  // Yields the number of a process that has just ended. The waitpid matters: until then the child
  // would remain as a zombie and its number would still be in use.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string data = dir_ + "/data";
  fs::create_directories(data + "/sub");
  const std::vector<std::string> leftovers = {".save 1.txt.tmp" + dead + "-0",
                                              ".save 1.txt.tmp" + dead + "-1",
                                              ".save sound_levels.txt.tmp" + dead + "-2"};
  for (const auto& n : leftovers) std::ofstream(data + "/" + n) << std::string(41 * 1024, 'x');
  // Near misses that must survive: an ordinary save, a name without the leading dot, and matching
  // names one folder below and one above the data folder.
  std::ofstream(data + "/save 1.txt") << "old";
  std::ofstream(data + "/notes.tmp" + dead + "-0") << "mine";
  std::ofstream(data + "/sub/.save 1.txt.tmp" + dead + "-0") << "elsewhere";
  std::ofstream(dir_ + "/.save 1.txt.tmp" + dead + "-0") << "outside";

  const Result r = run({.args = {"--headless", "--frames", "1", "--data-dir", data}, .cwd = dir_});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(names_in(data), (std::vector<std::string>{"hellworks.log", "notes.tmp" + dead + "-0",
                                                      "save 1.txt", "sub"}));
  EXPECT_EQ(read_text(data + "/save 1.txt"), "old");
  EXPECT_TRUE(fs::exists(data + "/sub/.save 1.txt.tmp" + dead + "-0"));
  EXPECT_TRUE(fs::exists(dir_ + "/.save 1.txt.tmp" + dead + "-0"));
}

TEST_F(ProgramStart, AWritePastTheFileSizeLimitFailsWithAMessageAndKeepsTheOldFile) {
  const std::string data = dir_ + "/data";
  fs::create_directories(data);
  const std::string target = data + "/save 1.txt";
  fs::copy_file(kFixtures + "save_defaults_nulllist.bin", target);
  const std::string old = read_text(target);
  // Makes sure the record is larger than the 1000 bytes allowed below; otherwise the write would
  // simply succeed.
  ASSERT_GT(read_text(kFixtures + "save_list3_cap8.bin").size(), 1000u);

  const Result w = run({.args = {"save", "write", target},
                        .cwd = dir_,
                        .input = kFixtures + "save_list3_cap8.txt",
                        .file_size_limit = 1000});
  EXPECT_EQ(w.signal, 0) << "killed by signal " << w.signal;
  EXPECT_EQ(w.status, 1) << w.out;
  EXPECT_NE(w.out.find(target + ": cannot write: File too large"), std::string::npos) << w.out;
  EXPECT_EQ(read_text(target), old);
  EXPECT_EQ(names_in(data), std::vector<std::string>{"save 1.txt"});

  // The game itself goes on when its log cannot grow.
  const Result g = run({.args = {"--headless", "--frames", "30", "--data-dir", data},
                        .cwd = dir_,
                        .file_size_limit = 0});
  // RLIMIT_FSIZE applies to files and not to pipes, so even at limit 0 the program's output still
  // reaches the test.
  EXPECT_EQ(g.signal, 0) << "killed by signal " << g.signal;
  EXPECT_EQ(g.status, 0) << g.out;
  EXPECT_EQ(read_text(target), old);
}

}  // namespace
