// The small interaction scripts that no level-1 room carries yet (Luk_triger, Hod,
// Sled_time, Test_udalit), and the player controller in a scene without "Menu_start", on
// scenes built by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Hod.h"
#include "game/Scripts/Luk_triger.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Sled_time.h"
#include "game/Scripts/Test_udalit.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Builds a one-layer controller whose states have names but no transitions, so a change of state
// in these tests comes from a play call. The tests rely on the first name being the starting
// state.
std::shared_ptr<const hw::AnimatorController> states(std::vector<std::string> names) {
  hw::AnimLayer layer;
  layer.name = "Base";
  for (auto& n : names) {
    hw::AnimState s;
    s.name = std::move(n);
    layer.states.push_back(std::move(s));
  }
  return std::make_shared<hw::AnimatorController>("Test", std::vector<hw::AnimLayer>{layer});
}

class ScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    scene = &engine.new_empty_scene(3);
  }
  // Makes an object with a collider, tagged only when a tag is given. The trigger test uses
  // distances well clear of the limit: 0.2 apart touches, 5 apart does not.
  hw::GameObject& box(const char* name, hw::Vec3 at, const char* tag = nullptr) {
    hw::GameObject& o = scene->create(name);
    o.transform().set_position(at);
    if (tag) o.set_tag(tag);
    o.add<hw::Collider>().size = {0.5f, 0.5f};
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(kDt);
  }

  hw::Engine engine;
  hw::Scene* scene = nullptr;
};

TEST_F(ScriptsTest, LukTrigerAnswersThePlayerOnly) {
  hw::GameObject& luk = scene->create("Luk");
  hw::Animator& anim = luk.add<hw::Animator>(states({"Luk", "Luk_kran", "Luk_kran_minus"}));
  hw::GameObject& area = box("Luk_triger", {0, 0});
  hw::add_script<Luk_triger>(area).anim = &anim;
  // The devil and the player both start away from the area, so no contact exists before the test
  // moves them.
  hw::GameObject& chert = box("Chert", {5, 0}, "Chert");
  hw::GameObject& player = box("Player", {-5, 0}, "Player");
  engine.begin_scene();
  frames(2);

  chert.transform().set_position({0, 0});
  frames(3);
  EXPECT_EQ(anim.current_state_name(), "Luk");
  // No frame runs before the player is moved in, so the devil's leaving and the player's arrival
  // fall into the same frame. The state must still end as "Luk_kran".
  chert.transform().set_position({5, 0});

  player.transform().set_position({0.2f, 0});
  frames(3);
  EXPECT_EQ(anim.current_state_name(), "Luk_kran");
  player.transform().set_position({-5, 0});
  frames(3);
  EXPECT_EQ(anim.current_state_name(), "Luk_kran_minus");
}

TEST_F(ScriptsTest, HodStartsTheWalkWhenTheObjectStartsMoving) {
  hw::GameObject& o = scene->create("Pers");
  hw::Animator& anim = o.add<hw::Animator>(states({"Stoit", "Player"}));
  Hod& hod = hw::add_script<Hod>(o);
  engine.begin_scene();
  frames(3);
  // Standing still from the start must not count as a move.
  EXPECT_EQ(anim.current_state_name(), "Stoit");
  EXPECT_FALSE(hod.Player_idet);

  for (int i = 1; i <= 5; ++i) {
    // The position changes before each frame, so the script sees a new x every time. The last is
    // 0.1 * 5 = 0.5, the value transX must hold afterwards.
    o.transform().set_position({0.1f * static_cast<float>(i), 0});
    frames(1);
  }
  EXPECT_TRUE(hod.Player_idet);
  EXPECT_EQ(anim.current_state_name(), "Player");
  EXPECT_FLOAT_EQ(hod.transX, 0.5f);

  // Another state while he keeps moving is left alone; after a stop the next move plays
  // the walk again.
  anim.play("Stoit");
  // The first of these frames sees a move while Player_idet is still true, so the walk is not
  // played again. The frames after it see no change, and by the third the flag must be down.
  o.transform().set_position({0.6f, 0});
  frames(2);
  EXPECT_EQ(anim.current_state_name(), "Stoit");
  frames(1);
  EXPECT_FALSE(hod.Player_idet);
  // Only y changes here, so vertical movement alone must start the walk too.
  o.transform().set_position({0.6f, 0.1f});
  frames(1);
  EXPECT_TRUE(hod.Player_idet);
  EXPECT_EQ(anim.current_state_name(), "Player");
}

