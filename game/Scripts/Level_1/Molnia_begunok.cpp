/*
 * Drives the zipper slider from two sources, the pointer and a run of its own, and lets its x
 * decide the rest. A press locks the player, shows the zipper and stops the fade timer; a drag
 * places the slider and records its direction in Etap_dvizh; the release arms the run that
 * on_frame then steps. Once the slider is back at the left limit, on_frame counts down, fades the
 * sprites and flattens the strip. stop_player_in_code tells the zipper's own lock from one held by
 * another script.
 */
#include "game/Scripts/Level_1/Molnia_begunok.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Molnia.h"

namespace {

constexpr float kPolnyiVid = 3.0f;        // the fade starts when timer_ drops below this
constexpr float kZatuhanie = 0.5f;        // alpha lost per second while fading
constexpr float kPolyprozrachnyi = 0.6f;  // slider and end stop after the fade

void s_alfa(hw::Sprite* sr, hw::Color c, float a) {
  if (!sr) return;
  c.a = a;
  sr->color = c;
}

}  // namespace

void Molnia_begunok::on_start() {
  hw::GameObject* m = engine().find("Molnia");
  molnia_ = m ? m->get_component<Molnia>() : nullptr;
  AgScr = find_AgentScript(engine());
  timer_ = kTimer;
  ogranichenia();
}

// The lock may be the zipper's own, hence the last test: without it a press would block its own
// drag and run.
bool Molnia_begunok::player_zanyat() const {
  const AgentScript* ag = AgScr.get();
  return ag && player_locked(*ag, Lock::Moves) && !stop_player_in_code;
}

// Press and drag pass true and so also respect the inventory lock; the release passes false, so a
// slider already held can still start its run if that lock arrives during the drag.
bool Molnia_begunok::zablokirovan(bool s_inventarem) const {
  if (blokirivka_begun || player_zanyat()) return true;
  const AgentScript* ag = AgScr.get();
  return s_inventarem && ag && ag->Blokirovka_inventar;
}

// A missing end piece leaves its former limit in force. A left piece at x -4 gives the limit -3.7,
// a right one at 4 gives 3.7.
void Molnia_begunok::ogranichenia() {
  if (koncovka_lev) lev_ogran = koncovka_lev->transform().position().x + kOgran;
  if (koncovka_pra) pra_ogran = koncovka_pra->transform().position().x - kOgran;
}

void Molnia_begunok::pokazat_otkrytie() {
  if (molnia_) molnia_->Otkrytie();
}

void Molnia_begunok::polozhit_x(float x) {
  hw::Vec3 p = transform().position();
  p.x = x;
  transform().set_position(p);
}

void Molnia_begunok::Begunok_down() {
  if (zablokirovan(true)) return;
  stop_player_in_code = true;
  if (AgentScript* ag = AgScr.get()) {
    lock_player(*ag);
  }
  if (!molnia_vkl) {
    if (myFx && Zvuk) myFx->play_one_shot(Zvuk);
    molnia_vkl = true;
  }
  if (molnia_) molnia_->Vidimost(1.0f);
  timer_stop = true;
  timer_ = kTimer;
  // A held slider follows the finger only; a run still going would drag it
  // away.
  avtozastegivanie_vkl = false;
  const hw::Color c = molnia_beg ? molnia_beg->material_color : hw::Color{};
  for (hw::Sprite* sr : {molnia_2.get(), molnia_2_1.get(), molnia_2_2.get(), molnia_2_3.get(),
                         koncovka_1.get(), koncovka.get(), molnia_beg.get(), molnia_jaz.get()}) {
    s_alfa(sr, c, 1.0f);
  }
  // The first active object tagged Help is remembered for later presses; as long as none has been
  // found, the next press searches again.
  if (help_is_not_null) {
    if (help) help->set_active(false);
  } else {
    for (hw::GameObject* h : engine().find_all_with_tag("Help")) {
      if (!h->active_in_hierarchy()) continue;
      h->set_active(false);
      help = h;
      help_is_not_null = true;
      break;
    }
  }
}

void Molnia_begunok::Set_Drag(hw::GameObject* obj) {
  (void)obj;  // always the slider itself
  if (zablokirovan(true)) return;
  ogranichenia();
  // The x before the move gives the direction: going from 1.0 to 1.2 sets 1, back to 1.1 sets 2,
  // and an unchanged x keeps the last value.
  start_x_2 = transform().position().x;
  const float x = engine().screen_to_world(engine().input().pointer).x;
  if (x < lev_ogran) {
    polozhit_x(lev_ogran);
    return;
  }
  if (x > pra_ogran) {
    polozhit_x(pra_ogran);
    return;
  }
  polozhit_x(x);
  pokazat_otkrytie();
  if (x > start_x_2) Etap_dvizh = 1;
  if (x < start_x_2) Etap_dvizh = 2;
}

void Molnia_begunok::Begunok_up() {
  if (zablokirovan(false)) return;
  pokazat_otkrytie();
  timer_stop = false;
  avtozastegivanie_vkl = true;
  molnia_otkryta = true;
  Zvuk_2_odin_raz = false;
}

