// The fault-finding tools on the real game: the monkey's written scenario fails the same
// way when the program runs it, the same seed gives the same run, a recorded session
// replays to the same state, and --keep-data says where it kept a scenario's data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/app/headless.h"
#include "engine/app/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/AgentScript.h"
#include "game/harness_names.h"
#include "harness/monkey.h"
#include "harness/scenario.h"
#include "tests/game/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Checks the fault-finding tools from both sides: a scenario is produced inside the test process
// by the monkey or the recorder, then handed as a file to the built program, whose exit status and
// output tell whether it behaves the same there. The helpers run the program, read files and build
// the options that the monkey tests share. Since the game keeps its state in static records, the
// recorder test has to reset them first, while the program begins in a process of its own.
const std::string kContent = std::string(HW_SOURCE_DIR) + "/content";

struct Program {
  int status = -1;
  std::string out;
};

// The arguments go through a shell as they stand, so callers must quote their paths. Standard
// error is merged into out, which lets the tests search messages and ordinary output together.
Program run_program(const std::string& args) {
  Program r;
  FILE* p = popen(("'" + std::string(HW_PROGRAM) + "' " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // pclose returns a wait status, not an exit code. Anything but a normal exit becomes -1, which
  // matches neither the 0 nor the 1 that the tests expect.
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

hw::ScenarioOptions game_scenarios() {
  hw::ScenarioOptions o;
  o.names = game::harness_names();
  // A factory rather than one shared source, so whoever runs a scenario can ask for a fresh one.
  o.make_source = [] { return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(kContent)); };
  return o;
}

hw::MonkeyOptions monkey_on(int scene, const std::string& out_dir,
                            const std::function<void(hw::MonkeyRules&)>& force) {
  hw::MonkeyOptions m;
  m.scenario = game_scenarios();
  m.frames = 3000;
  m.seed = 3;
  m.scenes = {scene};
  m.output_dir = out_dir;
  m.rules = game::monkey_rules();
  // Applied last, on top of the game's own rules, so a case alters only what it names and the
  // remaining checks keep their usual limits.
  force(m.rules);
  return m;
}

struct Forced {
  const char* name;
  int scene;
  std::function<void(hw::MonkeyRules&)> force;
  // Part of the failed check's text; it shows that the run stopped on the forced check and not on
  // some other one.
  const char* check;
};

// Checks made to fail on purpose: each must be found, written, and fail again at the
// written file's last line when the program runs it on its own.
TEST(Monkey, AForcedFaultIsWrittenAsAScenarioThatFailsTheSameWay) {
  const Forced cases[] = {
      {"a tap lock that nothing explains, held past a tenth of a second", 2,
       [](hw::MonkeyRules& r) {
         // At 1/60 s a frame, 0.1 s is six frames. The two lists are emptied as well, so that no
         // flag or ending is left to account for a lock.
         r.lock_limit_seconds = 0.1;
         r.explaining_flags.clear();
         r.close_up_endings.clear();
       },
       "tap lock"},
      {"a walkable area the player can never be inside", 3,
       [](hw::MonkeyRules& r) { r.walk_tolerance = -100.0f; }, "off the walkable area"},
  };
  for (const Forced& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("hw-monkey");
    std::ostringstream out;
    const hw::MonkeyResult r = hw::run_monkey(monkey_on(c.scene, dir.path(), c.force), out);
    // Must stop here on a run that held: the steps below need the scenario file of a failed one.
    ASSERT_TRUE(r.failed) << out.str();
    EXPECT_NE(r.check.find(c.check), std::string::npos) << r.check;
    EXPECT_EQ(r.scene, c.scene);
    EXPECT_TRUE(r.reproduced) << out.str();
    EXPECT_NE(out.str().find(r.scenario), std::string::npos) << out.str();
    const std::string text = read_file(r.scenario);
    EXPECT_NE(text.find("load " + std::to_string(c.scene) + "\n"), std::string::npos) << text;

    const Program p = run_program("--scenario '" + r.scenario + "'");
    EXPECT_EQ(p.status, 1) << p.out;
    // The program must report the file's last line. A failure at an earlier line would also give
    // status 1, but it would mean the replay had gone another way.
    EXPECT_NE(p.out.find(r.scenario + ":" + std::to_string(r.last_line) + ": expect"),
              std::string::npos)
        << p.out << "\n---\n"
        << text;
  }
}

TEST(Monkey, TheSameSeedMakesTheSameRunAndAnotherSeedAnother) {
  auto force = [](hw::MonkeyRules& r) {
    r.lock_limit_seconds = 0.1;
    r.explaining_flags.clear();
    r.close_up_endings.clear();
  };
  std::string texts[3];
  for (int i = 0; i < 3; ++i) {
    TempDir dir("hw-monkey");
    hw::MonkeyOptions m = monkey_on(2, dir.path(), force);
    // Runs 0 and 1 keep seed 3 from monkey_on; run 2 alone gets seed 4.
    if (i == 2) m.seed = 4;
    std::ostringstream out;
    const hw::MonkeyResult r = hw::run_monkey(m, out);
    ASSERT_TRUE(r.failed) << out.str();
    texts[i] = read_file(r.scenario);
    // The newline in the search text makes it match only at the start of a line. Without such a
    // line, find gives npos and substr throws std::out_of_range, which fails the test.
    texts[i] = texts[i].substr(texts[i].find("\nseed"));  // past the heading comments
  }
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_NE(texts[0], texts[2]);
}

TEST(Monkey, ARunWithTheGamesRulesHoldsOnTheTutorial) {
  TempDir dir("hw-monkey");
  std::ostringstream out;
  // An empty force leaves the game's rules untouched; the frame count and seed are then replaced,
  // and the 1500 must reappear in the report checked below.
  hw::MonkeyOptions m = monkey_on(2, dir.path(), [](hw::MonkeyRules&) {});
  m.frames = 1500;
  m.seed = 1;
  const hw::MonkeyResult r = hw::run_monkey(m, out);
  EXPECT_FALSE(r.failed) << out.str();
  EXPECT_NE(out.str().find("scene 2: 1500 frames, every check held"), std::string::npos);
}

// A session driven through the recorder exactly as the window's loop drives it (the
// input of each frame, then the frame at 1/60 s), written, and replayed by the program.
TEST(Recorder, ARecordedSessionReplaysToTheSameState) {
  // Earlier tests in this process may have changed the static records. The replaying program
  // starts without those changes, so a session recorded on top of them could end differently.
  for (const auto& record : hw::ClassRegistry::instance().records())
    if (record->reset) record->reset();
  TempDir data("hw-record-data");
  TempDir out("hw-record");
  // Files left by an earlier session (the game's own names have spaces): the replay must
  // start from them too.
  std::ofstream(data.path() + "/notes.txt") << "kept\n";
  // Braces have a meaning in scenario text. The expected copy line therefore keeps them single in
  // the source path but doubles them in the name after AS, as do the expect lines added at the
  // end.
  std::ofstream(data.path() + "/save {1}.txt") << "kept\n";
  const std::string file = out.path() + "/session.scn";

  hw::ContentSource source(kContent);
  hw::Engine engine;
  std::string error;
  ASSERT_TRUE(hw::set_up_engine(engine, source, kContent, data.path(), 9, false, error)) << error;
  // Seed 9 is the one given to set_up_engine and 3 is the scene loaded below; they come back in
  // the text as "seed 9" and "load 3".
  hw::Recorder recorder(9, 3);
  // Comes before the scene is loaded, so the files taken along are those present before the
  // session could write any.
  ASSERT_TRUE(recorder.start_from(data.path(), file, error)) << error;
  engine.load_scene_now(3);
  hw::GameObject* player = engine.find_with_tag("Player");
  ASSERT_NE(player, nullptr);
  hw::Vec3 start;

  // The order matters: the input is set, the recorder looks at it, and only then does the frame
  // run and use it up. Recording after run_frame could miss a press that lasts one frame.
  auto frames = [&](int n, const std::function<void(hw::InputState&)>& input) {
    for (int i = 0; i < n; ++i) {
      input(engine.input());
      recorder.before_frame(engine);
      engine.run_frame(hw::kHeadlessFrameTime);
    }
  };
  auto idle = [](hw::InputState&) {};
  // Captures start by reference, so it may be defined here but gives useful points only once start
  // has been set after the walk in. Offsets are in world units from that position.
  auto pixel = [&](float dx, float dy) {
    const hw::Vec3 p = start;
    return engine.world_to_screen(hw::Vec3(p.x + dx, p.y + dy, 0.0f));
  };
  frames(240, idle);  // the scene's own walk in
  start = player->transform().position();
  frames(1, [&](hw::InputState& in) { in.press_at(pixel(3.0f, -0.4f)); });
  frames(1, [&](hw::InputState& in) { in.release(); });
  frames(90, idle);
  // A drag across the ground: press, six moves, release.
  frames(1, [&](hw::InputState& in) { in.press_at(pixel(1.0f, 0.0f)); });
  // The drag runs from 0.5 right and 0.1 up at i = 1 to 2 left and 0.6 up at i = 6, one move a
  // frame.
  for (int i = 1; i <= 6; ++i)
    frames(1, [&](hw::InputState& in) { in.move_to(pixel(1.0f - 0.5f * i, 0.1f * i)); });
  frames(1, [&](hw::InputState& in) { in.release(); });
  frames(40, idle);
  frames(1, [&](hw::InputState& in) { in.back = true; });  // the menu opens
  frames(20, idle);
  frames(1, [&](hw::InputState& in) { in.back = true; });  // and closes
  frames(25, idle);

  player = engine.find_with_tag("Player");
  ASSERT_NE(player, nullptr);
  const hw::Vec3 end = player->transform().position();
  // A player who stayed in place would make the position check in the replay pass without proving
  // much.
  ASSERT_GT(hw::distance_xy(start, end), 0.5f) << "the session must have moved the player";
  const auto* agent = player->get_component<AgentScript>();
  ASSERT_NE(agent, nullptr);

  std::string text = recorder.text();
  EXPECT_NE(text.find("seed 9\n"), std::string::npos) << text;
  EXPECT_NE(text.find("copy \"session.data/notes.txt\" AS \"notes.txt\"\n"
                      "copy \"session.data/save {1}.txt\" AS \"save {{1}}.txt\"\nload 3\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("move "), std::string::npos) << text;
  EXPECT_NE(text.find("key escape"), std::string::npos) << text;
  char buf[512];
  // Nine significant digits are enough to bring a float back exactly, so the 0.00001 covers
  // differences in the replay and not losses in printing.
  std::snprintf(buf, sizeof buf,
                "expect pos Player near %.9g %.9g within 0.00001\n"
                "expect Player.AgentScript.targetPosition ~= [%.9g, %.9g, %.9g] within 0.00001\n"
                "expect Player.AgentScript.isMoving == %s\n"
                "expect file \"notes.txt\" exists\n"
                "expect file \"save {{1}}.txt\" exists\n",
                end.x, end.y, agent->targetPosition.x, agent->targetPosition.y,
                agent->targetPosition.z, agent->isMoving ? "true" : "false");
  ASSERT_TRUE(recorder.save(file, error)) << error;
  // Appended after saving, so the recorder's own output stays as it wrote it and the expectations
  // run after the last recorded frame.
  std::ofstream(file, std::ios::app) << buf;

  const Program p = run_program("--scenario '" + file + "'");
  EXPECT_EQ(p.status, 0) << p.out << "\n---\n" << read_file(file);
}

TEST(ScenarioKeepData, KeepsEachFilesDataFolderAndSaysWhere) {
  TempDir dir("hw-keep");
  const std::string file = dir.path() + "/small.scn";
  std::ofstream(file) << "load 2\nframes 5\n";
  const Program p = run_program("--scenario '" + file + "' --keep-data");
  ASSERT_EQ(p.status, 0) << p.out;
  const std::string mark = "kept " + file + "'s data folder: ";
  const size_t at = p.out.find(mark);
  ASSERT_NE(at, std::string::npos) << p.out;
  // Takes the text between the mark and the next " (", where the note about the log begins.
  const std::string kept = p.out.substr(at + mark.size(), p.out.find(" (", at) - at - mark.size());
  EXPECT_TRUE(fs::is_regular_file(kept + "/hellworks.log")) << kept;
  EXPECT_NE(p.out.find("(its log: " + kept + "/hellworks.log)"), std::string::npos) << p.out;
  std::error_code ec;
  // The program leaves this folder behind on purpose, so the test removes it; the error_code form
  // keeps a failed removal from throwing.
  fs::remove_all(kept, ec);

  // Without the option nothing is kept.
  const Program plain = run_program("--scenario '" + file + "'");
  EXPECT_EQ(plain.out.find("kept "), std::string::npos) << plain.out;
}

}  // namespace
