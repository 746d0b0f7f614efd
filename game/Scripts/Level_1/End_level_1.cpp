/*
 * Walks the player out of the level as a small state machine. Contact with the player arms it
 * through idet_vyhod, and from then on each frame moves him one step towards the current point.
 * etap records which point is next, and the last arrival sets up the spawn data and requests the
 * next scene.
 */
#include "game/Scripts/Level_1/End_level_1.h"

#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kBlizko = 0.3f;
constexpr float kBlizko_konec = 0.2f;
}  // namespace

void End_level_1::on_start() {
  AgScr = find_AgentScript(engine());
  player = engine().find("Player");
  anim = player ? player->get_component<hw::Animator>() : nullptr;
  idet_vyhod = false;
  etap = 0;
  speed = 5.0f;
}

void End_level_1::on_contact_enter(hw::GameObject& other) {
  if (idet_vyhod || !other.compare_tag("Player")) return;
  lock_player(*AgScr, Lock::Taps);
  idet_vyhod = true;
  // The walk writes the player's position directly, so the path agent must not be moving him at
  // the same time.
  if (auto* agent = player->get_component<hw::NavAgent>()) agent->set_enabled(false);
  myFx->play_one_shot(Zvuk);
}

void End_level_1::on_frame() {
  if (!idet_vyhod) return;
  if (etap == 0) {
    anim->play("Player");
    etap = 1;
  }
  // The stages are separate ifs, so the frame that reaches one point also takes the first step
  // towards the next.
  if (etap == 1 && shag_k(*tochka_exit_0, kBlizko)) etap = 2;
  if (etap == 2 && shag_k(*tochka_exit_1, kBlizko)) etap = 3;
  if (etap == 3 && shag_k(*tochka_exit_2, kBlizko_konec)) {
    Game_data::Fon_music_time = 0.0f;
    Game_data::Gde_poyavitca = 1;
    engine().load_scene(Scenes::kLevel2First);
  }
}

bool End_level_1::shag_k(const hw::GameObject& tochka, float blizko) {
  hw::Transform& t = player->transform();
  const hw::Vec3 cel = tochka.transform().position();
  t.set_position(hw::move_towards(t.position(), cel, speed * engine().delta_time()));
  return distance_xy(t.position(), cel) < blizko;
}

// clang-format off
HW_SCRIPT(End_level_1,
    HW_FIELD(AgScr) HW_FIELD(tochka_exit_0) HW_FIELD(tochka_exit_1) HW_FIELD(tochka_exit_2)
    HW_FIELD(player) HW_FIELD(idet_vyhod) HW_FIELD(etap) HW_FIELD(speed) HW_FIELD(myFx)
    HW_FIELD(Zvuk) HW_FIELD(anim))
// clang-format on
