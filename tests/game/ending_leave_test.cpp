// The car leaving scene 9 (Scenarii_end_level_2_b) on scenes built by hand where the
// ending's objects are missing or bare: it starts, runs and reports the licence 1 s later
// without crashing on a car with no seat, a player with no controller, or nothing at all.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_3/Scenarii_end_level_2_b.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kLicence = "ACHIEVEMENT_GOT_A_CAR_LICENSE";

class EndingLeave : public ::testing::TestWithParam<bool> {};

TEST_P(EndingLeave, ReportsTheLicenceOneSecondInWhateverIsMissing) {
  const bool bare_objects = GetParam();
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Scene& scene = engine.new_empty_scene(9);
  hw::add_script<Steam_Achiev>(scene.create("Menu_start"));
  auto& s = hw::add_script<Scenarii_end_level_2_b>(scene.create("Scenatii_end"));
  if (bare_objects) {
    s.Avto = &scene.create("Avto");
    s.Player = &scene.create("Player");
    s.pers_2 = &scene.create("Pers_2");
    s.Tochka_avto = &scene.create("Tochka_avto");
    s.Tochka_avto->transform().set_position({4.0f, -3.0f, 0.0f});
  }
  engine.begin_scene();
  for (int k = 0; k < 55; ++k) engine.run_frame(kDt);
  EXPECT_EQ(engine.event_count("achievement", kLicence), 0);
  for (int k = 0; k < 10; ++k) engine.run_frame(kDt);
  EXPECT_EQ(engine.event_count("achievement", kLicence), 1);
  if (bare_objects) {
    EXPECT_NEAR(s.Avto->transform().position().x, 4.0f, 1e-6);
    EXPECT_NEAR(s.Player->transform().position().x, 0.0f, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EndingLeave, ::testing::Bool(), [](const auto& info) {
  return info.param ? std::string("BareObjects") : std::string("NothingFilledIn");
});

}  // namespace
