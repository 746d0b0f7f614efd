// The engine's fixture scene, loaded from its file and played by a scenario.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/content_source.h"
#include "harness/scenario.h"

// Plays one scenario file against the fixture content folder through a source factory, and
// separately has a second source check that folder directly.
TEST(FixtureScene, ScenarioPasses) {
  hw::ScenarioOptions options;
  const std::string content = std::string(HW_TEST_DIR) + "/fixtures/content";
  options.make_source = [content] { return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(content)); };
  std::ostringstream out;
  const int status =
      hw::run_scenarios({std::string(HW_TEST_DIR) + "/fixtures/scenarios/engine_fixture.scn"}, options, out);
  EXPECT_EQ(status, 0) << out.str();
  // The summary is matched as well as the status, so a run that returned 0 without playing the
  // scenario would still fail.
  EXPECT_NE(out.str().find("1 passed, 0 failed"), std::string::npos) << out.str();
}

TEST(FixtureScene, ContentChecks) {
  hw::ContentSource source(std::string(HW_TEST_DIR) + "/fixtures/content");
  std::string error;
  EXPECT_TRUE(source.check_all(error)) << error;
}
