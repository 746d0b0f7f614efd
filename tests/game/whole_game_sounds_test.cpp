// The whole game played through (tests/scenarios/whole_game.scn) with every log line shown:
// no sound it plays or its scenes name is missing, and none fails to read. Every scene's
// clips are looked up when it loads, so this covers the clips of every scene the game
// passes through, not only those the play-through happens to trigger.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(WholeGameSounds, APlayThroughLogsNoMissingOrBrokenSound) {
  TempDir dir("hw-whole-game-sounds");
  const fs::path out = fs::path(dir.path()) / "out.txt";
  const fs::path err = fs::path(dir.path()) / "err.txt";
  const std::string command = "'" + std::string(HW_PROGRAM) + "' --verbose --scenario '" +
                              std::string(HW_TEST_DIR) + "/scenarios/whole_game.scn' >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  auto text = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
  };
  const std::string log = text(err);
  // The play-through passed, so it loaded every scene from the start screen to the closing.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text(out);
  ASSERT_NE(text(out).find("PASS "), std::string::npos) << text(out);

  std::istringstream lines(log);
  std::string line;
  int bad = 0;
  while (std::getline(lines, line)) {
    const bool missing = line.find("no sound file") != std::string::npos;
    const bool broken = line.find("plays as a generated") != std::string::npos ||
                        line.find("SDL_mixer cannot decode") != std::string::npos;
    if (missing || broken) {
      ADD_FAILURE() << line;
      ++bad;
    }
  }
  EXPECT_EQ(bad, 0);
}

}  // namespace
