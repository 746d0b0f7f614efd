/*
 * Runs the lamp puzzle from its first layout to its ending. on_start finds the scene objects,
 * snaps the lamps onto places and counts them per side; after each drag the lamp is settled and
 * the digits are redrawn. Enter recounts, then either fails the attempt or may advance
 * etap_golovolomki, which in turn decides through otkryto where lamps may be dropped. blokirovka
 * makes the button releases do nothing for a while after the note is moved, and until the view
 * closes once a result is in. Both ways of closing release the player before destroying the
 * object.
 */
#include "game/Scripts/Level_3/Gol3_level_3_1/Gol_3_level_3_1.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"
#include "game/Scripts/Level_3/Camera_for_Player.h"
#include "game/Scripts/Level_3/Krovat/Gol_level_3_1_4.h"
#include "game/Scripts/Level_3/Level_3_obshchee.h"
#include "game/Scripts/Level_3/Pers_3/Pers_3.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {

// The places of each side; a corner pair belongs to two sides.
constexpr std::array<std::array<int32_t, 8>, 4> kStorony{{
    {0, 1, 8, 9, 12, 13, 16, 17},
    {0, 1, 2, 3, 4, 5, 6, 7},
    {6, 7, 10, 11, 14, 15, 22, 23},
    {16, 17, 18, 19, 20, 21, 22, 23},
}};

constexpr int32_t kUstanovka = 24;  // the first installation place

hw::Vec3 poz(const hw::GameObject& o) { return o.transform().position(); }

// Takes x, y and rotation from the place but sets z to 0, so the place's own depth is not carried
// over to the lamp.
void postavit(hw::GameObject& lampa, const hw::GameObject& mesto) {
  const hw::Vec3 p = poz(mesto);
  lampa.transform().set_position({p.x, p.y, 0.0f});
  lampa.transform().set_rotation(mesto.transform().rotation());
}

}  // namespace

// Looks the place up in kStorony; a side outside 0 to 3 gives false. Place 1 is in the rows of
// sides 0 and 1, so both answer true for it, while place 2 is only on side 1.
bool Gol_3_level_3_1::na_storone(int32_t storona, int32_t mesto) {
  if (storona < 0 || storona >= kStoron) return false;
  const auto& s = kStorony[static_cast<size_t>(storona)];
  return std::find(s.begin(), s.end(), mesto) != s.end();
}

void Gol_3_level_3_1::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Pers_3")) {
    pers_3 = o->get_component<Pers_3>();
    pers = o;
  }
  if (hw::GameObject* o = engine().find("Osnova_krovat")) anim = o->get_component<hw::Animator>();
  if (hw::GameObject* o = engine().find("Dinamic")) anim_2 = o->get_component<hw::Animator>();
  if (hw::GameObject* o = engine().find("Gol_level_3_1_4"))
    gol_Level_3_1_4 = o->get_component<Gol_level_3_1_4>();
  if (hw::GameObject* o = engine().find("Main Camera"))
    camera_For_Player = o->get_component<Camera_for_Player>();
  storony_summy.assign(kStoron, 0);
  speed = 30.0f;
  // Must be read before the note first moves, because it is the target of every slide back.
  if (spravka) nach_spravka = poz(*spravka);
  start_routine(Otkryt_pervoe());
  // A wrong setup is only reported. The loops over places and digits limit themselves to the real
  // sizes and skip empty references.
  if (static_cast<int32_t>(mesto_lampy.size()) != kMest || cN.size() != kStoron)
    engine().log().error(game_object().name() + ": the frame needs 28 places and 4 digits");
  // Aligning comes before counting: the count accepts only lamps within 0.1 of a place, so a lamp
  // set down loosely in the scene would be missed.
  Vyravnivanie_lamp();
  Podschet_lamp_na_storonah();
}

hw::Routine Gol_3_level_3_1::Otkryt_pervoe() {
  co_await hw::wait_seconds(0.05f);
  otkryt(mesro_ust_0.get());
}

void Gol_3_level_3_1::otkryt(hw::GameObject* mesro_ust) {
  level3::pokazat(mesro_ust, Sr_mesto_ust.get());
  if (myFx) myFx->play_one_shot(Zvuk_4);
}

// Moves every lamp to its nearest place. The strict comparison keeps the earlier place in the list
// when two are equally far.
void Gol_3_level_3_1::Vyravnivanie_lamp() {
  for (auto& l : lampy) {
    if (!l) continue;
    const hw::GameObject* best = nullptr;
    float best_d = 0.0f;
    for (const auto& m : mesto_lampy) {
      if (!m) continue;
      const float d = hw::distance_xy(poz(*l), poz(*m));
      if (!best || d < best_d) {
        best = m.get();
        best_d = d;
      }
    }
    if (best) postavit(*l, *best);
  }
}