void Molnia_begunok::on_frame() {
  // Returning here also halts the countdown, so an interrupted fade later goes on from the same
  // alpha.
  if (!obhod_blokirivok_cherep && player_zanyat()) return;
  if (avtozastegivanie_vkl) Avto_zactezhka();
  ogranichenia();
  // The run leaves the slider on lev_ogran itself, so the comparison has to include equality.
  if (molnia_vkl && !timer_stop && transform().position().x <= lev_ogran) {
    Zatuhanie();
    molnia_otkryta = false;
    Ubrat_polosku();
  }
}

void Molnia_begunok::Zakrytie() {
  avtozastegivanie_vkl = true;
  Etap_dvizh = 2;
}

void Molnia_begunok::Blokirovka_begun_time(float t) {
  blokirivka_begun = true;
  invoke(&Molnia_begunok::Blokirovka_false, t);
}

void Molnia_begunok::Blokirovka_false() { blokirivka_begun = false; }

void Molnia_begunok::Ubrat_polosku() {
  for (hw::GameObject* o : {inventar_fon.get(), inventar_mask.get()}) {
    if (!o) continue;
    hw::Vec3 s = o->transform().local_scale();
    s.x = 0.0f;
    o->transform().set_local_scale(s);
  }
}

void Molnia_begunok::Avto_zactezhka() {
  if (Etap_dvizh == 0) return;
  if (!Zvuk_2_odin_raz) {
    if (myFx && Zvuk_2) myFx->play_one_shot(Zvuk_2);
    Zvuk_2_odin_raz = true;
  }
  // At 50 frames per second a step is 0.4, so the slider can pass its limit within one frame; it
  // is then put back on the limit and the teeth are updated once more.
  const float shag = kSkorost * engine().delta_time();
  if (Etap_dvizh == 1) {
    const hw::Vec3 up = transform().up();
    transform().set_position(transform().position() - up * shag);
    pokazat_otkrytie();
    if (transform().position().x > pra_ogran) {
      Etap_dvizh = 0;
      avtozastegivanie_vkl = false;
      polozhit_x(pra_ogran);
      pokazat_otkrytie();
    }
  } else if (Etap_dvizh == 2) {
    const hw::Vec3 up = transform().up();
    transform().set_position(transform().position() + up * shag);
    pokazat_otkrytie();
    if (transform().position().x < lev_ogran) {
      Etap_dvizh = 0;
      avtozastegivanie_vkl = false;
      polozhit_x(lev_ogran);
      pokazat_otkrytie();
    }
  }
}

void Molnia_begunok::Zatuhanie() {
  // The player is freed as soon as the slider is home, not when the fade ends.
  stop_player_in_code = false;
  if (!obhod_blokirivok_cherep) {
    if (AgentScript* ag = AgScr.get()) {
      release_player(*ag);
    }
  }
  timer_ -= engine().delta_time();
  if (timer_ >= kPolnyiVid) return;
  // The alpha of molnia_2 carries the fade from frame to frame: at 50 frames per second it loses
  // 0.01 each time, so going from 1 to 0 takes about 100 frames.
  hw::Color c = molnia_2 ? molnia_2->color : hw::Color{};
  c.a = std::clamp(c.a - kZatuhanie * engine().delta_time(), 0.0f, 1.0f);
  for (hw::Sprite* sr :
       {koncovka_1.get(), molnia_2.get(), molnia_2_1.get(), molnia_2_2.get(), molnia_2_3.get()}) {
    if (sr) sr->color = c;
  }
  if (molnia_) molnia_->Cvet(c);
  if (c.a <= 0.0f) {
    molnia_vkl = false;
    timer_ = kTimer;
    // These three are not in the fading list above; they keep their alpha until the fade ends and
    // then take 0.6 in one step.
    for (hw::Sprite* sr : {koncovka.get(), molnia_beg.get(), molnia_jaz.get()}) {
      s_alfa(sr, c, kPolyprozrachnyi);
    }
    if (help_is_not_null && help) help->set_active(true);
  }
}

// clang-format off
HW_SCRIPT(Molnia_begunok,
    HW_FIELD(molnia_) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_2_odin_raz)
    HW_FIELD(start_x_2) HW_FIELD(Etap_dvizh) HW_FIELD(avtozastegivanie_vkl) HW_FIELD(molnia_2)
    HW_FIELD(molnia_2_1) HW_FIELD(molnia_2_2) HW_FIELD(molnia_2_3) HW_FIELD(koncovka_1)
    HW_FIELD(koncovka) HW_FIELD(molnia_beg) HW_FIELD(molnia_jaz) HW_FIELD(molnia_vkl)
    HW_FIELD(timer_stop) HW_FIELD(timer_) HW_FIELD(molnia_otkryta) HW_FIELD(AgScr) HW_FIELD(help)
    HW_FIELD(help_is_not_null) HW_FIELD(stop_player_in_code) HW_FIELD(blokirivka_begun)
    HW_FIELD(inventar_fon) HW_FIELD(inventar_mask) HW_FIELD(koncovka_lev) HW_FIELD(koncovka_pra)
    HW_FIELD(lev_ogran) HW_FIELD(pra_ogran) HW_FIELD(obhod_blokirivok_cherep)
    HW_METHOD(Begunok_down) HW_METHOD(Set_Drag) HW_METHOD(Begunok_up) HW_METHOD(Zakrytie)
    HW_METHOD(Blokirovka_begun_time) HW_METHOD(Blokirovka_false) HW_METHOD(Ubrat_polosku)
    HW_METHOD(Avto_zactezhka) HW_METHOD(Zatuhanie))
// clang-format on
