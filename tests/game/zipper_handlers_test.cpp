// The bag's zipper on the real first room of level 1 (scene 3), driven through
// its handlers: what the scene's pointer events cannot show in a scenario (a
// hint button that was already hidden, the timed slider lock, the teeth as
// built).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Level_1/Molnia.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"
#include "game/Scripts/Menu/Game_data.h"

namespace fs = std::filesystem;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ZipperTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern =
        (fs::temp_directory_path() / "hw-zipper-test-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    Game_data::reset();
    Game_data::L1_pervyi_zapusk = 1;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(dir_);
    engine.load_scene_now(3);
    frames(2);
    hw::GameObject *beg = engine.find_path("Inventar/Molnia/Molnia_beg");
    ASSERT_NE(beg, nullptr);
    slider = beg->get_component<Molnia_begunok>();
    ASSERT_NE(slider, nullptr);
    molnia = engine.find("Molnia")->get_component<Molnia>();
    ASSERT_NE(molnia, nullptr);
    help = engine.find_with_tag("Help");
    ASSERT_NE(help, nullptr);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    Game_data::reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      engine.run_frame(kDt);
  }
  // One drag frame with the pointer at world x on the zipper's line.
  void drag_to(float x) {
    engine.input().pointer = engine.world_to_screen({x, 4.2f, 0.0f});
    slider->Set_Drag(&slider->game_object());
  }
  float slider_x() const { return slider->transform().position().x; }

  hw::ContentSource source{hw::default_content_dir()};
  hw::Engine engine;
  Molnia_begunok *slider = nullptr;
  Molnia *molnia = nullptr;
  hw::GameObject *help = nullptr;

private:
  std::string dir_;
};

TEST_F(ZipperTest, TeethAreBuiltFromTheTwoTemplatesInTurn) {
  ASSERT_EQ(molnia->zacepki.size(), 300u);
  ASSERT_EQ(molnia->zacepki_SR.size(), 300u);
  ASSERT_EQ(molnia->zacepki_SR_color.size(), 300u);
  hw::GameObject *start = engine.find_path("Inventar/Molnia/Start");
  for (size_t i : {0u, 1u, 2u, 298u, 299u}) {
    SCOPED_TRACE(i);
    hw::GameObject *z = molnia->zacepki[i];
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->name(), i % 2 == 0 ? "zacepka_0(Clone)" : "zacepka_1(Clone)");
    EXPECT_EQ(z->parent(), start);
    const hw::Sprite *sr = z->get_component<hw::Sprite>();
    EXPECT_EQ(molnia->zacepki_SR[i].get(), sr);
    EXPECT_EQ(molnia->zacepki_SR_color[i], sr->material_color);
    EXPECT_FLOAT_EQ(sr->color.a, 0.0f);
  }
  // Upper and lower teeth are told apart by their own material colour.
  EXPECT_NE(molnia->zacepki_SR_color[0], molnia->zacepki_SR_color[1]);
}

TEST_F(ZipperTest,
       HintButtonAlreadyHiddenIsNeitherRememberedNorShownAfterTheFade) {
  help->set_active(false);
  slider->Begunok_down();
  slider->Begunok_up();
  EXPECT_FALSE(slider->help_is_not_null);
  frames(60 * 5);
  EXPECT_FALSE(slider->molnia_vkl);
  EXPECT_FALSE(help->active_self());

  // Shown again by its own script, it is hidden at the next press and comes
  // back later.
  help->set_active(true);
  slider->Begunok_down();
  EXPECT_FALSE(help->active_self());
  EXPECT_TRUE(slider->help_is_not_null);
  slider->Begunok_up();
  frames(60 * 5);
  EXPECT_TRUE(help->active_self());
}

