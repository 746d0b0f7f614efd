/*
 * Drives the car with a small state number: 0 is the outward leg, 1 the way back, and both resting
 * values stop it. The puzzle flags are read again on each outward frame, so a puzzle solved on the
 * way redirects the car at once, while one solved during the return leg counts after that leg
 * ends.
 */
#include "game/Scripts/Level_2/Pers_2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSpeed = 0.5f;
constexpr float kSpeed_2 = 1.0f;
constexpr float kPriehal = 0.2f;
// Neither 2 nor 10 has a branch in the frame handler, so in both states the car stays where it is.
constexpr int32_t kStoit = 2;
constexpr int32_t kPriparkovan = 10;
}  // namespace

void Pers_2::on_start() {
  anim = game_object().get_component<hw::Animator>();
  Etap = 0;
  speed = kSpeed;
  speed_2 = kSpeed_2;
  if (Game_data::L2_Gol_1_OK && Game_data::L2_Gol_2_OK) {
    anim_2->play("Gol_2_l2_ok_start");
    Etap = kPriparkovan;
  } else {
    Edet();
  }
  if (Game_data::L2_Gol_2_OK && !Game_data::L2_Gol_1_OK) {
    anim_2->play("Gol_2_l2_ok_avto");
    Edet();
  }
}

void Pers_2::on_frame() {
  if (Etap == 0) {
    const bool oba = Game_data::L2_Gol_1_OK && Game_data::L2_Gol_2_OK;
    const hw::GameObject& cel = !Game_data::L2_Gol_1_OK ? *Tochka_avto_2
                                : !Game_data::L2_Gol_2_OK ? *Tochka_avto_3
                                                          : *Tochka_avto_4;
    if (!Shag(cel, speed)) return;
    if (oba) {
      Etap = kStoit;
      anim_2->play("Gol_2_l2_ok_avto_lestnica");
      anim->set_speed(0.0f);
    } else {
      anim->play("Pers_2_tormoz");
      anim->play("Pers_2_kolesa_minus");
      Etap = 1;
    }
  } else if (Etap == 1) {
    if (!Shag(*Tochka_avto_1, speed_2)) return;
    Etap = 0;
    Edet();
  }
}

// The step is speed times frame time: at 0.5 and a 0.02 s frame the car moves 0.01. Arrival is
// measured in x and y alone, so a difference in z cannot hold the car in its state.
bool Pers_2::Shag(const hw::GameObject& tochka, float v) {
  hw::Transform& t = Avto_pers_2->transform();
  const hw::Vec3 cel = tochka.transform().position();
  hw::Vec3 p = hw::move_towards(t.position(), cel, v * engine().delta_time());
  t.set_position(p);
  return hw::distance_xy(p, cel) < kPriehal;
}

void Pers_2::Edet() {
  anim->play("Pers_2");
  anim->play("Pers_2_kolesa");
}

// clang-format off
HW_SCRIPT(Pers_2,
    HW_FIELD(Avto_pers_2) HW_FIELD(Tochka_avto_1) HW_FIELD(Tochka_avto_2) HW_FIELD(Tochka_avto_3)
    HW_FIELD(Tochka_avto_4) HW_FIELD(speed) HW_FIELD(speed_2) HW_FIELD(Etap) HW_FIELD(anim)
    HW_FIELD(anim_2))
// clang-format on
