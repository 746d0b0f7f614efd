// The game-over effects on scenes built by hand: the spotlight of Anim_Game_Over (levels 3
// and 4, whose scenes come later), the circle of Game_over when it starts small, and the
// developer's devil starter `test` of scene 5 (its object is switched off in the scene).
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/Scripts/Level_1/Golovolomka_4/Kran_magnit.h"
#include "game/Scripts/Level_1/Golovolomka_4/test.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Anim_Game_Over.h"
#include "game/Scripts/Game_over.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class GameOverTest : public ::testing::Test {
 protected:
  // The head hangs two levels below the player. Telo is left at its default local position, so the
  // head's world position is (2, -3 + 1.3) = (2, -1.7), which the spotlight test expects.
  void SetUp() override {
    engine.log().set_echo(false);
    scene = &engine.new_empty_scene(10);
    hw::GameObject& player = scene->create("Player");
    player.set_tag("Player");
    player.transform().set_position({2.0f, -3.0f, 0.0f});
    hw::GameObject& telo = scene->create("Telo", &player);
    golova = &scene->create("Golova", &telo);
    golova->transform().set_local_position({0.0f, 1.3f, 0.0f});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(kDt);
  }

  hw::Engine engine;
  hw::Scene* scene = nullptr;
  hw::GameObject* golova = nullptr;
};

TEST_F(GameOverTest, SpotlightNarrowsOnTheHeadToAboutPointSix) {
  hw::GameObject& global = scene->create("Global Light 2D");
  hw::Light2D& svet = global.add<hw::Light2D>();
  svet.type = hw::LightType::Global;
  hw::GameObject& root = scene->create("Anim_Game_Over");
  root.add<hw::AudioSource>();
  hw::GameObject& spot = scene->create("Light_game_over", &root);
  hw::Light2D& luch = spot.add<hw::Light2D>();
  // Starts dark, so the 1.5 checked later can only come from Game_Over().
  luch.intensity = 0.0f;
  Anim_Game_Over& ago = hw::add_script<Anim_Game_Over>(root);
  ago.myFx = root.get_component<hw::AudioSource>();
  ago.Zvuk = hw::SoundRef("Game_over_L3");
  ago.Light = &spot;
  engine.begin_scene();
  // The test never assigns light2 or light2_Global: the script has to fill them itself during the
  // scene start, from Light and from the scene's global light. They are asserted before
  // Game_Over() is called.
  frames(2);
  ASSERT_EQ(ago.light2.get(), &luch);
  ASSERT_EQ(ago.light2_Global.get(), &svet);

  ago.Game_Over();
  EXPECT_FLOAT_EQ(luch.intensity, 1.5f);
  EXPECT_FLOAT_EQ(svet.intensity, 0.2f);
  EXPECT_NEAR(spot.transform().position().x, 2.0f, 1e-5);
  EXPECT_NEAR(spot.transform().position().y, -1.7f, 1e-5);
  EXPECT_EQ(engine.event_count("played", "Game_over_L3"), 1);
  // The first step runs at once: 5, lowered to 4.9.
  EXPECT_NEAR(luch.outer_radius, 4.9f, 1e-4);

  // One step of 0.1 per 0.03 s (at most one a frame at 60 frames a second).
  float last = luch.outer_radius;
  // Starts at 1 because the step from 5 to 4.9 was already taken inside Game_Over(). The other 43
  // need at most two frames each, about 86 of the 120, so the remaining frames show that the
  // narrowing really stops: 5 - 44 * 0.1 = 0.6.
  int steps = 1;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // The tolerance is far below the 0.1 step, so rounding noise is not counted as a step.
    if (luch.outer_radius < last - 1e-4f) ++steps;
    last = luch.outer_radius;
  }
  EXPECT_EQ(steps, 44);
  EXPECT_NEAR(luch.outer_radius, 0.6f, 1e-3);
}

TEST_F(GameOverTest, SmallCircleIsLoweredOnceAndStops) {
  hw::GameObject& root = scene->create("Game_over");
  hw::GameObject& kvadrat = scene->create("Kvadrat", &root);
  hw::GameObject& krug = scene->create("Krug", &root);
  // Both children start switched off, so the active checks right after the call prove that
  // Game_Over() itself shows them, with no frame in between.
  kvadrat.set_active(false);
  krug.set_active(false);
  // With k = 0.1 a circle of 1.2 shrinks once, to 1.1, and then the shrinking flag drops. Thirty
  // frames leave time for a second step, which would show as 1.0.
  krug.transform().set_local_scale({1.2f, 1.2f, 1.0f});
  Game_over& go = hw::add_script<Game_over>(root);
  go.Kvadrat = &kvadrat;
  go.Krug = &krug;
  go.k = 0.1f;
  engine.begin_scene();
  frames(2);

  go.Game_Over(nullptr);
  EXPECT_TRUE(kvadrat.active_self());
  EXPECT_TRUE(krug.active_self());
  frames(30);
  EXPECT_FALSE(go.vkl_umenshenie_kruga);
  EXPECT_TRUE(go.slezhenie_za_golovoi);
  EXPECT_NEAR(krug.transform().local_scale().x, 1.1f, 1e-5);
  EXPECT_NEAR(krug.transform().local_scale().y, 1.1f, 1e-5);
  EXPECT_FLOAT_EQ(go.k, 0.1f);
  // Following the head goes on after the shrinking has ended.
  EXPECT_NEAR(krug.transform().position().y, golova->transform().position().y, 1e-5);
}

TEST_F(GameOverTest, DeveloperButtonCallsTheDevil) {
  // The stage is a static field that outlives the fixture, so it is set to 0 both before and after
  // the test.
  Game_data::L1_Gol_4_Chert_1_etap = 0;
  hw::GameObject& magnit = scene->create("Kran_magnit");
  hw::add_script<Kran_magnit>(magnit);
  hw::GameObject& knopka = scene->create("test");
  knopka.add<hw::Collider>().size = {0.5f, 0.5f};
  test& t = hw::add_script<test>(knopka);
  engine.begin_scene();
  frames(2);
  ASSERT_NE(t.Kran_Magn_.get(), nullptr);

  t.on_press();
  EXPECT_EQ(Game_data::L1_Gol_4_Chert_1_etap, 1);
  // 62 frames are about 1.03 s and the 92 below about 1.53 s. Each check also shows that the next
  // stage has not begun too early.
  frames(62);
  EXPECT_EQ(Game_data::L1_Gol_4_Chert_1_etap, 2);
  frames(92);
  EXPECT_EQ(Game_data::L1_Gol_4_Chert_1_etap, 3);
  Game_data::L1_Gol_4_Chert_1_etap = 0;
}

}  // namespace