// Recounts from zero, so it can be called after any change. A corner lamp adds to two sides:
// moving one from place 2 (side 1) to place 0 (sides 0 and 1) keeps side 1 and raises side 0 by
// one, so a lamp on place 8 (side 0) can then leave with both counts unchanged. This is how lamps
// are freed for installation.
void Gol_3_level_3_1::Podschet_lamp_na_storonah() {
  storony_summy.assign(kStoron, 0);
  // Stops at 24, so lamps on the installation places add to no side.
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(mesto_lampy.size()), kUstanovka);
  for (const auto& l : lampy) {
    if (!l) continue;
    for (int32_t i = 0; i < n; ++i) {
      const hw::GameObject* m = mesto_lampy[static_cast<size_t>(i)].get();
      if (!m || hw::distance_xy(poz(*l), poz(*m)) >= kNa_meste) continue;
      for (int32_t s = 0; s < kStoron; ++s)
        if (na_storone(s, i)) ++storony_summy[static_cast<size_t>(s)];
    }
  }
  for (int32_t s = 0; s < kStoron && s < static_cast<int32_t>(cN.size()); ++s) {
    const int32_t c = storony_summy[static_cast<size_t>(s)];
    // A count without a matching digit sprite leaves the old digit showing.
    if (c < 0 || c >= static_cast<int32_t>(Sr_cifra.size())) continue;
    level3::pokazat(cN[static_cast<size_t>(s)].get(), Sr_cifra[static_cast<size_t>(c)].get());
  }
}

// ---- dragging a lamp --------------------------------------------------------------------

void Gol_3_level_3_1::Lamp_Begin_Drag(hw::GameObject* obj) {
  drop_ok = false;
  if (!obj) return;
  // A settled lamp has exactly its place's x and y from postavit, so the tight 0.05 tolerance is
  // enough to find where the drag began.
  for (const auto& m : mesto_lampy)
    if (m && hw::distance_xy(poz(*obj), poz(*m)) < kRovno) {
      blizkoe_mesto = m.get();
      break;
    }
}

void Gol_3_level_3_1::Lamp_Drag(hw::GameObject* obj) {
  if (obj) move_to_pointer(engine(), *obj, 0.0f);
}

void Gol_3_level_3_1::Lamp_Drop(hw::GameObject* /*obj*/) {}

void Gol_3_level_3_1::Lamp_End_Drag(hw::GameObject* obj) {
  if (!obj) return;
  Naiti_mesto_drop(*obj);
  if (myFx) myFx->play_one_shot(Zvuk);
  // Must follow the settling above, or the digits would be counted from the point of release.
  Podschet_lamp_na_storonah();
}

// Goes by object name, not by index in mesto_lampy. At stage 1 "m_0 (25)" accepts lamps while "m_0
// (26)" and "m_0 (27)" still refuse them. Any other name counts as open, so renaming one of these
// three objects would open it from the start.
bool Gol_3_level_3_1::otkryto(const hw::GameObject& mesto) const {
  const std::string& n = mesto.name();
  if (n == "m_0 (27)") return etap_golovolomki >= 3;
  if (n == "m_0 (26)") return etap_golovolomki >= 2;
  if (n == "m_0 (25)") return etap_golovolomki >= 1;
  return true;
}

// The dragged lamp is passed as krome, since it may be hovering over the very place being tested
// and must not block itself.
bool Gol_3_level_3_1::zanyato(const hw::GameObject& mesto, const hw::GameObject* krome,
                              float r) const {
  for (const auto& l : lampy)
    if (l && l.get() != krome && hw::distance_xy(poz(*l), poz(mesto)) < r) return true;
  return false;
}

// Starts the search from the place the lamp came from, so a new place wins only by being nearer
// than that one. Released 0.4 from a free, open place and 0.7 from its origin, the lamp moves;
// released 0.4 and 0.3 away, it goes back. The origin itself has no distance limit, so a lamp let
// go far from everything also returns.
void Gol_3_level_3_1::Naiti_mesto_drop(hw::GameObject& lampa) {
  hw::GameObject* best = blizkoe_mesto.get();
  const hw::Vec3 p = poz(lampa);
  for (const auto& m : mesto_lampy) {
    if (!m) continue;
    const float d = hw::distance_xy(p, poz(*m));
    if (d >= kDrop || !otkryto(*m) || zanyato(*m, &lampa, kRovno)) continue;
    if (!best || d < hw::distance_xy(p, poz(*best))) best = m.get();
  }
  blizkoe_mesto_drop = best;
  // A lamp that never stood on a place stays where it was let go.
  if (best) postavit(lampa, *best);
  drop_ok = true;
}

