// Navigation in scene files: the "navigation" key of a scene, "nav_agent" and "nav_obstacle"
// on objects, read through the content folder as the game reads them, and every problem
// in them reported with the file and the place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/navigation.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"

namespace {

using hw::NavAgent;
using hw::NavObstacle;
using hw::Vec3;

// The schemas come from the source tree while the fixtures come from the test folder, so the build
// has to define both HW_SOURCE_DIR and HW_TEST_DIR.
const std::string kSchemaDir = std::string(HW_SOURCE_DIR) + "/content/schema";

// Distance in the XY plane only. A change in z goes unnoticed here, so the first test checks z on
// its own.
float dist(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Sends the destination every frame until the object has not moved for 30 frames.
void walk(hw::Engine& engine, NavAgent& agent, Vec3 target) {
  // A reference, so each t.position() below reads where the object is now; last is the copy it is
  // compared with.
  const hw::Transform& t = agent.game_object().transform();
  Vec3 last = t.position();
  // At 1/60 s a frame the cap is 50 simulated seconds. An agent that never settles just ends the
  // loop, and it is the caller's position checks that fail.
  for (int f = 0, still = 0; f < 3000 && still < 30; ++f) {
    agent.set_destination(target);
    engine.run_frame(1.0f / 60.0f);
    // Positions are compared exactly, and a single moving frame puts the count back to 0, so a
    // short pause does not end the walk.
    still = t.position() == last ? still + 1 : 0;
    last = t.position();
  }
}

TEST(NavScene, AFileWithNavigationLoadsAndItsAgentWalks) {
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::ContentSource source(std::string(HW_TEST_DIR) + "/fixtures/nav", kSchemaDir);
  engine.set_source(&source);
  engine.load_scene_now(0);

  hw::GameObject* player = engine.find("Player");
  ASSERT_NE(player, nullptr);
  NavAgent* agent = player->get_component<NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, 3.5f);
  EXPECT_EQ(agent->acceleration, 8.0f);
  EXPECT_EQ(agent->stopping_distance, 0.01f);
  EXPECT_EQ(agent->radius, 0.3f);
  const hw::NavAreas* areas = hw::Navigation::of(engine).areas();
  ASSERT_NE(areas, nullptr);
  EXPECT_EQ(areas->areas.size(), 2u);
  // The exact comparison holds because the mesh radius is taken over from the player's 0.3 read
  // above.
  EXPECT_EQ(areas->agent_radius, 0.3f);  // not given: the scene's widest agent
  EXPECT_NE(areas->file.find("nav/scenes/00_nav_room.json"), std::string::npos) << areas->file;
  NavObstacle* door = engine.find("Dver")->get_component<NavObstacle>();
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->enabled());
  NavObstacle* corner = engine.find_path("Shkaf/Ugol")->get_component<NavObstacle>();
  ASSERT_NE(corner, nullptr);
  // A disabled obstacle still has its component, so it can be found here and switched on below.
  EXPECT_FALSE(corner->enabled());

  // The door cuts the corridor: the player stops in front of it, a radius away.
  const Vec3 goal = engine.find("Tochka")->transform().position();
  walk(engine, *agent, goal);
  // The door's near face is at x = -0.25, and the agent's centre stays 0.3 before it, at -0.55.
  // The tolerance allows for the border following the cell grid.
  EXPECT_NEAR(player->transform().position().x, -0.25f - 0.3f, 0.08f);
  // The corridor opens without loading the scene again: the same agent sets off for the same goal
  // from where it stopped.
  door->set_enabled(false);
  walk(engine, *agent, goal);
  // The limit is the stopping_distance checked above: an agent that near to its goal has arrived.
  EXPECT_LE(dist(player->transform().position(), goal), 0.01f);
  EXPECT_EQ(player->transform().position().z, -1.0f);

  // The triangle in the rotated child's frame cuts the mesh once it is on.
  hw::Navigation& nav = hw::Navigation::of(engine);
  const Vec3 inside{6.0f, 2.0f, 0.0f};
  // While the triangle is off, the point is on the mesh and so is exactly its own nearest point.
  EXPECT_EQ(*nav.nearest_point(inside), inside);
  corner->set_enabled(true);
  // No frame runs between enabling the obstacle and this query, so the query itself has to see the
  // change.
  EXPECT_GT(dist(*nav.nearest_point(inside), inside), 0.3f);
}

// Gives each test a temporary content folder with a single scene file, which every load()
// overwrites. A test can therefore try many scenes in turn, each with its own engine.
class NavSceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("hw_nav_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Loads a scene with this navigation key and these objects; the error message, or "".
  std::string load(const std::string& navigation, const std::string& objects, hw::Engine& engine) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the source reads it. A named stream could still hold some of it in its buffer.
    std::ofstream(dir / "scenes" / "00_nav.json")
        << "{\"build_index\": 0, "
        << (navigation.empty() ? "" : "\"navigation\": " + navigation + ", ")
        << "\"objects\": " << objects << "}";
    hw::ContentSource source(dir.string(), kSchemaDir);
    engine.set_source(&source);
    std::string message;
    try {
      engine.load_scene_now(0);
    } catch (const hw::ContentError& e) {
      // Only a ContentError becomes a message; any other exception leaves load() and fails the
      // test.
      message = e.what();
    }
    // The source is local to this call, so the engine has to let go of it before the return, after
    // a failed load too.
    engine.set_source(nullptr);
    return message;
  }
  std::filesystem::path dir;
};

