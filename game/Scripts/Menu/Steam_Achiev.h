// The one sink of achievement reports, on "Menu_start". Scripts report an id each time
// its event happens (an id may come more than once, for a puzzle solved again after a
// reload); the sink takes it and returns at once. The engine counts each report
// (Engine::event_count("achievement", id)) so that tests and tools can see it; a
// storefront binding, if the game ever gets one, goes here.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/script.h"

class Steam_Achiev : public hw::Script {
 public:
  void Steam_achievements(const std::string& achiev);
  // The store page of the game; nothing calls it and it does nothing.
  void Stranica_prilozhenia() {}
};

// Reports `achiev` to the sink of the scene's "Menu_start". A scene without the sink
// logs a warning and goes on: a report never stops the game.
void report_achievement(hw::Engine& engine, std::string_view achiev);
