/*
 * Runs the bed panel: four toggles, a button that opens the body, and an enter button that checks
 * the combination. Knopki_sostoynie holds the state that the arrows, button shifts and element
 * shifts must agree with. Installed lamps decide which toggles hold; the others spring back after
 * a delay. A correct entry records the solve, plays the bed animation and lets on_frame steer the
 * camera until a delayed call hands it back. Another entry point plays the second bed animation
 * for the third puzzle.
 */
#include "game/Scripts/Level_3/Krovat/Gol_level_3_1_4.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Camera_for_Player.h"
#include "game/Scripts/Level_3/Krovat/Korpus_animacia_on.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

// State 0 is the body and 1 to 4 are the toggles; nothing here sets entry 5 after the start.
// Knopki uses the same numbers, while the other lists count from 0: toggle 3 is Knopki[3] but
// Elementy[2].
constexpr int kSostoyniy = 6;
constexpr int kKorpus = 0;
constexpr int kKnopok = 4;

// Moves `o` by `dx` in x; z becomes 0.
void sdvig_x(hw::GameObject* o, float dx) {
  if (!o) return;
  hw::Vec3 p = o->transform().position();
  p.x += dx;
  p.z = 0.0f;
  o->transform().set_position(p);
}

bool pokazan(const hw::GameObject* o) { return o && o->active_self(); }

// Lamp in socket `mesto` (1 to 4) powers toggle `mesto`; 0 means not installed.
int lampa_v_gnezde(int32_t mesto) { return mesto >= 1 && mesto <= kKnopok ? mesto : 0; }

}  // namespace

// An index outside the list gives null instead of reading past the end, so short lists are
// tolerated by callers that test the result.
hw::GameObject* Gol_level_3_1_4::iz(const std::vector<hw::Ref<hw::GameObject>>& v, int i) const {
  if (i < 0 || i >= static_cast<int>(v.size())) return nullptr;
  return v[static_cast<size_t>(i)].get();
}

// Reads false for an index outside the list, and so also before on_start has filled it.
bool Gol_level_3_1_4::sostoynie(int i) const {
  return i >= 0 && i < static_cast<int>(Knopki_sostoynie.size()) &&
         Knopki_sostoynie[static_cast<size_t>(i)];
}

bool Gol_level_3_1_4::animacia() const {
  return korpus_Animacia_On && korpus_Animacia_On->animacia_on;
}

void Gol_level_3_1_4::zvuk() {
  if (myFx) myFx->play_one_shot(Zvuk);
}

// The camera's flag means "following off", hence the inversion. vedet_kameru_ records that this
// panel switched it off, so on_frame does not move a camera that was stopped for some other
// reason.
void Gol_level_3_1_4::slezhenie(bool on) {
  vedet_kameru_ = !on;
  if (camera_For_Player) camera_For_Player->otkluchit_slezhenie_cam = !on;
}

void Gol_level_3_1_4::on_start() {
  korpus_Animacia_On = engine().find_component<Korpus_animacia_on>("Korpus_gol_4_0");
  camera_For_Player = engine().find_component<Camera_for_Player>("Main Camera");
  if (!korpus_Animacia_On || !camera_For_Player || !anim_krovat || Knopki.size() < kKnopok + 1 ||
      Elementy.size() < kKnopok || tochki_elementy.size() < kKnopok)
    engine().log().error(game_object().name() + ": the bed panel is missing a part");
  // Overwrites whatever the fields held, so the constants decide the shifts.
  Knopka_smechenie = kKnopka_smechenie;
  Element_smechenie = kElement_smechenie;
  // The states must exist before the display calls below, which read them; all toggles begin off.
  Knopki_sostoynie.assign(kSostoyniy, false);
  Otobrazhenie_strelok();
  Otobrazhenie_knopki_on();
  // Puts the bed back as earlier solves left it: both puzzles give the full sequence and the exit,
  // this one alone gives the half-way bed.
  if (Game_data::L3_Gol_3_OK && Game_data::L3_Gol_4_OK) {
    hw::set_active(Vyhod.get(), true);
    hw::set_active(pers_3.get(), false);
    if (anim_krovat) {
      anim_krovat->play("Krovat_korotkii");
      anim_krovat->play("Krovat_2");
    }
  } else if (Game_data::L3_Gol_4_OK) {
    if (anim_krovat) anim_krovat->play("Krovat_polovina_korotkii");
  }
}