TEST_F(ZipperTest, TimedLockIgnoresTheSliderUntilItRunsOut) {
  slider->Blokirovka_begun_time(0.5f);
  EXPECT_TRUE(slider->blokirivka_begun);
  slider->Begunok_down();
  drag_to(0.0f);
  slider->Begunok_up();
  EXPECT_FALSE(slider->molnia_vkl);
  EXPECT_FALSE(slider->molnia_otkryta);
  EXPECT_FLOAT_EQ(slider_x(), -7.5f);
  frames(31);
  EXPECT_FALSE(slider->blokirivka_begun);
  slider->Begunok_down();
  drag_to(0.0f);
  EXPECT_FLOAT_EQ(slider_x(), 0.0f);
  EXPECT_EQ(slider->Etap_dvizh, 1);
}

TEST_F(ZipperTest, StripFollowsTheHighestOpenToothAndHidesAgain) {
  hw::GameObject *mask = engine.find_path("Inventar/Molnia/inventar_mask");
  hw::GameObject *fon = engine.find_path("Inventar/Molnia/Inventar_fon");
  slider->Begunok_down();
  struct Case {
    float x;
    int highest;
  };
  // Tooth i stands at -7.45 + 0.05 i; the slider opens those strictly left of
  // it.
  for (const Case c :
       {Case{-7.42f, 0}, Case{-7.38f, 1}, Case{0.02f, 149}, Case{7.51f, 299}}) {
    SCOPED_TRACE(c.x);
    drag_to(c.x);
    EXPECT_NEAR(mask->transform().local_scale().x, c.highest * 0.0079333335f,
                1e-5f);
    EXPECT_NEAR(fon->transform().local_scale().x, c.highest * 0.0079333335f,
                1e-5f);
    EXPECT_FLOAT_EQ(mask->transform().local_scale().y, 1.0f);
  }
  slider->Ubrat_polosku();
  EXPECT_FLOAT_EQ(mask->transform().local_scale().x, 0.0f);
  EXPECT_FLOAT_EQ(fon->transform().local_scale().x, 0.0f);
  EXPECT_FLOAT_EQ(fon->transform().local_scale().y, 1.0f);
}

// The strip's mask uncovers exactly the open stretch: its right edge is at the
// highest open tooth.
TEST_F(ZipperTest, MaskRightEdgeMeetsTheHighestOpenTooth) {
  slider->Begunok_down();
  drag_to(2.02f);
  hw::GameObject *mask = engine.find_path("Inventar/Molnia/inventar_mask");
  const hw::Vec3 edge = mask->transform().transform_point({6.3f, 0.0f, 0.0f});
  EXPECT_NEAR(edge.x, molnia->zacepki[189]->transform().position().x, 0.01f);
}

// Left of its left limit (the end piece moved right past the first teeth) the
// slider keeps the first ten teeth shut although it stands right of them.
TEST_F(ZipperTest, FirstTenTeethStayShutLeftOfTheLeftLimit) {
  hw::GameObject *lev = engine.find_path("Inventar/Molnia/koncovka_lev");
  lev->transform().set_position_xy(-6.9f, 4.2f); // lev_ogran -6.6
  slider->Begunok_down();
  slider->transform().set_position_xy(-6.7f, 4.2f); // right of teeth 0..14
  slider->lev_ogran = -6.6f;
  molnia->Otkrytie();
  const float y0 = 4.2f;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(molnia->zacepki[i]->transform().position().y,
                y0 + (i % 2 == 0 ? 0.05f : -0.05f), 1e-4f);
  }
  EXPECT_NEAR(molnia->zacepki[10]->transform().position().y, y0 + 0.73f, 1e-4f);
  EXPECT_NEAR(molnia->zacepki[11]->transform().position().y, y0 - 0.7f, 1e-4f);
  slider->transform().set_position_xy(-6.5f, 4.2f);
  molnia->Otkrytie();
  EXPECT_NEAR(molnia->zacepki[0]->transform().position().y, y0 + 0.73f, 1e-4f);
}

} // namespace
