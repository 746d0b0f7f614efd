// The machine's two sensor areas: `Gol_2_sensor` on the console "Knopki" and
// `Gol_2_sensor_rychag` on "Rychag_sensor" beside the lever. Each is a trigger area whose
// `player_vblizi` is true while the player (tag "Player") stands inside it; the console's
// buttons and panel, and the lever, answer only then.
#pragma once

#include "engine/core/script.h"

template <int kWhich>
class Gol_2_sensor_area : public hw::Script {
 public:
  bool player_vblizi = false;

  void on_contact_enter(hw::GameObject& other) override {
    if (other.compare_tag("Player")) player_vblizi = true;
  }
  void on_contact_exit(hw::GameObject& other) override {
    if (other.compare_tag("Player")) player_vblizi = false;
  }
};

class Gol_2_sensor : public Gol_2_sensor_area<0> {};
class Gol_2_sensor_rychag : public Gol_2_sensor_area<1> {};
