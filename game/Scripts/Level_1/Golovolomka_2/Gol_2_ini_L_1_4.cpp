/*
 * Arranges the mechanism by the stored settings and runs its block back and forth between two
 * stops. on_start shifts the parts once; on_frame then moves the block while L1_Gol_2_rychag is 0,
 * with K as the direction, 1 or -1. Each turn goes through udar for its sound and animation.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_ini_L_1_4.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSkorost = 0.3f;
constexpr float kOtstup = 0.7f;  // how far from a stop the block turns
constexpr float kPred = 0.3f;

void sdvinut(hw::GameObject& o, float dx, float dy) {
  const hw::Vec3 p = o.transform().position();
  o.transform().set_position(hw::Vec3(p.x + dx, p.y + dy, p.z));
}
}  // namespace

void Gol_2_ini_L_1_4::on_start() {
  animator = game_object().get_component<hw::Animator>();
  speed = kSkorost;
  K = 1;
  const int32_t y = Game_data::L1_Gol_2_Y;
  // Value 1 leaves the parts as the scene places them. Both stops shift by the same dy as the
  // horizontal part, so they stay level with it.
  if (y == 0 || y == 2) {
    const float dy = gol_2::kNastroiki[y].gorizont;
    sdvinut(*Gorizont_detal, 0.0f, dy);
    sdvinut(*Lev_ogran, 0.0f, dy);
    sdvinut(*Pra_ogran, 0.0f, dy);
  }
  const int32_t x = Game_data::L1_Gol_2_X;
  // Here value 2 is the one that changes nothing. The right offset is negated, so positive offsets
  // bring the two stops closer together.
  if (x == 0 || x == 1) {
    sdvinut(*Lev_ogran_vert, gol_2::kNastroiki[x].vert_lev, 0.0f);
    sdvinut(*Pra_ogran_vert, -gol_2::kNastroiki[x].vert_pra, 0.0f);
  }
  if (Game_data::L1_Gol_2_rychag == 0) {
    animator->play("G2_Kolesa");
    myFx->play();
  }
}

void Gol_2_ini_L_1_4::on_frame() {
  if (Game_data::L1_Gol_2_rychag != 0) return;
  hw::Transform& t = Centr_blok->transform();
  hw::Vec3 p = t.position();
  p.x += speed * engine().delta_time() * static_cast<float>(K);
  t.set_position(p);
  // With the right stop at x = 5 the block turns at 4.3. K is assigned, not flipped, so several
  // frames past the line cannot reverse it again.
  if (p.x >= Pra_ogran->transform().position().x - kOtstup) {
    K = -1;
    udar("G2_Kolesa_");
  }
  if (p.x <= Lev_ogran->transform().position().x + kOtstup) {
    K = 1;
    udar("G2_Kolesa");
  }
}

void Gol_2_ini_L_1_4::udar(const char* kolesa) {
  // The block may still be past the line on the next frame; this guard drops repeats of the sound
  // and animation until Pred runs 0.3 s later.
  if (Predohranitel) return;
  myFx->play_one_shot(Zvuk);
  Predohranitel = true;
  invoke(&Gol_2_ini_L_1_4::Pred, kPred);
  animator->play(kolesa);
}

void Gol_2_ini_L_1_4::Pred() { Predohranitel = false; }

// clang-format off
HW_SCRIPT(Gol_2_ini_L_1_4,
    HW_FIELD(animator) HW_FIELD(Lev_ogran) HW_FIELD(Pra_ogran) HW_FIELD(Lev_ogran_vert)
    HW_FIELD(Pra_ogran_vert) HW_FIELD(Centr_blok) HW_FIELD(Gorizont_detal) HW_FIELD(speed)
    HW_FIELD(K) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Predohranitel)
    HW_METHOD(Pred))
// clang-format on