TEST_F(ScriptsTest, SledTimeFadesAndGoesAfterOneSecond) {
  hw::GameObject& sled = scene->create("Sled_pra(Clone)");
  hw::Sprite& sprite = sled.add<hw::Sprite>();
  hw::add_script<Sled_time>(sled);
  // The reference turns false once the object is destroyed, which is how the test sees it go.
  // `sprite` is a plain reference into that object and may be read only while this one holds.
  hw::Ref<hw::GameObject> ref(sled);
  engine.begin_scene();
  frames(30);
  // Alpha falls by 0.5 a second: 30 frames are 0.5 s, which gives 0.75.
  EXPECT_NEAR(sprite.material_color.a, 1.0f - 0.5f * 30 * kDt, 1e-4);
  // 59 frames in all are 0.983 s, so alpha is about 0.508 and the object still exists. Two more
  // frames pass the one-second mark.
  frames(29);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(sprite.material_color.a, 0.5f, 0.01f);
  frames(2);
  EXPECT_FALSE(ref);
}

TEST_F(ScriptsTest, TestUdalitLogsTheLastSceneAndTheSpawnIndex) {
  Game_data_sounds::Poslednia_scena = 13;
  Game_data::Gde_poyavitca = 2;
  hw::add_script<Test_udalit>(scene->create("Test"));
  // The script logs during the scene start, so no frame is run. Its two lines are read from the
  // end of the log, as the engine may have written others before them.
  engine.begin_scene();
  const auto& lines = engine.log().lines();
  // Guards the unsigned size() - 2 below, which would wrap round on a shorter log.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "13");
  EXPECT_EQ(lines.back(), "2");
  Game_data::reset();
  Game_data_sounds::reset();
}

// Without "Menu_start" the controller skips the pause test and walks as usual.
TEST_F(ScriptsTest, TheControllerWalksInASceneWithoutMenuStart) {
  hw::GameObject& player = scene->create("Player");
  player.set_tag("Player");
  player.add<hw::NavAgent>().radius = 0.0f;
  player.add<hw::Animator>(
      states({"Player Idle", "Player", "Player_sidit", "Player_sidit_2", "Player_help"}));
  player.add<hw::AudioSource>();
  AgentScript& ag = hw::add_script<AgentScript>(player);
  ag.myFx = player.get_component<hw::AudioSource>();
  // The walkable area is a square from -5 to 5 on both axes, so the target (3, 2) lies inside it.
  hw::Navigation::of(engine).set_areas(
      *scene, {{{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}, 0.0f, 0.05f, "test scene"});
  engine.begin_scene();
  EXPECT_FALSE(ag.menu_Start);
  frames(1);

  // Without a camera the pointer's pixels are world units.
  engine.input().press_at({3, 2});
  frames(1);
  engine.input().release();
  frames(1);
  // Checked before the loop, which would otherwise end at once for a walk that never began.
  EXPECT_TRUE(ag.isMoving);
  // Capped at 300 frames, or 5 s, so a player who never arrives fails the check below instead of
  // hanging the test.
  for (int i = 0; i < 300 && ag.isMoving; ++i) frames(1);
  EXPECT_FALSE(ag.isMoving);
  EXPECT_NEAR(player.transform().position().x, 3.0f, 1e-4);
  EXPECT_NEAR(player.transform().position().y, 2.0f, 1e-4);
}

}  // namespace
