/*
 * Runs a two-tank measuring puzzle on whole-litre levels. A button press changes the levels at
 * once, then sets a target and a moving flag for each affected column; the fixed step slides the
 * columns and clears their flags on arrival. Presses are refused while a flag or the lockout is
 * set, so a new move starts only from columns at rest. The height tables that turn litres into
 * positions must be filled before the first press, which the start does.
 */
#include "game/Scripts/Level_2/Gol_2_l2/Gol_2_l2_tru.h"

#include <string_view>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {
constexpr int32_t kMax_N1 = 5;
constexpr int32_t kMax_N2 = 3;
constexpr int32_t kCel = 4;
constexpr float kSpeed = 2.0f;
// Arrival tolerance; the caller then places the object exactly on its target, so the remainder
// does not carry into the next move.
constexpr float kNaMeste = 0.05f;
constexpr float kVyhod = 0.5f;
constexpr float kBlokirovka = 1.0f;
constexpr size_t kSvetOshibka = 6;
constexpr size_t kSvetReshenie = 3;

void Vid(hw::GameObject* knopka, const hw::Sprite* vid) {
  if (!knopka || !vid) return;
  if (hw::Sprite* s = knopka->get_component<hw::Sprite>()) s->take_look(*vid);
}

// One move-towards step of `obj` to `cel`; true when it is then closer than kNaMeste.
bool Shag(hw::GameObject& obj, const hw::Vec3& cel, float speed, float dt) {
  hw::Vec3 p = hw::move_towards(obj.transform().position(), cel, speed * dt);
  obj.transform().set_position(p);
  return hw::distance_xy(p, cel) < kNaMeste;
}
}  // namespace

void Gol_2_l2_tru::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* lift = engine().find("Gol_2_l2")) anim = lift->get_component<hw::Animator>();
  Red_color_off();
  Uroven_N1 = 0;
  Uroven_N2 = 0;
  speed = kSpeed;
  Zapolnenie_massivov();
}

// Index k of each table is the column height at k litres, hence one entry more than the capacity.
// With empty at -1.0 and full at 1.5, 2 litres in tank 1 lie at -1.0 + 2 * 2.5 / 5 = 0.0.
void Gol_2_l2_tru::Zapolnenie_massivov() {
  if (Cisterna_N1.size() < kMax_N1 + 1) Cisterna_N1.resize(kMax_N1 + 1);
  if (Cisterna_N2.size() < kMax_N2 + 1) Cisterna_N2.resize(kMax_N2 + 1);
  // The column's current height is taken as the empty mark, so this must run while both columns
  // still stand at zero.
  Cisterna_N1[0] = Cilindr_N1->transform().position().y;
  Cisterna_N1[kMax_N1] = Litry_polnye_5->transform().position().y;
  for (int32_t k = 1; k < kMax_N1; ++k)
    Cisterna_N1[k] = Cisterna_N1[0] + k * (Cisterna_N1[kMax_N1] - Cisterna_N1[0]) / kMax_N1;
  Cisterna_N2[0] = Cilindr_N2->transform().position().y;
  Cisterna_N2[kMax_N2] = Litry_polnye_3->transform().position().y;
  for (int32_t k = 1; k < kMax_N2; ++k)
    Cisterna_N2[k] = Cisterna_N2[0] + k * (Cisterna_N2[kMax_N2] - Cisterna_N2[0]) / kMax_N2;
}

bool Gol_2_l2_tru::Zanyat() const {
  return otobraz_urovny_0 || otobraz_urovny_1 || otobraz_urovny_2 || blokirovka;
}

void Gol_2_l2_tru::Svet(size_t i) {
  if (i < Red_color.size() && Red_color[i]) Red_color[i]->set_active(true);
}

void Gol_2_l2_tru::Red_color_off() {
  for (auto& svet : Red_color)
    if (svet) svet->set_active(false);
}

void Gol_2_l2_tru::Lampa(const hw::Sprite* vid) { Vid(Lampa_red.get(), vid); }