void Gol_level_3_1_4::on_frame() {
  // While the body animates, elements are placed from their points each frame, with the shift
  // added for toggles that are on. Without the shift a switched-on element would fall back to its
  // off position.
  if (animacia()) {
    for (int n = 1; n <= kKnopok; ++n) {
      hw::GameObject* e = iz(Elementy, n - 1);
      hw::GameObject* t = iz(tochki_elementy, n - 1);
      if (!e || !t) continue;
      hw::Vec3 p = t->transform().position();
      if (sostoynie(n)) p.x += Element_smechenie;
      p.z = 0.0f;
      e->transform().set_position(p);
    }
  }
  // The camera is moved only while its own following is off. Just y changes, and
  // slezhenie_dla_gol_3 takes precedence over the bed.
  if (camera_For_Player && camera_For_Player->otkluchit_slezhenie_cam &&
      (vedet_kameru_ || slezhenie_dla_gol_3)) {
    hw::Transform& cam = camera_For_Player->game_object().transform();
    hw::Vec3 p = cam.position();
    if (slezhenie_dla_gol_3) {
      if (pers_3_anim) p.y = pers_3_anim->transform().position().y;
    } else if (krovat) {
      p.y = krovat->transform().position().y - kPod_krovatyu;
    }
    cam.set_position(p);
  }
}

// One arrow of each pair is shown: left for off, right for on.
void Gol_level_3_1_4::Otobrazhenie_strelok() {
  for (int n = 1; n <= kKnopok; ++n) {
    hw::set_active(iz(knopki_ind_lev, n - 1), !sostoynie(n));
    hw::set_active(iz(knopki_ind_pra, n - 1), sostoynie(n));
  }
}

// Clears all lights, then lights the sockets that hold a lamp. Toggles left on without a lamp are
// switched off, so a removed lamp cannot leave its toggle counted in the combination.
void Gol_level_3_1_4::Otobrazhenie_knopki_on() {
  for (int i = 0; i < kKnopok; ++i) {
    hw::set_active(iz(knopki_on, i), false);
    hw::set_active(iz(cifry_on, i), false);
  }
  for (int32_t mesto : {Game_data::L3_L_0_mesto_ustanovki, Game_data::L3_L_1_mesto_ustanovki}) {
    const int s = lampa_v_gnezde(mesto);
    if (s == 0) continue;
    hw::set_active(iz(knopki_on, s - 1), true);
    hw::set_active(iz(cifry_on, s - 1), true);
  }
  if (static_cast<int>(Knopki_sostoynie.size()) < kSostoyniy) return;  // not started yet
  for (int n = 1; n <= kKnopok; ++n) {
    // Relies on the digits having just been refreshed above.
    if (pokazan(iz(cifry_on, n - 1)) || !sostoynie(n)) continue;
    hw::set_active(iz(knopki_ind_pra, n - 1), false);
    hw::set_active(iz(knopki_ind_lev, n - 1), true);
    Knopki_sostoynie[static_cast<size_t>(n)] = false;
    // Takes back exactly the shifts Knopka_N made when the toggle went on; changing one place
    // means changing the other.
    sdvig_x(iz(Knopki, n), -Knopka_smechenie);
    sdvig_x(iz(Elementy, n - 1), -Element_smechenie);
  }
}

