/*
 * Runs two machines from one fixed step: the walk in and out, staged by `etap`, and the travel,
 * switched by `napravlenie`. A press on the vehicle only schedules Etap_1 or Etap_3; these start a
 * walk, and on_fixed_step moves to the next stage once the player reaches the point he was sent
 * to. A direction button goes through Opredelenie_napravlenia, after which each fixed step shifts
 * vehicle and player together and feeds the bubble counter. The player's state lives in the shared
 * AgentScript, so its locks, `Player_sidit` and the path agent's switch decide which presses
 * count.
 */
#include "game/Scripts/Level_4/Level_4_1/Mehanizm.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "game/Scripts/Level_4/Level_4_1/Ustanovka_puzyr.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSpeed = 2.5f;
// Compared with a count of fixed steps, not with seconds; see Pyzyri.
constexpr float kTimePyzyr = 7.06f;
constexpr int32_t kEmitters = 6;
constexpr float kOwnReach = 2.6f;
constexpr float kRadiusStarta = 2.0f;
constexpr float kDopuskTochki = 0.1f;
constexpr float kZaderzhkaEtapa = 0.2f;
constexpr float kZaderzhkaUkaza = 3.0f;
constexpr int32_t kOrderVnutri = -55;
constexpr int32_t kOrderSnaruzhi = 1;
// A scripted walk waits for the tap lock to clear; these walks hold it all the way.
constexpr float kNudge = 0.01f;

struct Napravlenie {
  std::string_view knopka;
  int32_t napravlenie;
  std::string_view sostoyanie;
};
constexpr std::array<Napravlenie, 4> kNapravlenia{{
    {"Napravlenie_vniz", 1, "Mehanizm_down"},
    {"Napravlenie_vverh", 2, "Mehanizm_down"},
    {"Napravlenie_vlevo", 3, "Mehanizm_right"},
    {"Napravlenie_vpravo", 4, "Mehanizm_right"},
}};

// An empty point never counts as reached, so the stage waiting for it would not advance.
bool u_tochki(const AgentScript& AgScr, const hw::Ref<hw::GameObject>& tochka) {
  return tochka && player_within(*tochka, AgScr.game_object(), kDopuskTochki);
}

void pokazat(const hw::Ref<hw::GameObject>& o, bool on) {
  if (o) o->set_active(on);
}
}  // namespace

// Writes the constants over whatever the registered fields hold. An emitter that is not found
// still takes its slot as an empty reference, so index i keeps meaning "Ustanovka_puzyr_i".
void Mehanizm::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* h = engine().find("Help")) help_ = h->get_component<Help>();
  ustanovka_puzyr.clear();
  for (int32_t i = 0; i < kEmitters; ++i)
    ustanovka_puzyr.emplace_back(engine().find("Ustanovka_puzyr_" + std::to_string(i)));
  etap = 0;
  speed = kSpeed;
  nomer_pyzyr = 0;
  time_pyzyr = kTimePyzyr;
  i_pyzyr = 0.0f;
}

// The open door splits the cases: while it is open a press can only board, and the early return
// keeps the leaving branch for a closed door. Boarding needs the player within 2.6, the switches
// solved and no tap lock.
void Mehanizm::Mehanizm_mouse_down() {
  if (!AgScr) return;
  const bool blizko = player_within(game_object(), AgScr->game_object(), kOwnReach);
  if (dver_zakr && dver_zakr->active_self() && blizko) myFx->play_one_shot(Zvuk_2);
  const bool dver_otkryta = dver_otkr && dver_otkr->active_self();
  if (blizko && Game_data::L4_Gol_0_OK && dver_otkryta && !player_locked(*AgScr, Lock::Taps)) {
    pokazat(stenka, false);
    invoke(&Mehanizm::Etap_1, kZaderzhkaEtapa);
  }
  if (dver_otkryta) return;
  // Only the home trigger turns the path agent back on: elsewhere he cannot climb out.
  if (AgScr->Player_sidit && AgScr->navMeshAgent && AgScr->navMeshAgent->enabled()) {
    // Cleared at once and not in Etap_3, so a second press during the 0.2 s delay fails the test
    // above and cannot schedule the walk twice; direction buttons are refused from here on as
    // well.
    AgScr->Player_sidit = false;
    release_player(*AgScr);
    invoke(&Mehanizm::Etap_3, kZaderzhkaEtapa);
    pokazat(napravlenie_sensor, false);
    pokazat(Sensor_gabarity, false);
    pokazat(mini_karta, false);
    if (help_) help_->obhod_proverok = false;
  }
}

// Needs `tochka_0` set, as it is dereferenced unchecked. The tap lock and the inventory lock taken
// here hold through both walks until the player sits.
void Mehanizm::Etap_1() {
  lock_player(*AgScr, Lock::Taps);
  idti_k_tochke(*tochka_0);
  AgScr->Blokirovka_inventar = true;
  etap = 1;
}

