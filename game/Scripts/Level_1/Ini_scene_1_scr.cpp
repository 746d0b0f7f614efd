/*
 * Places the player when the scene starts and, on a first arrival, runs a flight in two legs from
 * on_frame. on_start reads Game_data and either arms the flight through Razreschit_polet or puts
 * the player at a point and sends him walking. The end of the flight sets L1_pervyi_zapusk to 1,
 * so later starts take the placement branch.
 */
#include "game/Scripts/Level_1/Ini_scene_1_scr.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "game/Scripts/Level_1/Tochki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kFlightSpeed = 6.0f;
constexpr float kArrived = 0.2f;

hw::NavAgent& agent_of(hw::GameObject& player) {
  hw::NavAgent* a = player.get_component<hw::NavAgent>();
  if (!a) throw hw::MissingReferenceError("the player has no path agent");
  return *a;
}
}  // namespace

void Ini_scene_1_scr::on_start() {
  Razreschit_polet = false;
  etap = 0;
  speed = kFlightSpeed;
  AgScr = find_AgentScript(engine());

  if (Game_data::L1_pervyi_zapusk == 0) {
    Angel->set_active(true);
    lock_player(*AgScr, Lock::Taps);
    // The path agent stays off during the flight, because on_frame writes the player's position
    // itself.
    agent_of(*Player).set_enabled(false);
    Razreschit_polet = true;
    help->set_active(false);
    return;
  }

  help->set_active(true);
  // A value other than 0 or 1 leaves the player unplaced, with only the hint button on.
  if (Game_data::L1_pervyi_zapusk != 1) return;
  switch (Game_data::Gde_poyavitca) {
    case 1:
      Player_v_tochku(*Player, *Tochka_poyvlenia_2);
      Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_1_2);
      Stenka->set_active(true);
      break;
    case 2:
      Player_v_tochku(*Player, *Tochka_poyvlenia_3);
      Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_4);
      break;
    default:  // the player stays where the scene put him
      break;
  }
}

void Ini_scene_1_scr::on_frame() {
  if (!Razreschit_polet) return;
  // At 6 units per second a frame of 0.02 s gives a step of 0.12.
  const float step = speed * engine().delta_time();
  hw::Transform& angel = Angel->transform();

  if (etap == 0) {
    angel.set_position(
        hw::move_towards(angel.position(), Tochka_sbros->transform().position(), step));
    Player->transform().set_position(angel.position());
    if (hw::distance_xy(angel.position(), Tochka_sbros->transform().position()) < kArrived)
      etap = 1;
  }
  // This is a second if, not an else: the frame that reaches the drop point also starts the second
  // leg. From here on the player no longer copies the angel's position and stays behind.
  if (etap == 1) {
    angel.set_position(
        hw::move_towards(angel.position(), Tochka_end->transform().position(), step));
    if (hw::distance_xy(angel.position(), Tochka_end->transform().position()) < kArrived) {
      etap = 2;
      Angel->set_active(false);
      agent_of(*Player).set_enabled(true);
      Razreschit_polet = false;
      release_player(*AgScr, Lock::Taps);
      Game_data::L1_pervyi_zapusk = 1;
      help->set_active(true);
      myFx->play_one_shot(Zvuk);
    }
  }
}

// clang-format off
HW_SCRIPT(Ini_scene_1_scr,
    HW_FIELD(AgScr) HW_FIELD(Player) HW_FIELD(Stenka) HW_FIELD(Tochka_poyvlenia_1)
    HW_FIELD(Tochka_poyvlenia_1_2) HW_FIELD(Tochka_poyvlenia_2) HW_FIELD(Tochka_poyvlenia_3)
    HW_FIELD(Tochka_poyvlenia_4) HW_FIELD(Angel) HW_FIELD(Razreschit_polet) HW_FIELD(etap)
    HW_FIELD(speed) HW_FIELD(Tochka_sbros) HW_FIELD(Tochka_end) HW_FIELD(help) HW_FIELD(myFx)
    HW_FIELD(Zvuk))
// clang-format on
