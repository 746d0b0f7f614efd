// The scales' plate in scene 8's crane cabin, on the real scene: the big plate opens only
// for a player who is not frozen, within 1.9 of the plate and lower than it. Standing
// level with it or above it is refused however close he is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Info_2.h"
#include "game/Scripts/Menu/Game_data.h"
#include "tests/game/temp_dir.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Sluchai {
  const char* what;
  float dx, dy;  // the plate's place relative to the player's feet
  bool frozen;
  bool opens;
};

// The scene's autosave goes to a folder of its own, removed afterwards.

class ScalesPlate : public ::testing::TestWithParam<Sluchai> {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    engine.set_data_dir(dir.path());
    engine.set_source(&content);
    Game_data::L2_Gol_3_OK = true;
    Game_data::Gde_poyavitca = 0;  // not placed: he stands where the scene puts him
    engine.load_scene_now(8);
    engine.run_frame(kDt);
  }
  void TearDown() override { Game_data::reset(); }

  TempDir dir;
  hw::ContentSource content{hw::default_content_dir()};
  hw::Engine engine;
};

TEST_P(ScalesPlate, OpensOnlyWithinReachForAPlayerLowerThanThePlate) {
  const Sluchai& c = GetParam();
  AgentScript* ag = find_AgentScript(engine);
  Help_vesy* plate = engine.find_component<Help_vesy>("Help_vesy");
  ASSERT_NE(ag, nullptr);
  ASSERT_NE(plate, nullptr);
  ag->Stop_player = c.frozen;
  const hw::Vec3 p = ag->transform().position();
  plate->transform().set_position({p.x + c.dx, p.y + c.dy, 0.0f});

  plate->on_press();
  EXPECT_EQ(engine.find("Help_vesy_big(Clone)") != nullptr, c.opens) << c.what;
  EXPECT_EQ(ag->Otkluchit_lev_kn, c.opens) << c.what;
  EXPECT_EQ(engine.event_count("played", "Bumaga"), c.opens ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalesPlate,
    ::testing::Values(Sluchai{"above him, close", 0.3f, 1.0f, false, true},
                      Sluchai{"just above him, at the edge of reach", 1.85f, 0.05f, false, true},
                      Sluchai{"just above him, beyond reach", 1.9f, 0.05f, false, false},
                      Sluchai{"level with his feet", 0.3f, 0.0f, false, false},
                      Sluchai{"below him", 0.3f, -0.5f, false, false},
                      Sluchai{"above him, but he is frozen", 0.3f, 1.0f, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
