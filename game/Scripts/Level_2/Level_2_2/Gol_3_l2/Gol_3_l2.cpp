/*
 * Builds a board of lamps, flips one lamp per tap and compares the top row with the solution after
 * each flip. Elemnty and Elemnty_sostoynie share one index, counted row by row, so both must stay
 * in step. Failure, success and the exit switch all schedule Exit_gol, which frees the player and
 * removes the board.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Gol_3_l2_start.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

namespace {

// 1 on, 0 off; columns 0 to 12 of rows 0, 1 and 2.
constexpr bool kNachalo[Gol_3_l2::kRyady][Gol_3_l2::kStolbcy] = {
    {1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1},
    {1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1},
};
// The top row must read like the bottom row of the start pattern.
constexpr const bool* kReshenie = kNachalo[2];

}  // namespace

// Splits the running index into row and column: 16 is row 1, column 3, which starts off.
bool Gol_3_l2::nachalo(int index) { return kNachalo[index / kStolbcy][index % kStolbcy]; }
bool Gol_3_l2::reshenie(int stolbec) { return kReshenie[stolbec]; }

void Gol_3_l2::on_start() {
  AgScr = find_AgentScript(engine());
  gol_3_L2_Start = engine().find_component<Gol_3_l2_start>("Gol_3_l2_start");
  Chislo_popytok = kPopytki;
  Postroenie();
  blokirovka = false;
}

void Gol_3_l2::Postroenie() {
  // The states need their full size before Nachalnoe_sostoynie writes them by index.
  Elemnty_sostoynie.insert(Elemnty_sostoynie.end(), kElementy, false);
  Nachalnoe_sostoynie();
  const hw::Vec3 nach = Tochka_nach ? Tochka_nach->transform().position() : transform().position();
  for (int i = 0; i < kElementy; ++i) {
    hw::Vec3 p = nach;
    p.x += kShag_x * static_cast<float>(i % kStolbcy);
    p.y -= kShag_y * static_cast<float>(i / kStolbcy);
    hw::GameObject* e = Element_prefab ? engine().instantiate(Element_prefab, p) : nullptr;
    // An entry is added even when no lamp was made, which keeps the indices aligned. It must
    // precede Pokaz, which ignores an index beyond the list. Lamps that start off keep the
    // prefab's own look.
    Elemnty.emplace_back(e);
    if (Elemnty_sostoynie[i]) Pokaz(i, "Gol_3_l2_element_1_speed");
  }
}

void Gol_3_l2::Nachalnoe_sostoynie() {
  for (int i = 0; i < kElementy; ++i) Elemnty_sostoynie[i] = nachalo(i);
}

void Gol_3_l2::Pokaz(int index, const char* state) {
  if (index < 0 || index >= static_cast<int>(Elemnty.size()) || !Elemnty[index]) return;
  if (auto* a = Elemnty[index]->get_component<hw::Animator>()) a->play(state);
}

void Gol_3_l2::zvuk(const hw::SoundRef& clip) {
  if (myFx) myFx->play_one_shot(clip);
}

void Gol_3_l2::Element_down(hw::GameObject* element) {
  if (blokirovka) return;
  int index = -1;
  for (size_t i = 0; i < Elemnty.size(); ++i)
    if (element && Elemnty[i].get() == element) index = static_cast<int>(i);
  // Only the board's own lamps take part.
  if (index < 0 || index >= static_cast<int>(Elemnty_sostoynie.size())) return;

  // The counter is read before this tap is deducted, so Yellow_0 lights on the tap that leaves one
  // and Yellow_1 on the tap that leaves none.
  if (Chislo_popytok == 2) {
    hw::set_active(Yellow_0.get(), true);
    hw::set_active(Red.get(), false);
  } else if (Chislo_popytok == 1) {
    hw::set_active(Yellow_1.get(), true);
    hw::set_active(Red.get(), false);
  }

  // A tap with nothing left flips no lamp: it restores the start pattern, and blokirovka refuses
  // further lamp taps until the board closes.
  if (Chislo_popytok == 0) {
    hw::set_active(Yellow_0.get(), false);
    hw::set_active(Yellow_1.get(), false);
    hw::set_active(Red.get(), true);
    zvuk(Zvuk_2);
    Chislo_popytok = kPopytki;
    Nachalnoe_sostoynie();
    for (int i = 0; i < kElementy; ++i)
      Pokaz(i, Elemnty_sostoynie[i] ? "Gol_3_l2_element_1_speed" : "Gol_3_l2_element_0_speed");
    blokirovka = true;
    invoke(&Gol_3_l2::Exit_gol, kExit_proval);
    return;
  }

  --Chislo_popytok;
  zvuk(Zvuk);
  Elemnty_sostoynie[index] = !Elemnty_sostoynie[index];
  Pokaz(index, Elemnty_sostoynie[index] ? "Gol_3_l2_element_1" : "Gol_3_l2_element_0");
  // Runs after the deduction, so the last permitted flip can still solve the puzzle.
  Proverka();
}

void Gol_3_l2::Proverka() {
  // Indices 0 to 12 are the top row; the lower rows have no say in the result.
  for (int c = 0; c < kStolbcy; ++c)
    if (Elemnty_sostoynie[c] != reshenie(c)) return;
  Game_data::L2_Gol_3_OK = true;
  report_achievement(engine(), "ACHIEVEMENT_GOOD_NIGHT");
  zvuk(Zvuk_4);
  Chislo_popytok = kReshena;
  hw::set_active(Green.get(), true);
  if (gol_3_L2_Start) gol_3_L2_Start->Chert_2_spit();
  invoke(&Gol_3_l2::Exit_gol, kExit_reshena);
}

// Leaves the lamps and the attempt counter as they are; only the delayed exit follows.
void Gol_3_l2::Tumbler_exit_gol() {
  hw::set_active(Tumbler_on.get(), false);
  hw::set_active(Tumbler_off.get(), true);
  zvuk(Zvuk_3);
  invoke(&Gol_3_l2::Exit_gol, kExit_tumbler);
}

void Gol_3_l2::Exit_gol() {
  if (AgScr) {
    release_player(*AgScr);
  }
  // The lamps were created without naming this board as their parent, so they are destroyed one by
  // one before it.
  for (const auto& e : Elemnty)
    if (e) engine().destroy(*e);
  engine().destroy(game_object());
}

// clang-format off
HW_SCRIPT(Gol_3_l2,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4)
    HW_FIELD(Elemnty) HW_FIELD(Elemnty_sostoynie) HW_FIELD(Element_prefab) HW_FIELD(Tochka_nach)
    HW_FIELD(Chislo_popytok) HW_FIELD(Yellow_0) HW_FIELD(Yellow_1) HW_FIELD(Red) HW_FIELD(Green)
    HW_FIELD(Tumbler_on) HW_FIELD(Tumbler_off) HW_FIELD(AgScr) HW_FIELD(gol_3_L2_Start)
    HW_FIELD(blokirovka)
    HW_METHOD(Element_down) HW_METHOD(Tumbler_exit_gol) HW_METHOD(Exit_gol)
    HW_FINDS("Gol_3_l2_start"))
// clang-format on