void Mehanizm::Etap_3() {
  lock_player(*AgScr, Lock::Taps);
  idti_k_tochke(*tochka_0);
  AgScr->Blokirovka_inventar = true;
  etap = 3;
}

void Mehanizm::on_fixed_step() {
  if (!AgScr) return;
  // The else-if chain lets at most one stage change happen per step. Boarding runs 1, 2, 0 and
  // leaving 3, 4, 0; with `etap` 0 no branch matches.
  if (etap == 1 && u_tochki(*AgScr, tochka_0)) {
    etap = 2;
    idti_k_tochke(*tochka_1);
    // The draw order changes at the door point, so he is drawn at the inside order for the whole
    // walk to the seat; leaving switches it back at the same point.
    AgScr->Order(kOrderVnutri);
  } else if (etap == 2 && u_tochki(*AgScr, tochka_1)) {
    etap = 0;
    lock_player(*AgScr, Lock::Moves);
    AgScr->Povorot_k_centru();
    AgScr->Player_sidit = true;
    AgScr->Blokirovka_inventar = false;
    myFx->play_one_shot(Zvuk);
    pokazat_dver(false);
    pokazat(napravlenie_sensor, true);
    pokazat(Sensor_gabarity, true);
    if (help_) help_->obhod_proverok = true;
    if (Game_data::Gde_poyavitca == 0) pokazat(Ukaz, true);
    // Scheduled on every spawn, because Ukaz_off also shows the minimap; the pointers themselves
    // appear only on spawn 0.
    invoke(&Mehanizm::Ukaz_off, kZaderzhkaUkaza);
  } else if (etap == 3 && u_tochki(*AgScr, tochka_0)) {
    etap = 4;
    idti_k_tochke(*tochka_2);
    AgScr->Order(kOrderSnaruzhi);
    pokazat_dver(true);
    myFx->play_one_shot(Zvuk);
  } else if (etap == 4 && u_tochki(*AgScr, tochka_2)) {
    etap = 0;
    pokazat_dver(true);
    release_player(*AgScr, Lock::Taps);
    AgScr->Blokirovka_inventar = false;
    pokazat(stenka, true);
  }

  // Besides skipping a standing vehicle, this makes the default case below mean 4 alone. Bubbles
  // are counted only past this point, so none are released at rest.
  if (napravlenie < 1 || napravlenie > 4) return;
  // Scaled by the step time, so the speed does not depend on the step length: 2.5 with a step of
  // 0.02 s gives 0.05 units.
  const float shag = speed * engine().delta_time();
  switch (napravlenie) {
    case 1:
      Sdvig({0.0f, -shag, 0.0f});
      break;
    case 2:
      Sdvig({0.0f, shag, 0.0f});
      break;
    case 3:
      Sdvig({-shag, 0.0f, 0.0f});
      break;
    default:
      Sdvig({shag, 0.0f, 0.0f});
      break;
  }
  Pyzyri();
}

// Both get the same offset, which keeps the player's place relative to the seat.
void Mehanizm::Sdvig(hw::Vec3 d) {
  transform().set_position(transform().position() + d);
  if (AgScr) AgScr->transform().set_position(AgScr->transform().position() + d);
}

// Second link of the pointer chain on spawn 0: `Ukaz` shows for 3 s, then `Ukaz_2` replaces it for
// another 3 s.
void Mehanizm::Ukaz_off() {
  pokazat(mini_karta, true);
  if (Game_data::Gde_poyavitca != 0) return;
  pokazat(Ukaz, false);
  pokazat(Ukaz_2, true);
  invoke(&Mehanizm::Ukaz_2_off, kZaderzhkaUkaza);
}

void Mehanizm::Ukaz_2_off() { pokazat(Ukaz_2, false); }

// Takes a button by its object name; an unknown name changes nothing. `Square_kras` serves as the
// busy flag: shown below on acceptance, it blocks further directions until something hides it.
void Mehanizm::Opredelenie_napravlenia(hw::GameObject* obj) {
  if (!obj || !AgScr || !AgScr->Player_sidit) return;
  if (Square_kras && Square_kras->active_self()) return;
  if (start_ && obj->name() != "Napravlenie_vniz" &&
      hw::distance_xy(transform().position(), start_->transform().position()) < kRadiusStarta)
    return;
  for (const Napravlenie& n : kNapravlenia) {
    if (obj->name() != n.knopka) continue;
    napravlenie = n.napravlenie;
    // With the agent off, a press on the vehicle no longer passes the leaving test in
    // Mehanizm_mouse_down.
    if (AgScr->navMeshAgent) AgScr->navMeshAgent->set_enabled(false);
    pokazat(Square_kras, true);
    if (anim) {
      anim->play(n.sostoyanie);
      anim->play("Mehanizm_par");
    }
    pokazat(zvuk_motochik, true);
    pokazat(zvuk_secundomer, true);
    return;
  }
}