// Set the level before calling this: the target height is read from it once, here.
void Gol_2_l2_tru::Kolonka_1() {
  target_1 = hw::Vec3(Cilindr_N1->transform().position().x, Cisterna_N1[Uroven_N1], 0.0f);
  otobraz_urovny_1 = true;
}

void Gol_2_l2_tru::Kolonka_2() {
  target_2 = hw::Vec3(Cilindr_N2->transform().position().x, Cisterna_N2[Uroven_N2], 0.0f);
  otobraz_urovny_2 = true;
}

void Gol_2_l2_tru::Button_down(hw::GameObject* button) {
  if (Zanyat() || !button) return;
  Vid(button, Sr_down.get());
  myFx->play_one_shot(Zvuk);

  const std::string_view name = button->name();
  bool kolonka_1 = false;
  bool kolonka_2 = false;
  if (name == "Gol_2_l2_knopki_1") {
    Uroven_N1 = kMax_N1;
    Svet(1);
    kolonka_1 = true;
  } else if (name == "Gol_2_l2_knopki_5") {
    Uroven_N1 = 0;
    Svet(5);
    kolonka_1 = true;
  } else if (name == "Gol_2_l2_knopki_4") {
    Uroven_N2 = 0;
    Svet(4);
    kolonka_2 = true;
  } else if (name == "Gol_2_l2_knopki") {
    // A pour keeps the total and leaves in the source what the target cannot hold. From 5 and 0
    // the total 5 exceeds 3, giving 2 and 3. Emptying tank 2 and pouring again gives 0 and 2;
    // refilling tank 1 and pouring makes a total of 7, so 4 and 3, which passes the check.
    const int32_t vsego = Uroven_N1 + Uroven_N2;
    Uroven_N1 = 0;
    Uroven_N2 = vsego;
    if (vsego > kMax_N2) {
      Uroven_N1 = vsego - kMax_N2;
      Uroven_N2 = kMax_N2;
    }
    Svet(0);
    kolonka_1 = kolonka_2 = true;
  } else if (name == "Gol_2_l2_knopki_2") {
    const int32_t vsego = Uroven_N1 + Uroven_N2;
    Uroven_N1 = vsego;
    Uroven_N2 = 0;
    if (vsego > kMax_N1) {
      Uroven_N1 = kMax_N1;
      Uroven_N2 = vsego - kMax_N1;
    }
    Svet(2);
    kolonka_1 = kolonka_2 = true;
  } else if (name == "Gol_2_l2_knopki_3") {
    if (Uroven_N1 != kCel) {
      Svet(kSvetOshibka);
      myFx->play_one_shot(Zvuk_4);
      // No column moves after a wrong check, so this separate flag has to keep the buttons
      // refused.
      blokirovka = true;
      invoke(&Gol_2_l2_tru::Blokirovka_false, kBlokirovka);
      return;
    }
    // Set before the drain starts, because the fixed step reads it to let the solution sounds play
    // on when column 1 arrives.
    Game_data::L2_Gol_2_OK = true;
    report_achievement(engine(), "ACHIEVEMENT_HYDRAULIC_CRACKER");
    Svet(kSvetReshenie);
    Uroven_N1 = 0;
    myFx->play_one_shot(Zvuk_2);
    myFx->play_one_shot(Zvuk_3);
    Lampa(Sr_red_on.get());
    target_0 = hw::Vec3(Litry_polnye_4->transform().position().x,
                        Cilindr_N0->transform().position().y, 0.0f);
    otobraz_urovny_0 = true;
    Kolonka_1();
    return;
  }
  // An unknown name ends here with only the click and the pressed look. Filling a full tank does
  // go on: its target is the present height, so the column arrives at the next fixed step.
  if (!kolonka_1 && !kolonka_2) return;
  myFx->play_one_shot(Zvuk_2);
  Lampa(Sr_red_on.get());
  if (kolonka_1) Kolonka_1();
  if (kolonka_2) Kolonka_2();
}

