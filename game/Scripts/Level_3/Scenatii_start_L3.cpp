/*
 * Stages the arrival as a set-up and two delayed calls. The start handler parks the player aside
 * and creates the car, `Player_on` undoes the parking, and `Car_off` ends the script with its
 * object.
 */
#include "game/Scripts/Level_3/Scenatii_start_L3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Scenatii_start_L3::on_start() {
  AgScr = find_AgentScript(engine());
  if (!AgScr) {
    engine().log().error(game_object().name() + ": no \"Player\" in the scene");
    return;
  }
  AgScr->Povorot_k_centru();
  if (Game_data::L3_pervyi_zapusk != 0) return;
  // Marked before the scene plays, so a repeated start skips it.
  Game_data::L3_pervyi_zapusk = 1;
  if (AgScr->navMeshAgent) AgScr->navMeshAgent->set_enabled(false);
  lock_player(*AgScr);
  sdvig(kSdvig);
  car = engine().instantiate(tochka_sc_L3, transform().position(), &game_object());
  invoke(&Scenatii_start_L3::Player_on, kPlayer_on);
  invoke(&Scenatii_start_L3::Car_off, kCar_off);
}

void Scenatii_start_L3::sdvig(float dx) {
  hw::Transform& t = AgScr->transform();
  hw::Vec3 p = t.position();
  p.x += dx;
  t.set_position(p);
}

void Scenatii_start_L3::Player_on() {
  if (!AgScr) return;
  // Undoes the shift relatively: x 2 became 17 and returns to 2, provided nothing else moved him
  // meanwhile.
  sdvig(-kSdvig);
  if (AgScr->navMeshAgent) AgScr->navMeshAgent->set_enabled(true);
  release_player(*AgScr);
  AgScr->Povorot_k_centru();
}

void Scenatii_start_L3::Car_off() { engine().destroy(game_object()); }

// clang-format off
HW_SCRIPT(Scenatii_start_L3,
    HW_FIELD(AgScr) HW_FIELD(tochka_sc_L3) HW_FIELD(car) HW_METHOD(Player_on) HW_METHOD(Car_off))
// clang-format on
