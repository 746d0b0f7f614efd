// An item carried through a save and a load: the slot's save holds the code list, and the
// scene loaded from it shows the item in the same slot, on the very list read from the file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Save_data.h"

namespace {

namespace fs = std::filesystem;

Inventar& inventory(hw::Engine& engine) {
  hw::GameObject* o = engine.find("Inventar");
  EXPECT_NE(o, nullptr);
  return *o->get_component<Inventar>();
}

TEST(InventorySave, AnItemComesBackInItsSlotAfterASaveAndALoad) {
  std::string pattern = (fs::temp_directory_path() / "hw-inv-save-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  Game_data::reset();
  Game_data::L1_pervyi_zapusk = 1;
  Game_data::L1_pervyi_zapusk_1_2 = 1;
  Game_data::L1_pervyi_zapusk_1_3 = 1;
  hw::ContentSource source(hw::default_content_dir());
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  engine.set_data_dir(dir);

  engine.load_scene_now(4);
  engine.run_frame(1.0f / 60.0f);
  ASSERT_TRUE(inventory(engine).Dobavlenie_predmeta(0));
  ASSERT_TRUE(inventory(engine).Dobavlenie_predmeta(1));
  Game_data::Scene = engine.build_index();
  Save_data::save_slot(dir, "Slot_1");

  // Meanwhile the player drops everything and goes elsewhere.
  engine.load_scene_now(5);
  engine.run_frame(1.0f / 60.0f);
  inventory(engine).Clear_inventar();
  ASSERT_EQ(Game_data::Inventar_spisok_N->count(), 0);

  Save_data::load_slot(dir, "Slot_1");
  const auto loaded = Game_data::Inventar_spisok_N;
  engine.load_scene_now(Game_data::Scene);
  engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(engine.build_index(), 4);
  Inventar& inv = inventory(engine);
  EXPECT_EQ(inv.Inventar_spisok_N, loaded);  // the same list object as read from the file
  ASSERT_EQ(loaded->items(), (std::vector<int32_t>{0, 1}));
  hw::GameObject* kran = engine.find("iKran(Clone)");
  ASSERT_NE(kran, nullptr);
  const hw::Vec3 at = kran->transform().position();
  const hw::Vec3 slot = engine.find("Predmeto_mesto_1")->transform().position();
  EXPECT_NEAR(at.x, slot.x, 1e-4f);
  EXPECT_NEAR(at.y, slot.y, 1e-4f);
  EXPECT_NE(engine.find("iProbka(Clone)"), nullptr);

  std::error_code ec;
  fs::remove_all(dir, ec);
  Game_data::reset();
}

}  // namespace