// Not held back by Zanyat, since the press itself usually starts a movement and the button must
// still get its raised look back.
void Gol_2_l2_tru::Button_up(hw::GameObject* button) { Vid(button, Sr_up.get()); }

void Gol_2_l2_tru::on_fixed_step() {
  const float dt = engine().delta_time();
  if (otobraz_urovny_0 && Shag(*Cilindr_N0, target_0, speed / 2.0f, dt)) {
    Cilindr_N0->transform().set_position(target_0);
    // otobraz_urovny_0 stays set after arrival, which keeps the buttons refused until the close
    // but also brings every later step back here; this flag makes the ending run once.
    if (!vyhod_naznachen_) {
      vyhod_naznachen_ = true;
      Lampa(Sr_red_off.get());
      Red_color_off();
      if (anim) anim->play("Gol_2_l2_ok");
      myFx->stop();
      invoke(&Gol_2_l2_tru::Exit_gol_2_l2, kVyhod);
    }
  }
  if (otobraz_urovny_1 && Shag(*Cilindr_N1, target_1, speed, dt)) {
    otobraz_urovny_1 = false;
    Cilindr_N1->transform().set_position(target_1);
    Lampa(Sr_red_off.get());
    if (!Game_data::L2_Gol_2_OK) myFx->stop();
    Red_color_off();
  }
  if (otobraz_urovny_2 && Shag(*Cilindr_N2, target_2, speed, dt)) {
    otobraz_urovny_2 = false;
    Cilindr_N2->transform().set_position(target_2);
    Lampa(Sr_red_off.get());
    if (!Game_data::L2_Gol_2_OK) myFx->stop();
    Red_color_off();
  }
}

void Gol_2_l2_tru::Button_exit_down(hw::GameObject* button) {
  if (Zanyat()) return;
  myFx->play_one_shot(Zvuk);
  Vid(button, Sr_exit_down.get());
}

void Gol_2_l2_tru::Button_exit_up(hw::GameObject* button) {
  // After a solution Zanyat stays true, so the exit button cannot close the box ahead of the
  // scheduled exit.
  if (Zanyat()) return;
  if (AgScr) {
    release_player(*AgScr);
  }
  Vid(button, Sr_exit_up.get());
  engine().destroy(game_object());
}

void Gol_2_l2_tru::Exit_gol_2_l2() {
  if (AgScr) {
    release_player(*AgScr);
  }
  engine().destroy(game_object());
}

void Gol_2_l2_tru::Blokirovka_false() { blokirovka = false; }

// clang-format off
HW_SCRIPT(Gol_2_l2_tru,
    HW_FIELD(Sr_exit_down) HW_FIELD(Sr_exit_up) HW_FIELD(Sr_down) HW_FIELD(Sr_up)
    HW_FIELD(Sr_red_on) HW_FIELD(Sr_red_off) HW_FIELD(Lampa_red) HW_FIELD(Litry_polnye_5)
    HW_FIELD(Litry_polnye_3) HW_FIELD(Litry_polnye_4) HW_FIELD(Cilindr_N0) HW_FIELD(Cilindr_N1)
    HW_FIELD(Cilindr_N2) HW_FIELD(Cisterna_N1) HW_FIELD(Cisterna_N2) HW_FIELD(Uroven_N1)
    HW_FIELD(Uroven_N2) HW_FIELD(speed) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4) HW_FIELD(Red_color) HW_FIELD(AgScr) HW_FIELD(anim)
    HW_FIELD(otobraz_urovny_0) HW_FIELD(otobraz_urovny_1) HW_FIELD(otobraz_urovny_2)
    HW_FIELD(target_0) HW_FIELD(target_1) HW_FIELD(target_2) HW_FIELD(blokirovka)
    HW_METHOD(Button_down) HW_METHOD(Button_up) HW_METHOD(Button_exit_down)
    HW_METHOD(Button_exit_up) HW_METHOD(Exit_gol_2_l2) HW_METHOD(Blokirovka_false)
    HW_METHOD(Red_color_off) HW_METHOD(Zapolnenie_massivov) HW_FINDS("Gol_2_l2"))
// clang-format on
