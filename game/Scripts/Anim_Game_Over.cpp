#include "game/Scripts/Anim_Game_Over.h"

#include "engine/core/engine.h"

namespace {
constexpr const char* kGolova = "Player/Telo/Golova";
}  // namespace

void Anim_Game_Over::on_start() {
  if (hw::GameObject* o = engine().find_path("Anim_Game_Over/Light_game_over"))
    light2 = o->get_component<hw::Light2D>();
  if (hw::GameObject* o = engine().find("Global Light 2D"))
    light2_Global = o->get_component<hw::Light2D>();
  if (!light2) engine().log().error(game_object().name() + ": no spotlight Light_game_over");
}

void Anim_Game_Over::Game_Over() {
  if (myFx) myFx->play_one_shot(Zvuk);
  if (light2) light2->intensity = kIntensivnost;
  if (light2_Global) light2_Global->intensity = kGlobalnyi;
  hw::GameObject* golova = engine().find_path(kGolova);
  if (Light && golova) Light->transform().set_position(golova->transform().position());
  start_routine(Radius_minus());
}

hw::Routine Anim_Game_Over::Radius_minus() {
  if (!light2) co_return;
  light2->outer_radius = kRadiusStart;
  // Forty-four steps of 0.1 in float arithmetic leave 0.6000025, not 0.6: the tolerance
  // keeps that value from counting as "above 0.6" and taking the light down to 0.5.
  while (light2 && light2->outer_radius > kRadiusKonec + kDopusk) {
    light2->outer_radius -= kShag;
    co_await hw::wait_seconds(kPauza);
  }
}

// clang-format off
HW_SCRIPT(Anim_Game_Over,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Light) HW_FIELD(light2) HW_FIELD(light2_Global)
    HW_METHOD(Game_Over))
// clang-format on
