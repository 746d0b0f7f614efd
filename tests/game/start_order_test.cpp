// The game's start order within a scene, as its script registrations declare it.
#include <gtest/gtest.h>

#include "engine/core/reflection.h"

namespace {

int start_order(const char* class_name) {
  const hw::ClassInfo* info = hw::ClassRegistry::instance().script(class_name);
  EXPECT_NE(info, nullptr) << class_name;
  return info ? info->start_priority : 0;
}

TEST(StartOrder, AutosaveThenSoundCenterThenThePuzzleBeforeItsInitialiser) {
  EXPECT_LT(start_order("Autosave"), start_order("Sound_center"));
  EXPECT_LT(start_order("Sound_center"), start_order("Gol_5_l2_3"));
  EXPECT_LT(start_order("Gol_5_l2_3"), start_order("Ini_scene_2_3"));
  EXPECT_EQ(start_order("Ini_scene_2_3"), start_order("Hod"));
}

}  // namespace
