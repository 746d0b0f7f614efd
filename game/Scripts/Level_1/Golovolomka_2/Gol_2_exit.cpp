/*
 * Closes the enlarged panel in stages after one press. The three console buttons are freed at
 * once, then two timers, both counted from the press, shrink the panel and return the taps.
 * Golovolomka_big stays true until the shrink, so the selectors still answer in between.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_exit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"

namespace {
constexpr float kX_small = 4.0f;
constexpr float kY_small = -1.9f;
constexpr float kScale_small = 0.27f;
constexpr float kUmenchenie = 0.5f;
constexpr float kZaderzhka = 0.6f;
}  // namespace

void Gol_2_exit::on_start() {
  hw::Engine& e = engine();
  AgScr = find_AgentScript(e);
  gol_2_big_ = e.find_component<Gol_2_big>("Korpus");
  gol_2_kn_1 = e.find_component<Gol_2_knopka_1>("Knopka_1");
  gol_2_kn_2 = e.find_component<Gol_2_knopka_2>("Knopka_2");
  gol_2_kn_4 = e.find_component<Gol_2_knopka_4>("Knopka_4");
}

void Gol_2_exit::on_press() {
  if (!gol_2_big_->Golovolomka_big) return;
  animator->play("Gol_2_exit");
  myFx->play_one_shot(Zvuk);
  gol_2_kn_1->blok_knopki = false;
  gol_2_kn_2->blok_knopki = false;
  gol_2_kn_4->blok_knopki = false;
  invoke(&Gol_2_exit::Umenchenie_Gol_2, kUmenchenie);
  // At 0.6 s against 0.5 s, taps return about 0.1 s after the panel has shrunk.
  invoke(&Gol_2_exit::Zaderhzka, kZaderzhka);
}

void Gol_2_exit::Umenchenie_Gol_2() {
  hw::Transform& t = Korpus->transform();
  // Position and x, y scale are set to fixed values, so repeated opening and closing cannot
  // accumulate error.
  t.set_position(hw::Vec3(kX_small, kY_small, t.position().z));
  t.set_local_scale(hw::Vec3(kScale_small, kScale_small, transform().local_scale().z));
  // Chasti is this button's own list, so it must name the same parts as the panel's, or some would
  // stay in the HUD layer.
  gol_2::poryadok_chastei(Chasti, sprite, 0);
  gol_2_big_->Golovolomka_big = false;
}

void Gol_2_exit::Zaderhzka() { release_player(*AgScr, Lock::Taps); }

// clang-format off
HW_SCRIPT(Gol_2_exit,
    HW_FIELD(Chasti) HW_FIELD(Korpus) HW_FIELD(sprite) HW_FIELD(AgScr) HW_FIELD(gol_2_big_)
    HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(gol_2_kn_1) HW_FIELD(gol_2_kn_2)
    HW_FIELD(gol_2_kn_4) HW_METHOD(Umenchenie_Gol_2) HW_METHOD(Zaderhzka))
// clang-format on
