/*
 * Switches the door's own obstacle off at start and on again by a 0.5 s timer; a door without an
 * obstacle logs an error and schedules nothing.
 */
#include "game/Scripts/Level_1/Lift/Dver.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_obstacle.h"

namespace {
constexpr float kZaderzhka = 0.5f;
}  // namespace

void Dver::on_start() {
  auto* o = game_object().get_component<hw::NavObstacle>();
  if (!o) {
    engine().log().error(game_object().name() + ": Dver has no navigation obstacle");
    return;
  }
  o->set_enabled(false);
  invoke(&Dver::Zaderzhka, kZaderzhka);
}

void Dver::Zaderzhka() {
  if (auto* o = game_object().get_component<hw::NavObstacle>()) o->set_enabled(true);
}

HW_SCRIPT(Dver, HW_METHOD(Zaderzhka))
