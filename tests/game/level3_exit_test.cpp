// The level-3 exit ride on the real scene 10. The exit object is shown by the bed panel
// once the level is solved; here the test shows it itself. Build index 11 is not loaded:
// the source records that it was asked for and refuses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_3/Vyhod_l3.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Level3Source : public hw::SceneSource {
 public:
  void build_scene(int build_index, hw::Scene& scene) override {
    asked.push_back(build_index);
    if (build_index == 11) {
      music_at_load = Game_data::Fon_music_time;
      spawn_at_load = Game_data::Gde_poyavitca;
    }
    if (build_index != 10) throw std::runtime_error("only level 3 is loaded here");
    content.build_scene(build_index, scene);
  }
  std::shared_ptr<const hw::ObjectTemplate> find_template(std::string_view name) override {
    return content.find_template(name);
  }
  bool asked_for(int i) const { return std::count(asked.begin(), asked.end(), i) > 0; }

  hw::ContentSource content{hw::default_content_dir()};
  std::vector<int> asked;
  float music_at_load = -1.0f;
  int spawn_at_load = -1;
};

class Level3Exit : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    engine.set_source(&source);
    Game_data::L3_pervyi_zapusk = 1;
    Game_data::Fon_music_time = 12.5f;
    Game_data::Gde_poyavitca = 2;
    engine.load_scene_now(10);
    vyhod_obj = root("Vyhod");
    ASSERT_NE(vyhod_obj, nullptr);
    vyhod = vyhod_obj->get_component<Vyhod_l3>();
    ASSERT_NE(vyhod, nullptr);
    player = find_AgentScript(engine);
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override { Game_data::reset(); }
  // A top-level object of the scene, active or not.
  hw::GameObject* root(std::string_view name) const {
    for (const auto& r : engine.scene()->roots())
      if (r->name() == name) return r.get();
    return nullptr;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(kDt);
  }
  // The player steps onto the exit: he is put on it, as a walk would bring him there.
  void vstupit() {
    player->transform().set_position(vyhod_obj->transform().position());
    frames(2);
  }

  Level3Source source;
  hw::Engine engine;
  hw::GameObject* vyhod_obj = nullptr;
  Vyhod_l3* vyhod = nullptr;
  AgentScript* player = nullptr;
};

TEST_F(Level3Exit, TheRideLoadsLevel4AndTheHolidayComes8point5sAfterTheExitAppears) {
  frames(30);
  EXPECT_EQ(engine.event_count("achievement", "ACHIEVEMENT_THE_HOLIDAY"), 0);
  vyhod_obj->set_active(true);
  frames(1);
  EXPECT_EQ(vyhod->Etap, 0);
  EXPECT_FLOAT_EQ(vyhod->speed, 2.7f);

  vstupit();
  EXPECT_EQ(vyhod->Etap, 2);
  ASSERT_NE(root("Inventar"), nullptr);
  EXPECT_FALSE(root("Inventar")->active_self());
  EXPECT_TRUE(player->Otkluchit_lev_kn);
  EXPECT_FALSE(player->navMeshAgent->enabled());

  // Four points at 2.7 units a second, then the pipe.
  int n = 0;
  while (vyhod->N_tochki < 5 && n++ < 600) frames(1);
  ASSERT_EQ(vyhod->N_tochki, 5);
  EXPECT_TRUE(vyhod_obj->find_child("Truba_mask")->active_self());
  EXPECT_FLOAT_EQ(vyhod->speed, 6.0f);
  EXPECT_EQ(vyhod->Etap, 2);
  const hw::Vec3 u_truby = player->transform().position();

  frames(200);  // 3.33 s: the ride goes on, nothing loads yet
  EXPECT_FALSE(source.asked_for(11));
  EXPECT_LT(player->transform().position().x, u_truby.x - 1.0f);
  EXPECT_EQ(vyhod->Etap, 3);  // past the last of the seven points

  frames(12);
  EXPECT_TRUE(source.asked_for(11));
  EXPECT_EQ(source.music_at_load, 0.0f);
  EXPECT_EQ(source.spawn_at_load, 0);
}

TEST_F(Level3Exit, TheHolidayIsReported8point5sAfterTheExitStarts) {
  vyhod_obj->set_active(true);
  frames(1);
  frames(8 * 60 + 25);
  EXPECT_EQ(engine.event_count("achievement", "ACHIEVEMENT_THE_HOLIDAY"), 0);
  frames(10);
  EXPECT_EQ(engine.event_count("achievement", "ACHIEVEMENT_THE_HOLIDAY"), 1);
}

TEST_F(Level3Exit, APathOfFewerThanFivePointsEndsWithoutLoading) {
  vyhod->tochki.resize(4);
  vyhod_obj->set_active(true);
  frames(1);
  vstupit();
  frames(600);
  EXPECT_EQ(vyhod->Etap, 3);
  EXPECT_EQ(vyhod->N_tochki, 0);
  EXPECT_FALSE(source.asked_for(11));
  EXPECT_EQ(Game_data::Gde_poyavitca, 2);
  // Stepping on it again starts nothing.
  vstupit();
  EXPECT_EQ(vyhod->Etap, 3);
}

}  // namespace