// ---- the note ---------------------------------------------------------------------------

void Gol_3_level_3_1::Knopka_Spravka_Down(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_spravka_down.get());
  if (myFx) myFx->play_one_shot(Zvuk_2);
}

void Gol_3_level_3_1::Knopka_Spravka_Up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_spravka_up.get());
  // The sprite is restored before this test, so a locked button still stops looking pressed.
  if (blokirovka) return;
  blokirovka = true;
  invoke(&Gol_3_level_3_1::Blokirovka_time, kBlok_spravka);
  if (myFx) myFx->play_one_shot(Zvuk_3);
  // The direction is taken before the flag flips: the first press finds false and slides the note
  // to end_spravka, the next finds true and returns it to nach_spravka.
  const bool von = !naprvlenie_spravki;
  naprvlenie_spravki = !naprvlenie_spravki;
  if (!spravka) return;
  if (von && !end_spravka) return;
  start_routine(Spravka(von ? poz(*end_spravka) : nach_spravka));
}

// Moves the note one step after each 0.05 s wait until it is within 0.1 of the target. The wait
// hands control back to the engine, so spravka is tested again before it is used.
hw::Routine Gol_3_level_3_1::Spravka(hw::Vec3 cel) {
  while (spravka) {
    co_await hw::wait_seconds(kShag_spravki);
    if (!spravka || hw::distance_xy(poz(*spravka), cel) < kNa_meste) break;
    level3::shag_k(*spravka, cel, speed * engine().delta_time());
  }
}

void Gol_3_level_3_1::Blokirovka_time() { blokirovka = false; }

// ---- exit ---------------------------------------------------------------------------------

void Gol_3_level_3_1::Knopka_Exit_Down(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_exit_down.get());
  if (myFx) myFx->play_one_shot(Zvuk_2);
}

void Gol_3_level_3_1::Knopka_Exit_Up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_exit_up.get());
  if (blokirovka) return;
  invoke(&Gol_3_level_3_1::Zakryt_golovolomku, kZakryt);
}

// Undoes the lock taken by Gol_L3_1_3_start::on_press. Each way of closing the view has to call
// this, or the player stays frozen.
void Gol_3_level_3_1::otpustit_igroka() {
  if (!AgScr) return;
  release_player(*AgScr);
}

// Runs after the exit button and also after a failed enter press.
void Gol_3_level_3_1::Zakryt_golovolomku() {
  // An exit released just before the solving press must not swallow the solved ending.
  if (reshena_) {
    Zakryt_golovolomku_gol_3_ok();
    return;
  }
  otpustit_igroka();
  engine().destroy(game_object());
}

// ---- enter --------------------------------------------------------------------------------

void Gol_3_level_3_1::Knopka_Enter_Down(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_enter_down.get());
  if (myFx) myFx->play_one_shot(Zvuk_2);
}

// Counts lamps, not filled places; an index past the end of mesto_lampy ends the count.
int32_t Gol_3_level_3_1::lamp_na(int32_t first, int32_t last) const {
  int32_t n = 0;
  for (int32_t i = first; i <= last && i < static_cast<int32_t>(mesto_lampy.size()); ++i) {
    const hw::GameObject* m = mesto_lampy[static_cast<size_t>(i)].get();
    if (!m) continue;
    for (const auto& l : lampy)
      if (l && hw::distance_xy(poz(*l), poz(*m)) < kNa_meste) ++n;
  }
  return n;
}