TEST_F(NavSceneFiles, ProblemsAreReportedWithTheFileAndThePlace) {
  const std::string kRoom = R"({"areas": [[[0, 0], [4, 0], [4, 4], [0, 4]]]})";
  const std::string kPlayer = R"([{"name": "P", "nav_agent": {}}])";
  struct Case {
    const char* navigation;
    const char* objects;
    const char* expected;
  };
  // The third polygon is a five-pointed star: all its corners turn the same way, yet its edges
  // cross, so looking at the turns alone would accept it. The 400 by 400 area with cells of 0.1
  // would need 4000 by 4000, or 16 million, cells. Where the expected text is only a place, the
  // wording of the problem is left open.
  const Case cases[] = {
      {R"({"areas": [[[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]]]})", "[]",
       "navigation.areas[0]: the polygon is not convex"},
      {R"({"areas": [[[0, 0], [4, 0], [4, 4]], [[0, 0], [1, 0], [2, 0]]]})", "[]",
       "navigation.areas[1]: the polygon has no area"},
      {R"({"areas": [[[0, 2], [4, 1], [1, 4], [2, 0], [3, 4]]]})", "[]",
       "navigation.areas[0]: the polygon is not convex"},
      {R"({"areas": [[[0, 0], [4, 0]]]})", "[]", "navigation.areas[0]"},
      {R"({"areas": []})", "[]", "navigation.areas"},
      {R"({"areas": [[[0, 0], [4, 0], [4, 4]]], "cell_size": 0})", "[]", "navigation.cell_size"},
      {R"({"areas": [[[0, 0], [400, 0], [400, 400]]], "cell_size": 0.1})", "[]",
       "navigation.cell_size: the areas span"},
      {R"({"areas": [[[0, 0], [4, 0], [4, 4]]], "radius": 1})", "[]",
       "navigation: unknown key \"radius\""},
      {"", R"([{"name": "D", "nav_obstacle": {"points": [[0, 0], [1, 0], [1, 1]]}}])",
       "objects[0].nav_obstacle.points: a box obstacle has no points"},
      {"",
       R"([{"name": "D", "nav_obstacle": {"shape": "polygon", "size": [1, 1], )"
       R"("points": [[0, 0], [1, 0], [1, 1]]}}])",
       "objects[0].nav_obstacle.size: a polygon obstacle has no size"},
      {"",
       R"([{"name": "D", "nav_obstacle": {"shape": "polygon", )"
       R"("points": [[0, 0], [2, 0], [1, 0.2], [1, 2]]}}])",
       "objects[0].nav_obstacle.points: the polygon is not convex"},
      {"", R"([{"name": "D", "nav_obstacle": {"shape": "polygon"}}])", "objects[0].nav_obstacle"},
      {"", R"([{"name": "P", "nav_agent": {"spead": 3}}])",
       "objects[0].nav_agent: unknown key \"spead\""},
      {"", R"([{"name": "P", "nav_agent": {"speed": -1}}])", "objects[0].nav_agent.speed"},
      {"", R"([{"name": "P", "nav_agent": {"enabled": 1}}])", "objects[0].nav_agent.enabled"},
  };
  for (const Case& c : cases) {
    hw::Engine engine;
    engine.log().set_echo(false);
    const std::string message = load(c.navigation, c.objects, engine);
    EXPECT_NE(message.find("00_nav.json: "), std::string::npos)
        << c.expected << " gave: " << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.expected << " gave: " << message;
  }
  // A good room and agent load without a message, so the refusals above come from the faults in
  // the cases.
  hw::Engine engine;
  EXPECT_EQ(load(kRoom, kPlayer, engine), "");
}

TEST_F(NavSceneFiles, AnAgentWiderThanTheMeshsRadiusIsReported) {
  hw::Engine engine;
  engine.log().set_echo(false);
  // The mismatch does not stop the load: the message stays empty and the warning goes to the log.
  ASSERT_EQ(
      load(R"({"areas": [[[0, 0], [4, 0], [4, 4], [0, 4]]], "agent_radius": 0.1})",
           R"([{"name": "Player", "position": [1, 1], "nav_agent": {"radius": 0.3}}])", engine),
      "");
  EXPECT_TRUE(engine.log().has("00_nav.json: navigation: the agent of \"Player\" has radius 0.3"));
  // The radius given in the file stands; it is not raised to the agent's 0.3.
  EXPECT_EQ(hw::Navigation::of(engine).areas()->agent_radius, 0.1f);
}

TEST_F(NavSceneFiles, AMeshWithNothingWalkableIsLoggedAndItsAgentStands) {
  hw::Engine engine;
  engine.log().set_echo(false);
  // The strip is 0.4 high, and a radius of 0.5 has to be kept from both long sides, so no ground
  // is left.
  ASSERT_EQ(load(R"({"areas": [[[0, 0], [4, 0], [4, 0.4], [0, 0.4]]], "agent_radius": 0.5})",
                 R"([{"name": "Player", "position": [1, 0.2], "nav_agent": {}}])", engine),
            "");
  NavAgent* agent = engine.find("Player")->get_component<NavAgent>();
  // With no mesh there is no path even to a point inside the area, and the call says so by
  // returning false.
  EXPECT_FALSE(agent->set_destination({3.0f, 0.2f, 0.0f}));
  engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(engine.find("Player")->transform().position(), Vec3(1.0f, 0.2f, 0.0f));
  EXPECT_TRUE(engine.log().has("00_nav.json: navigation: nothing is walkable"));
}

}  // namespace