// The test comes before the increment. From 0 the counter passes 7.06 when it reaches 8, so the
// ninth call releases the first bubble; that call leaves it at 1, and later bubbles follow every
// eighth call.
void Mehanizm::Pyzyri() {
  if (i_pyzyr > time_pyzyr) {
    // The index is checked against the list's real size; past its end an empty temporary is used,
    // kept alive by the const reference.
    const hw::Ref<hw::GameObject>& u = nomer_pyzyr < static_cast<int32_t>(ustanovka_puzyr.size())
                                           ? ustanovka_puzyr[nomer_pyzyr]
                                           : hw::Ref<hw::GameObject>();
    if (u) {
      if (auto* ustanovka = u->get_component<Ustanovka_puzyr>()) ustanovka->Vypustit();
    }
    // Advances even when the slot was empty, so a missing emitter just loses its turn; after 5
    // comes 0.
    nomer_pyzyr = nomer_pyzyr >= kEmitters - 1 ? 0 : nomer_pyzyr + 1;
    i_pyzyr = 0.0f;
  }
  i_pyzyr += 1.0f;
}

// Leaves `zvuk_motochik` on, unlike Start_mehanizm, which turns it off and plays no collision
// sound. Neither touches `napravlenie`, so the caller has to zero it.
void Mehanizm::Anim_stop() {
  if (anim) {
    anim->play("Mehanizm_stop");
    anim->play("Stop_par");
    anim->play("Mehanizm_stolknovenie");
  }
  myFx->play_one_shot(Zvuk_3);
  pokazat(zvuk_secundomer, false);
}

void Mehanizm::Start_mehanizm() {
  if (anim) anim->play("Mehanizm_stop");
  pokazat(zvuk_secundomer, false);
  if (anim) {
    anim->play("Stop_par");
    anim->play("Mehanizm_stolknovenie");
  }
  pokazat(zvuk_motochik, false);
}

// Keeps the two door objects opposite; Mehanizm_mouse_down reads the door's state from which of
// them is active.
void Mehanizm::pokazat_dver(bool otkryta) {
  pokazat(dver_otkr, otkryta);
  pokazat(dver_zakr, !otkryta);
}

// Starts the walk at once, as the controller would at its next unlocked late frame.
void Mehanizm::idti_k_tochke(hw::GameObject& tochka) {
  AgScr->Dvizh_k_tochke(&tochka);
  AgScr->immiLevKnopka = false;
  AgScr->SmescheniePlayer(kNudge);
  AgScr->isMoving = true;
  if (AgScr->animator) AgScr->animator->play("Player");
  if (AgScr->myFx) AgScr->myFx->play();
}

Mehanizm* find_Mehanizm(hw::Engine& engine) {
  hw::GameObject* o = engine.find("Mehanizm");
  return o ? o->get_component<Mehanizm>() : nullptr;
}

// Bypasses `etap`: door, direction buttons, minimap and help stay as they are, so the calling
// scene must set those itself.
void Posadit_v_mehanizm(AgentScript& AgScr, const hw::GameObject& player_sidit) {
  if (AgScr.navMeshAgent) AgScr.navMeshAgent->set_enabled(false);
  AgScr.Order(kOrderVnutri);
  AgScr.transform().set_position(player_sidit.transform().position());
  lock_player(AgScr, Lock::Moves);
  AgScr.Povorot_k_centru();
  AgScr.Player_sidit = true;
}

// clang-format off
HW_SCRIPT(Mehanizm,
    HW_FIELD(etap) HW_FIELD(speed) HW_FIELD(stenka) HW_FIELD(tochka_0) HW_FIELD(tochka_1)
    HW_FIELD(tochka_2) HW_FIELD(AgScr) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2)
    HW_FIELD(Zvuk_3) HW_FIELD(zvuk_motochik) HW_FIELD(zvuk_secundomer) HW_FIELD(dver_otkr)
    HW_FIELD(dver_zakr) HW_FIELD(napravlenie) HW_FIELD(napravlenie_sensor)
    HW_FIELD(Sensor_gabarity) HW_FIELD(Square_kras) HW_FIELD(Ukaz) HW_FIELD(Ukaz_2)
    HW_FIELD(start_) HW_FIELD(anim) HW_FIELD(mini_karta) HW_FIELD(help_)
    HW_FIELD(ustanovka_puzyr) HW_FIELD(time_pyzyr) HW_FIELD(i_pyzyr) HW_FIELD(nomer_pyzyr)
    HW_METHOD(Mehanizm_mouse_down) HW_METHOD(Etap_1) HW_METHOD(Etap_3) HW_METHOD(Ukaz_off)
    HW_METHOD(Ukaz_2_off) HW_METHOD(Opredelenie_napravlenia) HW_METHOD(Pyzyri)
    HW_METHOD(Anim_stop) HW_METHOD(Start_mehanizm))
// clang-format on