void Gol_level_3_1_4::Knopka_N(int n, hw::GameObject* obj) {
  if (n != kKnopok && animacia()) return;
  if (static_cast<int>(Knopki_sostoynie.size()) < kSostoyniy) return;
  zvuk();
  if (pokazan(iz(knopki_on, n - 1))) {
    // The direction comes from the old state, so the state may be flipped only after both shifts.
    const float znak = sostoynie(n) ? -1.0f : 1.0f;
    sdvig_x(obj, znak * Knopka_smechenie);
    sdvig_x(iz(Elementy, n - 1), znak * Element_smechenie);
    Knopki_sostoynie[static_cast<size_t>(n)] = !sostoynie(n);
    Otobrazhenie_strelok();
    return;
  }
  // Without a lamp the button goes in and comes back after kNazad. The stored state is untouched,
  // so such a press never counts.
  sdvig_x(obj, Knopka_smechenie);
  hw::set_active(iz(knopki_ind_pra, n - 1), true);
  // The delayed call carries no argument, so each toggle needs its own method without parameters.
  switch (n) {
    case 1:
      invoke(&Gol_level_3_1_4::Knopka__1_nazad, kNazad);
      break;
    case 2:
      invoke(&Gol_level_3_1_4::Knopka__2_nazad, kNazad);
      break;
    case 3:
      invoke(&Gol_level_3_1_4::Knopka__3_nazad, kNazad);
      break;
    default:
      invoke(&Gol_level_3_1_4::Knopka__4_nazad, kNazad);
      break;
  }
}

// Moves the button from Knopki, as the pressed object is not known here. Knopki[n] must therefore
// be the object handed to Knopka_N, or one would stay shifted and the other drift.
void Gol_level_3_1_4::Knopka_nazad(int n) {
  sdvig_x(iz(Knopki, n), -Knopka_smechenie);
  hw::set_active(iz(knopki_ind_pra, n - 1), false);
  hw::set_active(iz(knopki_ind_lev, n - 1), true);
  zvuk();
}

void Gol_level_3_1_4::Knopka_1(hw::GameObject* obj) { Knopka_N(1, obj); }
void Gol_level_3_1_4::Knopka_2(hw::GameObject* obj) { Knopka_N(2, obj); }
void Gol_level_3_1_4::Knopka_3(hw::GameObject* obj) { Knopka_N(3, obj); }
void Gol_level_3_1_4::Knopka_4(hw::GameObject* obj) { Knopka_N(4, obj); }
void Gol_level_3_1_4::Knopka__1_nazad() { Knopka_nazad(1); }
void Gol_level_3_1_4::Knopka__2_nazad() { Knopka_nazad(2); }
void Gol_level_3_1_4::Knopka__3_nazad() { Knopka_nazad(3); }
void Gol_level_3_1_4::Knopka__4_nazad() { Knopka_nazad(4); }

void Gol_level_3_1_4::Knopka_open(hw::GameObject* obj) {
  if (animacia()) return;
  if (static_cast<int>(Knopki_sostoynie.size()) < kSostoyniy) return;
  zvuk();
  // Kept in a local because the state is inverted before the indicator and the animation are
  // chosen.
  const bool byl_otkryt = sostoynie(kKorpus);
  sdvig_x(obj, byl_otkryt ? -Knopka_smechenie : Knopka_smechenie);
  Knopki_sostoynie[kKorpus] = !byl_otkryt;
  hw::set_active(knopki_ind_open.get(), !byl_otkryt);
  if (anim) anim->play(byl_otkryt ? "Open_elementy_gol_4_minus" : "Open_elementy_gol_4");
  Otobrazhenie_strelok();
}

void Gol_level_3_1_4::Knopka_enter(hw::GameObject* obj) {
  if (animacia()) return;
  zvuk();
  sdvig_x(obj, Knopka_smechenie);
  // Scheduled before the checks, so the button comes back after a wrong entry and after the solve
  // as well.
  invoke(&Gol_level_3_1_4::Knopka_enter_nazad, kNazad);
  if (Game_data::L3_Gol_4_OK) return;
  // Toggles 2 and 4 on, 1 and 3 off, body closed. A toggle stays on only with a lamp, so the two
  // lamps must be in sockets 2 and 4, in either order.
  static constexpr bool kKombinacia[kSostoyniy] = {false, false, true, false, true, false};
  if (static_cast<int>(Knopki_sostoynie.size()) < kSostoyniy) return;
  for (int i = 0; i < kSostoyniy; ++i)
    if (sostoynie(i) != kKombinacia[i]) return;
  Game_data::L3_Gol_4_OK = true;
  hw::set_active(Pult_cherep.get(), false);
  // Saved before the camera starts to move; Otkluchit_slezhenie_cam puts it back here.
  if (camera_For_Player) camera_koord = camera_For_Player->game_object().transform().position();
  // With the third puzzle solved the bed goes all the way and the exit appears. Otherwise it goes
  // half-way, and Krovat_2_dla_Gol_3_level_3_1 supplies the second animation and the exit.
  if (Game_data::L3_Gol_3_OK) {
    hw::set_active(pers_3.get(), false);
    if (anim_krovat) anim_krovat->play("Krovat");
    slezhenie(false);
    invoke(&Gol_level_3_1_4::Krovat_2, kKrovat_2);
    invoke(&Gol_level_3_1_4::Otkluchit_slezhenie_cam, kSlezhenie_polnoe);
    hw::set_active(Vyhod.get(), true);
  } else {
    if (anim_krovat) anim_krovat->play("Krovat_polovina");
    slezhenie(false);
    invoke(&Gol_level_3_1_4::Otkluchit_slezhenie_cam, kSlezhenie_polovina);
  }
}

