/*
 * Moves the hint angel through the stages held in `etap`, which on_frame tests in ascending order
 * each frame. on_start looks up what the stages need and sets stage 1; on_frame then brings the
 * angel to stage 3, where it waits. A tap there opens the hint screen but leaves the stage alone;
 * stage 4 comes from outside and runs on into stage 5 within the same frame.
 */
#include "game/Scripts/Help/Angel_help.h"

#include "engine/core/engine.h"
#include "game/Scripts/Help/Help.h"

namespace {
constexpr float kSkorost = 4.0f;
constexpr float kUPlayera = 2.8f;
constexpr float kVysota = 10.0f;
constexpr float kPrilet = 0.5f;
}  // namespace

void Angel_help::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* h = engine().find("Help")) help_ = h->get_component<Help>();
  camera_ = engine().find("Main Camera");
  animator = game_object().get_component<hw::Animator>();
  player = engine().find("Player");
  etap = 1;
  speed = kSkorost;
}

void Angel_help::on_frame() {
  hw::Transform& t = transform();
  if (golova && player) {
    hw::Transform& g = golova->transform();
    hw::Vec3 s = g.local_scale();
    const float gx = g.position().x;
    const float px = player->transform().position().x;
    // A positive x scale faces right, a negative one left. At equal x neither test holds, so the
    // head keeps its last facing.
    if (gx > px && s.x > 0.0f) s.x = -s.x;
    if (gx < px && s.x < 0.0f) s.x = -s.x;
    g.set_local_scale(s);
  }

  const float step = speed * engine().delta_time();
  if (etap == 1 && player) {
    t.set_position(hw::move_towards(t.position(), player->transform().position(), step));
    if (hw::distance_xy(t.position(), player->transform().position()) < kUPlayera) {
      if (animator) animator->play("Angel_help_2");
      etap = 3;
    }
  }
  if (etap == 2) {
    if (animator) animator->play("Angel_help_2");
    etap = 3;
  }
  if (etap == 4) {
    if (animator) animator->play("Angel_help_3_pusto");
    hw::Vec3 s = t.local_scale();
    s.x = -s.x;
    t.set_local_scale(s);
    etap = 5;
  }
  if (etap == 5) {
    // The target is worked out anew each frame, so the angel still arrives if the camera moves
    // meanwhile.
    hw::Vec3 cel = camera_ ? camera_->transform().position() : hw::Vec3{};
    cel.y += kVysota;
    t.set_position(hw::move_towards(t.position(), cel, step));
    cel.z = 0.0f;
    if (hw::distance_xy(t.position(), cel) < kPrilet) {
      // Clearing Angel_vyletel makes the button accept taps again, so it follows the freeing of
      // the player.
      if (help_) {
        help_->Razblock_player();
        help_->Angel_vyletel = false;
      }
      engine().destroy(game_object());
    }
  }
}

void Angel_help::on_press() {
  if (etap != 3) return;
  engine().set_time_scale(0.0f);
  hw::Vec3 p = camera_ ? camera_->transform().position() : hw::Vec3{};
  p.z = 0.0f;
  engine().instantiate(Help_L1, p);
}

// clang-format off
HW_SCRIPT(Angel_help,
    HW_FIELD(etap) HW_FIELD(speed) HW_FIELD(player) HW_FIELD(golova) HW_FIELD(animator)
    HW_FIELD(AgScr) HW_FIELD(help_) HW_FIELD(Help_L1) HW_FIELD(camera_))
// clang-format on
