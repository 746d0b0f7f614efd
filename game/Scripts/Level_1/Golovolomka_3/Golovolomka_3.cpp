/*
 * Each frame moves the chains if they may run, then tests the packs against the lamp window, then
 * acts on the three results. The pachka_ok flags carry the result from the test to the last step,
 * and L1_Gol_3_OK ends both the travel and the testing once the puzzle is solved. A press only
 * opens the close-up and locks the player; Golovolomka_3_exit undoes both.
 */
#include "game/Scripts/Level_1/Golovolomka_3/Golovolomka_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr float kZaderzhka_zvuka = 0.1f;
constexpr float kZep_niz = -5.0f;   // below: the chain turns upwards
constexpr float kZep_verh = -3.0f;  // above: it turns downwards
constexpr float kOkno_niz = 2.4f;   // the lamps' window starts here
constexpr float kSkorost_2 = 1.2f;  // chains 2 and 3 run faster than chain 1
constexpr float kSkorost_3 = 1.3f;

void sdvig_y(hw::GameObject& o, float dy) {
  hw::Transform& t = o.transform();
  const hw::Vec3 p = t.position();
  t.set_position(hw::Vec3(p.x, p.y + dy, p.z));
}
}  // namespace

void Golovolomka_3::on_start() {
  AgScr = find_AgentScript(engine());
  animator = game_object().get_component<hw::Animator>();
  // These assignments replace any values the registered fields held before, so tuning has to be
  // done here.
  dopusk = 0.25f;
  speed = 5.0f;
  speed_zep = 0.7f;
  K_1 = 1;
  K_2 = 1;
  K_3 = -1;
  if (Game_data::L1_Gol_3_OK) {
    animator->play("Golovolomka_3_lamp_1");
    animator->play("Golovolomka_3_lamp_2");
    animator->play("Golovolomka_3_lamp_3");
  }
}

void Golovolomka_3::on_frame() {
  if (!Golovolmka_big->active_self() && !Game_data::L1_Gol_3_OK &&
      Game_data::L1_Gol_2_rychag == 0) {
    ezda(*zep_1, *pachka_1, speed_zep, K_1);
    ezda(*zep_2, *pachka_2, kSkorost_2 * speed_zep, K_2);
    ezda(*zep_3, *pachka_3, kSkorost_3 * speed_zep, K_3);
    // Without this guard the rattle would start anew every frame; at 60 frames per second it now
    // starts about every sixth.
    if (!zaderzhka) {
      zaderzhka = true;
      myFx->play_one_shot(Zvuk_zep);
      invoke(&Golovolomka_3::Zaderhzka, kZaderzhka_zvuka);
    }
  }

  // Tested whether or not the close-up is open. After solving, this block is skipped, which
  // freezes the three flags at true even as the packs fall out of the window.
  if (!Game_data::L1_Gol_3_OK) {
    const struct {
      hw::GameObject* pachka;
      bool* ok;
      const char* lampa;
      const char* exit;
    } lampy[3] = {
        {pachka_1.get(), &pachka_ok_1, "Golovolomka_3_lamp_1", "exit_1"},
        {pachka_2.get(), &pachka_ok_2, "Golovolomka_3_lamp_2", "exit_2"},
        {pachka_3.get(), &pachka_ok_3, "Golovolomka_3_lamp_3", "exit_3"},
    };
    for (const auto& l : lampy) {
      if (v_okne(*l.pachka)) {
        animator->play(l.lampa);
        *l.ok = true;
      } else {
        animator->set_trigger(l.exit);
        *l.ok = false;
      }
    }
  }

  // Stays true on every later frame of this scene, so the packs keep dropping: 5 units per second
  // is about 0.083 a frame at 60 frames per second.
  if (pachka_ok_1 && pachka_ok_2 && pachka_ok_3) {
    Game_data::L1_Gol_3_OK = true;
    const float dy = -speed * engine().delta_time();
    sdvig_y(*pachka_1, dy);
    sdvig_y(*pachka_2, dy);
    sdvig_y(*pachka_3, dy);
    animator->play("Golovolomka_3_lamp_1");
    animator->play("Golovolomka_3_lamp_2");
    animator->play("Golovolomka_3_lamp_3");
    // The block repeats each frame, so this flag holds the sound and the achievement to a single
    // time.
    if (!Zvuk_Gol_3_ok_1raz) {
      Zvuk_Gol_3_ok_1raz = true;
      myFx->play_one_shot(Zvuk_Gol_3_ok);
      report_achievement(engine(), "ACHIEVEMENT_LORD_OF_CHAINS");
    }
  }
}

void Golovolomka_3::on_press() {
  if (!AgScr) return;
  if (!player_near(*AgScr, player_vblizi) || !player_free(*AgScr, Lock::Moves)) return;
  // Nothing in this class releases the lock; Golovolomka_3_exit does so when the close-up is
  // closed.
  lock_player(*AgScr);
  myFx->play_one_shot(Zvuk);
  Golovolmka_big->set_active(true);
}

void Golovolomka_3::on_contact_enter(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_vblizi = true;
}

void Golovolomka_3::on_contact_exit(hw::GameObject& other) {
  if (other.compare_tag("Player")) player_vblizi = false;
}

void Golovolomka_3::Zaderhzka() { zaderzhka = false; }

// Moves a chain and its pack by the same step, which keeps the distance between them. K is changed
// through the reference and so lasts to the next frame.
void Golovolomka_3::ezda(hw::GameObject& zep, hw::GameObject& pachka, float v, int32_t& K) {
  const float dy = -v * engine().delta_time() * static_cast<float>(K);
  sdvig_y(zep, dy);
  sdvig_y(pachka, dy);
  const float y = zep.transform().position().y;
  // Between the two limits K keeps its value, so the chain carries on the way it was going. At
  // -5.01 K becomes -1, dy turns positive, and the chain climbs until it passes -3.
  if (y < kZep_niz) K = -1;
  if (y > kZep_verh) K = 1;
}

bool Golovolomka_3::v_okne(const hw::GameObject& pachka) const {
  const float y = pachka.transform().position().y;
  // Both bounds are exclusive. With dopusk at 0.25 the window ends at 2.65, so a pack at 2.5 is in
  // and one at 2.7 is out.
  return y > kOkno_niz && y < kOkno_niz + dopusk;
}

// clang-format off
HW_SCRIPT(Golovolomka_3,
    HW_FIELD(Golovolmka_big) HW_FIELD(player_vblizi) HW_FIELD(AgScr) HW_FIELD(myFx)
    HW_FIELD(Zvuk) HW_FIELD(Zvuk_Gol_3_ok) HW_FIELD(Zvuk_zep) HW_FIELD(Zvuk_Gol_3_ok_1raz)
    HW_FIELD(pachka_1) HW_FIELD(pachka_2) HW_FIELD(pachka_3) HW_FIELD(animator)
    HW_FIELD(pachka_ok_1) HW_FIELD(pachka_ok_2) HW_FIELD(pachka_ok_3) HW_FIELD(dopusk)
    HW_FIELD(speed) HW_FIELD(speed_zep) HW_FIELD(K_1) HW_FIELD(K_2) HW_FIELD(K_3)
    HW_FIELD(zep_1) HW_FIELD(zep_2) HW_FIELD(zep_3) HW_FIELD(zaderzhka) HW_FIELD(Gol_3_big)
    HW_METHOD(Zaderhzka))

HW_SCRIPT(Golovolomka_3_big, )
// clang-format on