void Gol_level_3_1_4::Knopka_enter_nazad() {
  sdvig_x(knopka_enter.get(), -Knopka_smechenie);
  zvuk();
}

void Gol_level_3_1_4::Krovat_2() {
  if (anim_krovat) anim_krovat->play("Krovat_2");
  slezhenie_dla_gol_3 = false;
  slezhenie(true);
}

// Ends the ride: following is on again, so on_frame stops writing the camera's y, and the
// Pult_cherep object hidden by Knopka_enter returns.
void Gol_level_3_1_4::Otkluchit_slezhenie_cam() {
  slezhenie(true);
  if (camera_For_Player) camera_For_Player->game_object().transform().set_position(camera_koord);
  hw::set_active(Pult_cherep.get(), true);
}

// The exit is shown at once, while the bed and camera wait for the delayed call.
void Gol_level_3_1_4::Krovat_2_dla_Gol_3_level_3_1() {
  invoke(&Gol_level_3_1_4::Krovat_2_Gol_3, kKrovat_2_Gol_3);
  hw::set_active(Vyhod.get(), true);
}

void Gol_level_3_1_4::Krovat_2_Gol_3() {
  if (anim_krovat) anim_krovat->play("Krovat_2");
  slezhenie_dla_gol_3 = false;
  slezhenie(true);
  // Uses a fixed position, since camera_koord belongs to the ride started by Knopka_enter.
  if (camera_For_Player)
    camera_For_Player->game_object().transform().set_position(hw::Vec3(0.0f, 0.0f, -10.0f));
}

// clang-format off
HW_SCRIPT(Gol_level_3_1_4,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Knopka_smechenie) HW_FIELD(Element_smechenie)
    HW_FIELD(Knopki_sostoynie) HW_FIELD(Knopki) HW_FIELD(Elementy) HW_FIELD(tochki_elementy)
    HW_FIELD(korpus_Animacia_On) HW_FIELD(camera_For_Player) HW_FIELD(knopki_ind_lev)
    HW_FIELD(knopki_ind_pra) HW_FIELD(knopki_ind_open) HW_FIELD(knopki_on) HW_FIELD(cifry_on)
    HW_FIELD(anim) HW_FIELD(anim_krovat) HW_FIELD(pers_3) HW_FIELD(pers_3_anim)
    HW_FIELD(knopka_enter) HW_FIELD(Pult_cherep) HW_FIELD(krovat) HW_FIELD(camera_koord)
    HW_FIELD(Vyhod) HW_FIELD(slezhenie_dla_gol_3)
    HW_METHOD(Knopka_enter) HW_METHOD(Knopka_open) HW_METHOD(Knopka_1) HW_METHOD(Knopka_2)
    HW_METHOD(Knopka_3) HW_METHOD(Knopka_4) HW_METHOD(Otobrazhenie_knopki_on)
    HW_METHOD(Krovat_2_dla_Gol_3_level_3_1) HW_METHOD(Knopka_enter_nazad)
    HW_METHOD(Knopka__1_nazad) HW_METHOD(Knopka__2_nazad) HW_METHOD(Knopka__3_nazad)
    HW_METHOD(Knopka__4_nazad) HW_METHOD(Krovat_2) HW_METHOD(Krovat_2_Gol_3)
    HW_METHOD(Otkluchit_slezhenie_cam)
    HW_FINDS("Korpus_gol_4_0") HW_FINDS("Main Camera"))
// clang-format on
