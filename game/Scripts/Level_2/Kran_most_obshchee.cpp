/*
 * The button handlers turn pointer events into the state Deystvie, and the movement helpers do the
 * stepping for the derived crane. A grab press sets Blokirovka, which shuts out the handlers here
 * until Konec_cikla clears it. Missing sprites, sounds source or points are tolerated by the
 * helpers.
 */
#include "game/Scripts/Level_2/Kran_most_obshchee.h"

#include "engine/core/engine.h"

namespace {
// The distance reported when a point or an object is missing: it never arrives.
constexpr float kNikogda = 1e9f;
}  // namespace

namespace kran {
void Vid(hw::GameObject* button, const hw::Sprite* look) {
  if (!button || !look) return;
  if (hw::Sprite* s = button->get_component<hw::Sprite>()) s->take_look(*look);
}

void Detal_v_greifere(int32_t gruz, hw::GameObject* greifer, const hw::Sprite* close,
                      const std::array<hw::GameObject*, 4>& detali) {
  constexpr int32_t kPervaya = 3;  // the engine
  // The load number becomes an index by subtracting 3: 3 gives entry 0 and 6 gives entry 3, while
  // 2 and 7 are turned away before the array is read.
  if (gruz < kPervaya || gruz >= kPervaya + static_cast<int32_t>(detali.size())) return;
  Vid(greifer, close);
  hw::set_active(detali[gruz - kPervaya], true);
}
}  // namespace kran

void Kran_most_obshchee::Igrat(const hw::SoundRef& clip) {
  if (myFx) myFx->play_one_shot(clip);
}

void Kran_most_obshchee::Motor_stop() {
  if (!myFx) return;
  // The stop has to come first, or it would cut off the stopping sound as well.
  myFx->stop();
  myFx->play_one_shot(Zvuk_3);
}

void Kran_most_obshchee::Knopka_pra_Down(hw::GameObject* button) {
  if (Blokirovka) return;
  kran::Vid(button, Sr_knopka_pra_on.get());
  Igrat(Zvuk);
  Igrat(Zvuk_2);
  Deystvie = kran::kVpravo;
}

void Kran_most_obshchee::Knopka_lev_Down(hw::GameObject* button) {
  if (Blokirovka) return;
  kran::Vid(button, Sr_knopka_lev_on.get());
  Igrat(Zvuk);
  Igrat(Zvuk_2);
  Deystvie = kran::kVlevo;
}

void Kran_most_obshchee::Otpustit_hod(hw::GameObject* button, const hw::Sprite* look, Otpusk kak) {
  kran::Vid(button, look);
  if (kak.klik) Igrat(Zvuk);
  // The motor stop is skipped only if this direction allows an early halt and Zvuk_motora_vykl
  // says it happened. The flag is then cleared, so the next release stops the motor normally.
  if (!(kak.mozhet_stoyat && Zvuk_motora_vykl)) Motor_stop();
  if (kak.mozhet_stoyat) Zvuk_motora_vykl = false;
  Deystvie = kran::kStoit;
}

void Kran_most_obshchee::Knopka_pra_Up(hw::GameObject* button) {
  if (Blokirovka) return;
  Otpustit_hod(button, Sr_knopka_pra_off.get(), vpravo_);
}

void Kran_most_obshchee::Knopka_lev_Up(hw::GameObject* button) {
  if (Blokirovka) return;
  Otpustit_hod(button, Sr_knopka_lev_off.get(), vlevo_);
}

void Kran_most_obshchee::Knopka_gre_Down(hw::GameObject* button) {
  if (Blokirovka || !Greifer_v_zone()) return;
  kran::Vid(button, Sr_knopka_gre_on.get());
  Igrat(Zvuk);
  Igrat(Zvuk_4);
  Blokirovka = true;
  Deystvie = kran::kGreifer;
}

// During a cycle the release is ignored, and Konec_cikla gives the released look and click
// instead. This body serves a press refused by Greifer_v_zone, or a button held until after the
// cycle ended.
void Kran_most_obshchee::Knopka_gre_Up(hw::GameObject* button) {
  if (Blokirovka) return;
  kran::Vid(button, Sr_knopka_gre_off.get());
  Igrat(Zvuk);
}

void Kran_most_obshchee::Knopka_exit_Down(hw::GameObject* button) {
  if (Blokirovka) return;
  kran::Vid(button, Sr_knopka_exit_on.get());
  Igrat(Zvuk);
}

// With speed and skorost at 1, a 0.02 s frame moves 0.02 units. The distance is measured after the
// step, so arrival can be seen in the same frame.
float Kran_most_obshchee::Shag(const hw::Ref<hw::GameObject>& kto,
                               const hw::Ref<hw::GameObject>& cel, float skorost) {
  if (!kto || !cel) return kNikogda;
  const hw::Vec3 tochka = cel->transform().position();
  const hw::Vec3 p = hw::move_towards(kto->transform().position(), tochka,
                                      speed * skorost * engine().delta_time());
  kto->transform().set_position(p);
  return hw::distance_xy(p, tochka);
}

void Kran_most_obshchee::Konec_cikla() {
  Blokirovka = false;
  kran::Vid(Knopka_gre.get(), Sr_knopka_gre_off.get());
  Igrat(Zvuk);
  Deystvie = kran::kStoit;
  Deystvie_Gre = 0;
}

// Copies the hook's position at the moment of the call and sets up no lasting link.
void Kran_most_obshchee::Na_kryuk(hw::GameObject* gruz) {
  if (gruz && Tochka_zacepa) gruz->transform().set_position(Tochka_zacepa->transform().position());
}

// A missing object gives a huge distance, so a test for being close enough fails.
float Kran_most_obshchee::Ot_kryuka(const hw::GameObject* chto) const {
  if (!chto || !Tochka_zacepa) return kNikogda;
  return hw::distance_xy(Tochka_zacepa->transform().position(), chto->transform().position());
}
