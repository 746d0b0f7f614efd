// The progress and settings records: their fields in declaration order, their types and
// their process-start values, read and written through the reflection table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"

namespace {

// NAME=VALUE lines of a reference dump, in file order: the member order of the record.
std::vector<std::string> fixture_names(const std::string& file) {
  // An unreadable dump gives an empty list here, not an error. The comparison in the calling tests
  // then fails, because they have already asserted that the record has fields.
  std::ifstream in(std::string(HW_TEST_DIR) + "/fixtures/nrbf/" + file);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Only the part before '=' is searched for a dot, so `A=0.5` keeps its name while `A.b=1` is
    // left out. A line without '=' counts as a name in full.
    const std::string name = line.substr(0, line.find('='));
    if (name.find('.') == std::string::npos) names.push_back(name);
  }
  return names;
}

std::vector<std::string> record_names(const char* record) {
  std::vector<std::string> names;
  // The record must be registered, as the lookup result is dereferenced directly.
  for (const auto& f : hw::ClassRegistry::instance().record(record)->fields) names.push_back(f.name);
  return names;
}

TEST(GameData, FieldsInDeclarationOrderWithTheirTypes) {
  const hw::ClassInfo* info = hw::ClassRegistry::instance().record("Game_data");
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->fields.size(), 57u);
  EXPECT_EQ(record_names("Game_data"), fixture_names("save_defaults_nulllist.txt"));
  struct Case {
    const char* name;
    hw::FieldKind kind;
  };
  // Only the first element spells out Case: the element type is deduced from it, and the bare
  // braces then convert to it.
  for (Case c : {Case{"Scene", hw::FieldKind::Int}, {"Inventar_spisok_N", hw::FieldKind::IntList},
                 {"Fon_music_time", hw::FieldKind::Float}, {"L1_pervyi_zapusk", hw::FieldKind::Int},
                 {"L1_Gol_3_OK", hw::FieldKind::Bool}, {"L4_Labirint_OK", hw::FieldKind::Bool}})
    EXPECT_EQ(info->field(c.name)->kind, c.kind) << c.name;
  EXPECT_EQ(info->fields[2].name, "Inventar_spisok_N");
  EXPECT_EQ(info->fields.back().name, "L4_Labirint_OK");
}

TEST(GameData, ProcessStartValuesAndReset) {
  Game_data::reset();
  const hw::ClassInfo* info = hw::ClassRegistry::instance().record("Game_data");
  for (const auto& f : info->fields) {
    // The fields are static members, so the accessors take null in place of an object. The one
    // comparison with 0 below serves Int, Float and Bool fields alike.
    const hw::Value v = f.get(nullptr);
    if (f.kind == hw::FieldKind::IntList)
      EXPECT_TRUE(v.is_null()) << f.name;  // no list object at all
    else
      EXPECT_TRUE(v.equals(hw::Value::of(0))) << f.name << " = " << v.describe();
  }
  // Written through the table and read back through the static members, which shows that both
  // reach the same storage.
  info->field("L2_Gol_5_OK")->set(nullptr, hw::Value::of(true));
  info->field("Gde_poyavitca")->set(nullptr, hw::Value::of(2));
  Game_data::Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  EXPECT_TRUE(Game_data::L2_Gol_5_OK);
  EXPECT_EQ(Game_data::Gde_poyavitca, 2);
  // A fractional value must be refused by an Int field, not cut to 1.
  EXPECT_THROW(info->field("Scene")->set(nullptr, hw::Value::of(1.5)), hw::FieldError);
  Game_data::reset();
  EXPECT_FALSE(Game_data::L2_Gol_5_OK);
  EXPECT_EQ(Game_data::Inventar_spisok_N, nullptr);
}

TEST(GameDataSounds, ElevenFieldsInOrder) {
  const auto names = record_names("Game_data_sounds");
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "Sound_level");
  EXPECT_EQ(names.back(), "Pokazanna_scena");
  EXPECT_EQ(names, fixture_names("sounds_defaults.txt"));
}

TEST(SceneTable, BuildIndices) {
  // A save keeps its scene as a build index (Game_data::Scene), so renumbering would make existing
  // saves open another scene.
  EXPECT_EQ(Scenes::kStartScreen, 0);
  EXPECT_EQ(Scenes::kLevel2Second, 8);
  EXPECT_EQ(Scenes::kLevel3, 10);
  EXPECT_EQ(Scenes::kClosing, 13);
}

}  // namespace
