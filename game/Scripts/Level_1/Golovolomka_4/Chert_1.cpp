/*
 * Runs the devil as a state machine whose state is a number in Game_data, not in the object. Each
 * frame on_frame does the work of the current stage, mostly one step by shag, and writes the next
 * stage itself when its condition is met. It only ever writes stages 4 to 7, so 2 and 3 have to be
 * set from outside. The stage bodies test the references they need, because on_start merely logs a
 * missing one.
 */
#include "game/Scripts/Level_1/Golovolomka_4/Chert_1.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Game_over.h"
#include "game/Scripts/Load_autosave.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {

constexpr float kSpeed_1 = 1.5f;
constexpr float kSpeed_2 = 4.5f;
constexpr float kSpeed_3 = 6.0f;

bool on(const hw::GameObject* o) { return o && o->active_in_hierarchy(); }

float rasstoyanie(hw::Vec3 a, hw::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// The speed fields are overwritten with the constants, so values set on them before the start have
// no effect.
void Chert_1::on_start() {
  speed_1 = kSpeed_1;
  speed_2 = kSpeed_2;
  speed_3 = kSpeed_3;
  if (hw::GameObject* o = engine().find("Game_over")) Game_over_ = o->get_component<Game_over>();
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Menu_start")) Game_dat = o->get_component<Game_data>();
  if (!Tochka_v_chert_1 || !Tochka_chert_is_lifta_ || !Tochka_chert_0_0_ || !Tochka_chert_1_0_ ||
      !Tochka_chert_1_1_ || !Tochka_chert_1_2_ || !Tochka_chert_1_3_ || !Player_ || !AgScr ||
      !Game_over_)
    engine().log().error(game_object().name() + ": the devil is missing a part");
}

// When the rest of the way fits into one step he lands exactly on the target, which prevents
// overshooting and keeps a zero distance out of the division. At speed 6 and a 0.02 s frame the
// step is 0.12: from 0.3 away he gets to 0.18, which already counts as arrived for a `blizko` of
// 0.2.
bool Chert_1::shag(float x, float y, float speed, float blizko) {
  hw::Vec3 p = transform().position();
  const float dx = x - p.x;
  const float dy = y - p.y;
  const float d = std::hypot(dx, dy);
  const float step = speed * engine().delta_time();
  if (d <= step || d == 0.0f) {
    p.x = x;
    p.y = y;
  } else {
    p.x += dx / d * step;
    p.y += dy / d * step;
  }
  p.z = 0.0f;
  transform().set_position(p);
  return std::hypot(x - p.x, y - p.y) < blizko;
}

// All three objects must be active, parents included; a reference that is not set counts as off,
// so the player is then never hidden.
bool Chert_1::player_spryatan() const {
  return on(Dveri_0.get()) && on(Dveri_1.get()) && on(Maska_shkafa.get());
}

void Chert_1::on_frame() {
  // A reference, so the assignments below change the shared stage itself.
  int32_t& etap = Game_data::L1_Gol_4_Chert_1_etap;
  switch (etap) {
    case 2:
      if (Tochka_v_chert_1) {
        hw::Vec3 p = Tochka_v_chert_1->transform().position();
        p.z = 0.0f;
        transform().set_position(p);
      }
      break;
    case 3: {
      if (!Tochka_chert_is_lifta_) break;
      const hw::Vec3 t = Tochka_chert_is_lifta_->transform().position();
      const bool tam = shag(t.x, t.y, speed_1, kBlizko);
      if (rugan) rugan->set_active(true);
      if (tam) etap = 4;
      break;
    }
    case 4: {
      if (!Player_) break;
      // Tested only in this stage: opening the doors while he is still walking sends him to 6, but
      // after 5 has begun hiding no longer matters.
      if (player_spryatan()) {
        if (!Tochka_chert_0_0_) break;
        const hw::Vec3 t = Tochka_chert_0_0_->transform().position();
        if (shag(t.x, t.y, speed_2, kBlizko)) {
          etap = 5;
          report_achievement(engine(), "ACHIEVEMENT_SHOWER");
        }
      } else {
        // The flip negates whatever scale he has, so it must happen once; leaving for stage 6 in
        // the same pass ensures that.
        if (transform().position().x > Player_->transform().position().x) {
          hw::Vec3 s = transform().local_scale();
          s.x = -s.x;
          transform().set_local_scale(s);
        }
        etap = 6;
      }
      break;
    }
    case 5: {
      // Both tables share the index: the angle is applied on reaching the corner of the same
      // position. At index 3 he reaches `Tochka_chert_1_0_`, turns to 0 and wraps to index 0,
      // heading for `Tochka_chert_1_1_`.
      static constexpr float kUgol[] = {90.0f, 180.0f, 270.0f, 0.0f};
      const hw::Ref<hw::GameObject>* ugly[] = {&Tochka_chert_1_1_, &Tochka_chert_1_2_,
                                               &Tochka_chert_1_3_, &Tochka_chert_1_0_};
      // Keeps both table lookups in bounds whatever the field holds.
      if (napravlenie < 0 || napravlenie > 3) napravlenie = 0;
      const hw::GameObject* ugol = ugly[napravlenie]->get();
      if (!ugol) break;
      const hw::Vec3 t = ugol->transform().position();
      if (shag(t.x, t.y, speed_3, kBlizko)) {
        transform().set_rotation(kUgol[napravlenie]);
        napravlenie = (napravlenie + 1) % 4;
      }
      break;
    }
    case 6: {
      if (!Player_) break;
      const hw::Vec3 pl = Player_->transform().position();
      const hw::Vec3 p = transform().position();
      // Along his own line first; level with the player, straight at him.
      const bool ryadom = std::fabs(pl.x - p.x) < kBlizko;
      // Passing his own y keeps the step horizontal. With the player 2 higher, a gap of 0.19 in x
      // still leaves a distance of about 2.01, so he has to climb before the catch. The result is
      // unused, since nothing is closer than 0.
      shag(pl.x, ryadom ? pl.y : p.y, speed_3, 0.0f);
      if (rasstoyanie(transform().position(), pl) < kPoimal) {
        // Stage 7 has no case above, so the catch and its timer run only once.
        etap = 7;
        if (AgScr) {
          lock_player(*AgScr);
          AgScr->Player_molitsy = true;
        }
        if (Game_over_) Game_over_->Game_Over(Player_.get());
        invoke(&Chert_1::Load_autosave, kZagruzka);
      }
      break;
    }
    default:
      break;
  }
}

// The leading :: selects the free function, which the method's own name would otherwise hide.
void Chert_1::Load_autosave() { ::Load_autosave(engine()); }

// clang-format off
HW_SCRIPT(Chert_1,
    HW_FIELD(Tochka_v_chert_1) HW_FIELD(Tochka_chert_is_lifta_) HW_FIELD(Tochka_chert_0_0_)
    HW_FIELD(Tochka_chert_1_0_) HW_FIELD(Tochka_chert_1_1_) HW_FIELD(Tochka_chert_1_2_)
    HW_FIELD(Tochka_chert_1_3_) HW_FIELD(speed_1) HW_FIELD(speed_2) HW_FIELD(speed_3)
    HW_FIELD(napravlenie) HW_FIELD(Maska_shkafa) HW_FIELD(Dveri_0) HW_FIELD(Dveri_1)
    HW_FIELD(Player_) HW_FIELD(Game_over_) HW_FIELD(AgScr) HW_FIELD(rugan) HW_FIELD(Game_dat)
    HW_METHOD(Load_autosave))
// clang-format on
