#include "game/Scripts/Level_1/Golovolomka_2/Rychag.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kTapLock = 0.3f;
constexpr float kUgol_vniz = -20.0f;
constexpr float kShag = 0.05f;
constexpr float kShag_vremya = 0.2f;
}  // namespace

void Rychag::on_start() {
  sensor = engine().find_component<Gol_2_sensor_rychag>("Rychag_sensor");
  AgScr = find_AgentScript(engine());
  gol_2_scene_1_ = engine().find_component<Gol_2_scene_1>("Golovolomka_2");
  if (Game_data::L1_Monitor_razbit) {
    rychag->set_active(false);
    return;
  }
  // A load in the middle of a ramp shows where the ramp was going.
  const bool stoit = Game_data::L1_Gol_2_rychag != 0;
  rychag->transform().set_local_rotation(stoit ? kUgol_vniz : 0.0f);
  vkl = stoit;
  skorost(stoit ? 0.0f : 1.0f);
}

void Rychag::on_press() {
  if (Game_data::L1_Monitor_razbit || !sensor->player_vblizi) return;
  lock_player(*AgScr, Lock::Taps);
  invoke(&Rychag::vkl_player, kTapLock);
  if (!vkl && animator->speed() == 1.0f) {
    Game_data::L1_Gol_2_rychag = 1;
    rychag->transform().set_local_rotation(kUgol_vniz);
    vkl = true;
    start_routine(Zamedlenie());
    myFx->play_one_shot(Zvuk);
    return;
  }
  if (vkl && animator->speed() == 0.0f) {
    Game_data::L1_Gol_2_rychag = 0;
    rychag->transform().set_local_rotation(0.0f);
    vkl = false;
    start_routine(Uskorenie());
    myFx->play_one_shot(Zvuk_2);
  }
}

// With the winning settings the taps stay locked until the monitor bursts. A burst that
// came within these 0.3 s has already released them, and nothing would release them again.
void Rychag::vkl_player() {
  set_locks(
      *AgScr, Lock::Taps,
      Game_data::L1_Gol_2_X == 2 && Game_data::L1_Gol_2_Y == 0 && !Game_data::L1_Monitor_razbit);
}

// Each ramp gives up once the lever has been thrown the other way: a press can come in the
// last 0.2 s of a ramp, after its end value but before its last wait is over, and two
// ramps pulling against each other would hold the machine near full speed for good.
hw::Routine Rychag::Zamedlenie() {
  while (vkl && animator->speed() > 0.0f) {
    const float s = animator->speed() - kShag;
    skorost(s > 0.0f ? s : 0.0f);
    co_await hw::wait_seconds(kShag_vremya);
  }
}

hw::Routine Rychag::Uskorenie() {
  while (!vkl && animator->speed() < 1.0f) {
    const float s = animator->speed() + kShag;
    skorost(s < 1.0f ? s : 1.0f);
    co_await hw::wait_seconds(kShag_vremya);
  }
}

void Rychag::skorost(float s) {
  animator->set_speed(s);
  gol_2_scene_1_->speed = s;
}

// clang-format off
HW_SCRIPT(Rychag,
    HW_FIELD(rychag) HW_FIELD(vkl) HW_FIELD(sensor) HW_FIELD(AgScr) HW_FIELD(gol_2_scene_1_)
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(animator) HW_METHOD(vkl_player))
// clang-format on
