/*
 * Passes achievement ids from scripts to the engine's event counter, by way of the component on
 * "Menu_start".
 */
#include "game/Scripts/Menu/Steam_Achiev.h"

#include "engine/core/engine.h"

void Steam_Achiev::Steam_achievements(const std::string& achiev) {
  engine().count_event("achievement", achiev);
}

void report_achievement(hw::Engine& engine, std::string_view achiev) {
  hw::GameObject* menu = engine.find("Menu_start");
  // Null covers both a scene without the object and an object without the component.
  Steam_Achiev* sink = menu ? menu->get_component<Steam_Achiev>() : nullptr;
  if (!sink) {
    engine.log().warning("achievement " + std::string(achiev) +
                         ": no Steam_Achiev on \"Menu_start\" in this scene");
    return;
  }
  sink->Steam_achievements(std::string(achiev));
}

HW_SCRIPT(Steam_Achiev, HW_METHOD(Stranica_prilozhenia))
