// The tutorial's bag on the real tutorial scene: taking it empties nothing the player has
// already collected in this scene, so the lever, the wing and the glasses cannot be lost
// to it, while an inventory left by an earlier game of the run is emptied at the start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Education/Sumka.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Menu/Game_data.h"
#include "tests/game/temp_dir.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kTutorial = 2;

std::vector<int32_t> codes() {
  std::vector<int32_t> out;
  if (!Game_data::Inventar_spisok_N) return out;
  for (int32_t i = 0; i < Game_data::Inventar_spisok_N->count(); ++i)
    out.push_back(Game_data::Inventar_spisok_N->at(i));
  return out;
}

class TutorialBag : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_data::reset();
    source_ = std::make_unique<hw::ContentSource>(std::string(HW_TEST_DIR) + "/../content");
    engine_.log().set_echo(false);
    engine_.set_source(source_.get());
    engine_.set_data_dir(
        dir_.path());  // the scene's autosave goes here, not into the working folder
  }
  void TearDown() override { Game_data::reset(); }

  // Loads the tutorial and runs it until the bag has landed.
  Sumka& landed_bag() {
    engine_.load_scene_now(kTutorial);
    Sumka* bag = engine_.find_component<Sumka>("Sumka");
    EXPECT_NE(bag, nullptr);
    for (int i = 0; i < 60 * 12 && bag->etap != 2; ++i) engine_.run_frame(kDt);
    EXPECT_EQ(bag->etap, 2);
    return *bag;
  }
  void take(Sumka& bag) {
    engine_.find_with_tag("Player")->transform().set_position(bag.transform().position());
    bag.on_press();
    engine_.run_frame(kDt);
  }
  Inventar& inventory() { return *bag_inventory_->get_component<Inventar>(); }

  TempDir dir_{"hw-tutorial-bag"};
  hw::Engine engine_;
  std::unique_ptr<hw::ContentSource> source_;
  hw::GameObject* bag_inventory_ = nullptr;
};

TEST_F(TutorialBag, TakingTheBagKeepsWhatThisSceneHasAlreadyHandedOut) {
  // The tutorial's own items in the inventory before the bag is taken: whatever had
  // shown the inventory early, they are needed to leave the scene and must stay.
  const std::vector<std::vector<int32_t>> cases = {{2}, {3, 4}, {2, 4, 3}};
  for (const auto& taken : cases) {
    Game_data::reset();
    Sumka& bag = landed_bag();
    bag_inventory_ = bag.inventar.get();
    ASSERT_NE(bag_inventory_, nullptr);
    bag_inventory_->set_active(true);
    for (int32_t c : taken) ASSERT_TRUE(inventory().Dobavlenie_predmeta(c));
    take(bag);
    EXPECT_TRUE(bag_inventory_->active_self());
    EXPECT_EQ(codes(), taken);
    ASSERT_EQ(inventory().Inventar_spisok.size(), taken.size());
    for (const auto& item : inventory().Inventar_spisok) EXPECT_NE(item.get(), nullptr);
  }
}

TEST_F(TutorialBag, AnEarlierGamesItemsAreGoneFromTheStartAndTheListIsTheGames) {
  for (const std::vector<int32_t>& left : {std::vector<int32_t>{}, {1}, {0, 5, 7}}) {
    Game_data::reset();
    if (!left.empty()) {
      Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
      for (int32_t c : left) Game_data::Inventar_spisok_N->add(c);
    }
    Sumka& bag = landed_bag();
    bag_inventory_ = bag.inventar.get();
    ASSERT_NE(bag_inventory_, nullptr);
    EXPECT_TRUE(codes().empty());
    take(bag);
    // The taken bag's inventory is the game's list from now on, empty.
    ASSERT_NE(Game_data::Inventar_spisok_N, nullptr);
    EXPECT_EQ(Game_data::Inventar_spisok_N, inventory().Inventar_spisok_N);
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(inventory().Inventar_spisok.empty());
  }
}

}  // namespace
