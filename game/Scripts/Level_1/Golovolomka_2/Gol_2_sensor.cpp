/*
 * Registers both sensor scripts under their own names through one template, as they share their
 * only field.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_sensor.h"

namespace {

template <class T>
bool register_sensor(const char* name) {
  return hw::register_script<T>(name, [](hw::ClassBuilder<T>& b) {
    // The field is declared in the base template, so its pointer has the base's type and is cast
    // to a member of `T`.
    b.field("player_vblizi", static_cast<bool T::*>(&T::player_vblizi));
  });
}

const bool kRegistered[] = {
    register_sensor<Gol_2_sensor>("Gol_2_sensor"),
    register_sensor<Gol_2_sensor_rychag>("Gol_2_sensor_rychag"),
};

}  // namespace