void Gol_3_level_3_1::Knopka_Enter_Up(hw::GameObject* obj) {
  level3::pokazat(obj, Sr_enter_up.get());
  if (blokirovka) return;
  Podschet_lamp_na_storonah();
  for (const int32_t c : storony_summy) {
    if (c == kNuzhno) continue;
    // Nothing clears this lock again: it holds until the delayed close destroys the view.
    blokirovka = true;
    if (myFx) myFx->play_one_shot(Zvuk_5);
    invoke(&Gol_3_level_3_1::Zakryt_golovolomku, kZakryt_oshibka);
    return;
  }
  // The stage checks run one after another, but each also needs a lamp on a place that otkryto
  // refused until the stage before was reached. So a press normally opens one place, and the
  // player has to bring another lamp and press again. With no lamp installed the press changes
  // nothing.
  if (etap_golovolomki == 0 && lamp_na(kUstanovka, kUstanovka) >= 1) {
    etap_golovolomki = 1;
    otkryt(mesro_ust_1.get());
  }
  if (etap_golovolomki == 1 && lamp_na(kUstanovka, kUstanovka + 1) == 2) {
    etap_golovolomki = 2;
    otkryt(mesro_ust_2.get());
  }
  if (etap_golovolomki == 2 && lamp_na(kUstanovka, kUstanovka + 2) == 3) {
    etap_golovolomki = 3;
    otkryt(mesro_ust_3.get());
  }
  if (etap_golovolomki == 3 && lamp_na(kUstanovka, kUstanovka + 3) == 4) {
    blokirovka = true;
    // Set at once, not when the view closes, so that a close already scheduled by the exit button
    // turns into the solved ending.
    reshena_ = true;
    Game_data::L3_Gol_3_OK = true;
    report_achievement(engine(), "ACHIEVEMENT_LOUD_MUSIC");
    if (pers_3) pers_3->Zvuk_gol_3_OK();
    invoke(&Gol_3_level_3_1::Zakryt_golovolomku_gol_3_ok, kZakryt_ok);
    if (anim_2) anim_2->play("Dynamic_lampa_power_max");
  }
}

void Gol_3_level_3_1::Zakryt_golovolomku_gol_3_ok() {
  // Two calls can arrive here: the one scheduled by the solving press, and one through
  // Zakryt_golovolomku when exit was released shortly before. The flag lets the ending run once.
  if (zakryta_) return;
  zakryta_ = true;
  otpustit_igroka();
  if (Game_data::L3_Gol_4_OK) {
    // The bed panel was done first: the bed finishes its move, the camera on Pers_3.
    if (anim) anim->play("Krovat_gol_3");
    if (gol_Level_3_1_4) {
      gol_Level_3_1_4->Krovat_2_dla_Gol_3_level_3_1();
      gol_Level_3_1_4->slezhenie_dla_gol_3 = true;
    }
    if (camera_For_Player) camera_For_Player->otkluchit_slezhenie_cam = true;
    if (pers) pers->set_active(false);
  }
  engine().destroy(game_object());
}

// clang-format off
HW_SCRIPT(Gol_3_level_3_1,
    HW_FIELD(Sr_exit_down) HW_FIELD(Sr_exit_up) HW_FIELD(Sr_spravka_down)
    HW_FIELD(Sr_spravka_up) HW_FIELD(Sr_enter_down) HW_FIELD(Sr_enter_up) HW_FIELD(Sr_cifra)
    HW_FIELD(Sr_mesto_ust) HW_FIELD(cN) HW_FIELD(mesto_lampy) HW_FIELD(lampy)
    HW_FIELD(blizkoe_mesto) HW_FIELD(blizkoe_mesto_drop) HW_FIELD(drop_ok) HW_FIELD(myFx)
    HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4) HW_FIELD(Zvuk_5)
    HW_FIELD(mesro_ust_0) HW_FIELD(mesro_ust_1) HW_FIELD(mesro_ust_2) HW_FIELD(mesro_ust_3)
    HW_FIELD(spravka) HW_FIELD(end_spravka) HW_FIELD(nach_spravka) HW_FIELD(speed)
    HW_FIELD(naprvlenie_spravki) HW_FIELD(blokirovka) HW_FIELD(storony_summy)
    HW_FIELD(etap_golovolomki) HW_FIELD(AgScr) HW_FIELD(pers_3) HW_FIELD(pers) HW_FIELD(anim)
    HW_FIELD(anim_2) HW_FIELD(gol_Level_3_1_4) HW_FIELD(camera_For_Player)
    HW_METHOD(Vyravnivanie_lamp) HW_METHOD(Podschet_lamp_na_storonah)
    HW_METHOD(Lamp_Begin_Drag) HW_METHOD(Lamp_Drag) HW_METHOD(Lamp_Drop)
    HW_METHOD(Lamp_End_Drag) HW_METHOD(Knopka_Exit_Down) HW_METHOD(Knopka_Exit_Up)
    HW_METHOD(Knopka_Spravka_Down) HW_METHOD(Knopka_Spravka_Up) HW_METHOD(Knopka_Enter_Down)
    HW_METHOD(Knopka_Enter_Up) HW_METHOD(Blokirovka_time) HW_METHOD(Zakryt_golovolomku)
    HW_METHOD(Zakryt_golovolomku_gol_3_ok)
    HW_FINDS("Player") HW_FINDS("Pers_3") HW_FINDS("Dinamic") HW_FINDS("Main Camera")
    HW_FINDS("Osnova_krovat") HW_FINDS("Gol_level_3_1_4"))
// clang-format on
