// The ending drive of scene 8 (Scenarii_end_level_2) on scenes built by hand: called
// before its own start it tries again and seats the player; without a player controller
// it gives up after 20 attempts with one log line and leaves everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_2/Level_2_2/Scenarii_end_level_2.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kOshibka = "Ошибка сценария конца";

// Starts the drive from its own start, as the scene's initialiser does on a load after
// the last wire puzzle: its object comes first in the scene, so it starts first.
class Zapusk_konca : public hw::Script {
 public:
  void on_start() override {
    if (auto* s = engine().find_component<Scenarii_end_level_2>("Scenarii_end")) s->Scenarii();
  }
};

class EndingDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    scene = &engine.new_empty_scene(8);
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) engine.run_frame(kDt);
  }
  int log_count(const std::string& line) {
    const auto& l = engine.log().lines();
    return static_cast<int>(std::count(l.begin(), l.end(), line));
  }
  hw::GameObject& point(const char* name, hw::Vec3 at, hw::GameObject* parent) {
    hw::GameObject& o = scene->create(name, parent);
    o.transform().set_position(at);
    return o;
  }
  // The drive's object with its seat and the four points of the choreography.
  Scenarii_end_level_2& konec(hw::GameObject* player) {
    hw::GameObject& root = scene->create("Scenarii_end");
    Scenarii_end_level_2& s = hw::add_script<Scenarii_end_level_2>(root);
    s.Player = player;
    s.Tochka_sidenie_player = &point("Sidenie", {2.4f, -0.55f, 0.0f}, &root);
    s.Avto = &point("Avto", {3.2f, -0.9f, 0.0f}, nullptr);
    s.Tochka_avto = &point("Tochka_avto", {3.5f, -0.9f, 0.0f}, &root);
    return s;
  }

  hw::Engine engine;
  hw::Scene* scene = nullptr;
};

HW_SCRIPT(Zapusk_konca, )

TEST_F(EndingDriveTest, CalledBeforeItsStartItTriesAgainAndSeatsThePlayer) {
  hw::add_script<Zapusk_konca>(scene->create("Ini_scene"));
  hw::GameObject& player = scene->create("Player");
  player.set_tag("Player");
  player.transform().set_position({-3.0f, -2.0f, 0.0f});
  player.transform().set_local_scale({-0.9f, 0.9f, 1.0f});
  player.add<hw::NavAgent>().radius = 0.0f;
  player.add<hw::Animator>();
  player.add<hw::AudioSource>();
  player.add<hw::Sprite>().order = 9;
  AgentScript& ag = hw::add_script<AgentScript>(player);
  ag.myFx = player.get_component<hw::AudioSource>();
  hw::Navigation::of(engine).set_areas(
      *scene, {{{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}, 0.0f, 0.05f, "test scene"});
  Scenarii_end_level_2& s = konec(&player);
  engine.begin_scene();
  // The first call finds no controller yet: the drive's own start comes after it and
  // counts the attempts from 0 again. The next attempt, 0.01 s later (still within the
  // first frame), is number 1 and seats the player.
  frames(1);
  EXPECT_EQ(s.i, 1);
  EXPECT_EQ(s.Etap, 1);
  EXPECT_FALSE(player.get_component<hw::NavAgent>()->enabled());
  EXPECT_EQ(player.get_component<hw::Sprite>()->order, 49);
  EXPECT_TRUE(ag.Stop_player);
  EXPECT_TRUE(ag.Otkluchit_lev_kn);
  EXPECT_TRUE(ag.Player_sidit_2);
  EXPECT_FALSE(ag.Player_sidit);
  EXPECT_FLOAT_EQ(player.transform().local_scale().x, 0.9f);
  frames(2);
  EXPECT_EQ(s.Etap, 2);
  // The car is kept on its point of the choreography.
  EXPECT_NEAR(s.Avto->transform().position().x, 3.5f, 1e-5);
  frames(60);
  EXPECT_EQ(s.i, 1);
  EXPECT_EQ(log_count(kOshibka), 0);
}

TEST_F(EndingDriveTest, WithoutAControllerItGivesUpAfterTwentyAttempts) {
  hw::GameObject& player = scene->create("Player");
  player.transform().set_position({-3.0f, -2.0f, 0.0f});
  Scenarii_end_level_2& s = konec(&player);
  engine.begin_scene();
  s.Scenarii();
  // One attempt every 0.01 s, at most one a frame.
  frames(18);
  EXPECT_LT(s.i, 20);
  EXPECT_EQ(log_count(kOshibka), 0);
  frames(4);
  EXPECT_EQ(s.i, 21);
  EXPECT_EQ(log_count(kOshibka), 1);
  frames(60);
  EXPECT_EQ(s.i, 21);
  EXPECT_EQ(log_count(kOshibka), 1);
  EXPECT_EQ(s.Etap, 0);
  EXPECT_NEAR(player.transform().position().x, -3.0f, 1e-6);
  EXPECT_NEAR(s.Avto->transform().position().x, 3.2f, 1e-6);
}

}  // namespace
