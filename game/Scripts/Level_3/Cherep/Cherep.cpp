/*
 * Runs the devil's trip and the player's lift as one state machine, so both share `Etap` and the
 * skull object. Buttons, the mouth trigger and delayed calls hand work over by setting `Etap`, and
 * the frame handler carries it on from there. `Tekushii_etazh` is the floor the lift is bound for:
 * it changes at the press, not on arrival. The panel's pictures double as state, since the jaw
 * button reads them to learn whether it is free and whether the jaws are shut.
 */
#include "game/Scripts/Level_3/Cherep/Cherep.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/All/Autosave.h"
#include "game/Scripts/Anim_Game_Over.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"
#include "game/Scripts/Level_3/Cherep/Skrutka.h"
#include "game/Scripts/Level_3/Level_3_obshchee.h"
#include "game/Scripts/Load_autosave.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

// Longer than kJazyk, so the jaw button's picture is back to its shut state (at 1 s) before the
// next press is accepted (at 1.5 s).
constexpr float kBlokStvorki = 1.5f;
constexpr float kJazyk = 1.0f;
constexpr float kSbros = 0.05f;
constexpr float kEtap_11 = 4.0f;
constexpr float kEtap_14 = 1.5f;
constexpr float kMolnia = 3.0f;
constexpr float kObhodMolnii = 6.0f;
constexpr float kVyhod = 1.5f;
constexpr float kSvetShag = 0.3f;
constexpr int32_t kChertVperedi = 15;
constexpr int32_t kChertVCherepe = 3;
constexpr int32_t kPlayerVCherepe = 3;
// Picture names that Knopka_stvorki compares with. Renaming these sprites without changing the
// strings would leave the jaw button unable to tell its states apart.
constexpr const char* kBlokSvobodno = "Pult_cherep_5";
constexpr const char* kStvorkiZakryty = "Pult_cherep_9";

// A missing object gives a default vector instead of a crash, so callers for whom that matters
// test the object themselves.
hw::Vec3 pos(const hw::GameObject* o) { return o ? o->transform().position() : hw::Vec3(); }

// Floors 6 and 8 use the short jaw animations; floor 7, though also an exit, uses the full ones.
bool korotko(int32_t etazh) { return etazh == 6 || etazh == 8; }

}  // namespace

// Looks up the helpers by object name and sets the starting state. Speeds are overwritten from the
// constants, so values set on the fields beforehand have no effect.
void Cherep::on_start() {
  if (Pult_cherep && Tochka_pult_seredina)
    smeshenie = pos(Pult_cherep.get()).x - pos(Tochka_pult_seredina.get()).x;
  svet_cherep_on = true;
  speed = kSpeed;
  speed_2 = kSpeed_2;
  if (hw::GameObject* o = engine().find("Skrutka")) skrutka = o->get_component<Skrutka>();
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Anim_Game_Over"))
    anim_Game_Over = o->get_component<Anim_Game_Over>();
  if (hw::GameObject* o = engine().find("Global Light 2D"))
    light2 = o->get_component<hw::Light2D>();
  if (hw::GameObject* o = engine().find_path("Inventar/Molnia/Molnia_beg"))
    molnia_Begunok = o->get_component<Molnia_begunok>();
  if (hw::GameObject* o = engine().find("Autosave")) autosave = o->get_component<Autosave>();
  // Reports a broken setup but goes on: the step helpers return false for missing objects, so a
  // state that needs one waits instead of crashing.
  if (!cherep || !tochka_niz || !Chert || !Chert_dvig || !AgScr || Etazhi.size() != 9)
    engine().log().error(game_object().name() + ": the skull is missing a part or its nine floors");
  // Must be read before the skull is moved below, otherwise state 14 would take the lowered place
  // for its home.
  Tochka_cherep_hach = pos(cherep.get());
  if (Game_data::L3_Chert_zahvachen && cherep && tochka_niz) {
    cherep->transform().set_position(pos(tochka_niz.get()));
    hw::set_active(Chert.get(), false);
    hw::set_active(Chert_dvig.get(), false);
    if (animator) animator->play("Cherep_50");
  }
  // The stored floor is 7 whatever the skull's real height, so the first press down heads for
  // floor 6 and the first press up for floor 8.
  Tekushii_etazh = kEtazhStart;
}

void Cherep::zvuk(const hw::SoundRef& clip) {
  if (myFx) myFx->play_one_shot(clip);
}

void Cherep::stop_zvuk() {
  if (myFx) myFx->stop();
}

// Gives null for a number outside the list or an empty entry; state 102 tests for that before
// moving.
hw::GameObject* Cherep::etazh(int32_t n) const {
  if (n < 0 || n >= static_cast<int32_t>(Etazhi.size())) return nullptr;
  return Etazhi[static_cast<size_t>(n)].get();
}

// The speed is in units per second: at 1.5 and a frame of 0.02 s the step is 0.03. A true result
// also proves that `o` is set, which lets the states dereference it afterwards.
bool Cherep::idti(hw::GameObject* o, hw::Vec3 cel, float v) {
  if (!o) return false;
  return level3::shag_k(*o, cel, v * engine().delta_time()) < kBlizko;
}

bool Cherep::idti(hw::GameObject* o, const hw::GameObject* tochka, float v) {
  if (!tochka) return false;
  return idti(o, pos(tochka), v);
}

// Something missing counts as "not near". The walking states then keep waiting, while state 200,
// which waits for him to be gone, ends.
bool Cherep::player_u(const hw::GameObject* tochka, float radius) const {
  if (!AgScr || !tochka) return false;
  return player_within(*tochka, AgScr->game_object(), radius);
}

void Cherep::derzhat_playera() {
  if (AgScr && Tochka_rot_0_player) AgScr->transform().set_position(pos(Tochka_rot_0_player.get()));
}

// The longest run of states that hand on at once is 1, 2, 5, 6, 7, so eight rounds are enough, and
// the limit keeps a faulty loop of states from hanging the frame.
void Cherep::on_frame() {
  // A state that hands on "at once" runs the next one in the same frame.
  for (int i = 0; i < 8 && shag_etapa(); ++i) {
  }
}

bool Cherep::shag_etapa() {
  switch (Etap) {
    case 1:
      zvuk(Zvuk_2);
      Etap = 2;
      return true;
    // Arrival is accepted up to 0.1 short, so the skull is then put exactly on the point. The stop
    // comes before the new clips because they all share one audio source.
    case 2:
      if (!idti(cherep.get(), tochka_niz.get(), speed)) return false;
      cherep->transform().set_position(pos(tochka_niz.get()));
      stop_zvuk();
      zvuk(Zvuk_3);
      zvuk(Zvuk);
      if (animator) animator->play("Cherep");
      hw::set_active(Chert.get(), false);
      hw::set_active(Chert_dvig.get(), true);
      Etap = 5;
      return true;
    case 5:
      if (!idti(Chert_dvig.get(), Tochka_rot_0.get(), speed_2)) return false;
      Etap = 6;
      return true;
    case 6:
      if (!idti(Chert_dvig.get(), Tochka_rot_1.get(), speed_2)) return false;
      Order_vse(*Chert_dvig, kChertVperedi);
      Etap = 7;
      return true;
    case 7: {
      const bool tam = idti(Chert_dvig.get(), Tochka_rot_2.get(), speed_2);
      Proverka_game_over();
      // Proverka_game_over may just have set `Etap` to 0. Without this test a devil who arrives in
      // the same frame would overwrite that and carry on with the trip.
      if (Etap != 7 || !tam) return false;
      if (animator_chert_dvig) animator_chert_dvig->play("Chert_3_skrutka");
      if (skrutka) skrutka->Scrutka_skrutit();
      // State 10 has no case of its own, so the machine rests until the delayed call sets the next
      // state.
      invoke(&Cherep::Etap_11, kEtap_11);
      Etap = 10;
      return false;
    }
    case 11: {
      const bool tam = idti(Chert_dvig.get(), Tochka_rot_1.get(), speed_2);
      Proverka_game_over();
      if (Etap != 11 || !tam) return false;
      Order_vse(*Chert_dvig, kChertVCherepe);
      Etap = 12;
      return true;
    }
    case 12:
      if (!idti(Chert_dvig.get(), Tochka_rot_0.get(), speed_2)) return false;
      // Undoes the mirroring that Etap_11 set for the way back, so the next trip starts facing
      // forward.
      Chert_dvig->transform().set_local_scale(hw::Vec3(1.0f, 1.0f, 1.0f));
      hw::set_active(Chert_dvig.get(), false);
      hw::set_active(Chert.get(), true);
      zvuk(Zvuk);
      if (animator) animator->play("Cherep_minus");
      Etap = 13;
      return true;
    case 13:
      invoke(&Cherep::Etap_14, kEtap_14);
      Etap = 10;
      return false;
    case 14:
      if (!idti(cherep.get(), Tochka_cherep_hach, speed)) return false;
      stop_zvuk();
      zvuk(Zvuk_3);
      Etap = 0;
      return false;
    // The player walks in by two points before the seat. A true player_u proves that `AgScr` is
    // set, so it is used here without a test.
    case 100:
      if (!player_u(Tochka_rot_1_player.get(), kBlizko_player)) return false;
      AgScr->Dvizh_k_tochke(Tochka_rot_1_5_player.get());
      AgScr->Order(kPlayerVCherepe);
      Etap = 1001;
      return true;
    // The jaws shut while he is still walking to the seat, and the panel's jaw button is set to
    // match.
    case 1001:
      if (!player_u(Tochka_rot_1_5_player.get(), kBlizko_player)) return false;
      AgScr->Dvizh_k_tochke(Tochka_rot_0_player.get());
      zakryt_chelust();
      zakrepit_molniu();
      level3::pokazat(Stvorki_pult.get(), Stvorki_off.get());
      Jazyk_open = false;
      stop_zvuk();
      zvuk(Zvuk);
      Etap = 101;
      return true;
    case 101:
      if (!player_u(Tochka_rot_0_player.get(), kBlizko_sidenie)) return false;
      derzhat_playera();
      lock_player(*AgScr, Lock::Moves);
      AgScr->Povorot_k_centru();
      AgScr->Player_sidit = true;
      hw::set_active(Pult_cherep.get(), true);
      zvuk(Zvuk_4);
      // This release is brief: 0.05 s later Sbros locks him again and turns him to the centre.
      release_player(*AgScr);
      invoke(&Cherep::Sbros, kSbros);
      Etap = 0;
      return false;
    // Moves the skull toward the target floor with the player held on the seat. A press during the
    // ride changes the target, and the next frame simply heads for the new one.
    case 102: {
      hw::GameObject* cel = etazh(Tekushii_etazh);
      if (!cel) return false;
      const bool tam = idti(cherep.get(), cel, speed);
      // Done after the skull's step, and again after the final snap, so that he is placed from the
      // seat point's latest position.
      derzhat_playera();
      if (!tam) return false;
      cherep->transform().set_position(pos(cel));
      derzhat_playera();
      // Only the button pressed last needs its resting picture back, as each press already resets
      // the opposite one.
      if (knopka_poslednyaya_) {
        if (knopka_poslednyaya_->name() == "Knopka_verh")
          level3::pokazat(knopka_poslednyaya_.get(), Knopka_verh_off.get());
        else if (knopka_poslednyaya_->name() == "Knopka_vniz")
          level3::pokazat(knopka_poslednyaya_.get(), Knopka_vniz_off.get());
      }
      stop_zvuk();
      zvuk(Zvuk_3);
      zvuk(Zvuk_4);
      level3::pokazat(Stvorki_blok_pult.get(), Stvorki_block_off.get());
      // Both directions open up again on arrival; during the ride the current one is blocked.
      Block_zatyk_rychag_vverh = false;
      Block_zatyk_rychag_vniz = false;
      // At floor 5 the panel moves to the middle; Knopka_vverh_down shifts it back on leaving for
      // floor 6.
      if (Tekushii_etazh == kEtazhPult && Pult_cherep && Tochka_pult_seredina) {
        hw::Vec3 p = pos(Pult_cherep.get());
        p.x = pos(Tochka_pult_seredina.get()).x;
        Pult_cherep->transform().set_position(p);
      }
      Etap = 0;
      return false;
    }
    // The panel stays until he is at least 0.1 from the seat. Shutting the jaws earlier sets
    // `Etap` to 0 and so keeps it shown.
    case 200:
      if (player_u(Tochka_rot_0_player.get(), kBlizko)) return false;
      hw::set_active(Pult_cherep.get(), false);
      Etap = 0;
      return false;
    default:
      return false;
  }
}

// For the player only the x distance counts, at any height. The glove needs both tests: 2 across
// and 0.9 up is about 2.19 away and seen, while 2 across and 1.1 up is within 2.5 but too high.
void Cherep::Proverka_game_over() {
  if (!Chert_dvig || !AgScr) return;
  const hw::Vec3 chert = pos(Chert_dvig.get());
  bool vidit = std::fabs(chert.x - AgScr->transform().position().x) < kVidit_player;
  if (Perchatka) {
    const hw::Vec3 p = pos(Perchatka.get());
    if (hw::distance_xy(chert, p) < kVidit_perchatku && std::fabs(chert.y - p.y) < kVidit_vysota)
      vidit = true;
  }
  if (!vidit) return;
  engine().log().write("Game over");
  // Set before the autosave is made, so that the save can take it in.
  Game_data::L3_skrutka_on = false;
  if (autosave) autosave->Autosave_maker();
  invoke(&Cherep::Load_autosave, kZagruzka);
  if (light2) light2->intensity = kTemnota;
  if (anim_Game_Over) anim_Game_Over->Game_Over();
  lock_player(*AgScr);
  AgScr->Player_molitsy = true;
  // Leaves the watching states, so the loss is not triggered again on the next frame, and tells
  // the calling state to stop.
  Etap = 0;
}

// Four seconds pass between the screwing and this call, and the devil may have been caught
// meanwhile; the trip then ends instead of sending him home.
void Cherep::Etap_11() {
  if (Game_data::L3_Chert_zahvachen) {
    Etap = 0;
    return;
  }
  Etap = 11;
  if (animator_chert_dvig) animator_chert_dvig->play("Chert_3");
  if (Chert_dvig) Chert_dvig->transform().set_local_scale(hw::Vec3(-1.0f, 1.0f, 1.0f));
}

void Cherep::Etap_14() {
  Etap = 14;
  if (animator) animator->play("Chert_3_v_cherep");
  zvuk(Zvuk_2);
}

void Cherep::Sbros() {
  if (!AgScr) return;
  lock_player(*AgScr);
  AgScr->Povorot_k_centru();
}

// The leading colons are needed because the method's own name hides the free function.
void Cherep::Load_autosave() { ::Load_autosave(engine()); }

void Cherep::Jazyk_minus() { level3::pokazat(Pult_stvotki_jaz.get(), Stvorki_off.get()); }

void Cherep::Zaderzhka_block() { Block_zatyk_stvorki = false; }

void Cherep::Begunok_obhod_blokirivok_cherep() {
  if (!molnia_Begunok) return;
  molnia_Begunok->obhod_blokirivok_cherep = false;
  molnia_Begunok->Ubrat_polosku();
}

// Does nothing while the lightning is off. Otherwise the bypass flag is raised before Zakrytie and
// cleared 6 s later, when the strip is removed too.
void Cherep::zakrepit_molniu() {
  if (!molnia_Begunok || !molnia_Begunok->molnia_vkl) return;
  molnia_Begunok->obhod_blokirivok_cherep = true;
  molnia_Begunok->Zakrytie();
  invoke(&Cherep::Begunok_obhod_blokirivok_cherep, kObhodMolnii);
}

void Cherep::otkryt_chelust() {
  if (animator) animator->play(korotko(Tekushii_etazh) ? "Cherep_korotkii" : "Cherep");
}

void Cherep::zakryt_chelust() {
  if (animator) animator->play(korotko(Tekushii_etazh) ? "Cherep_minus_korotkii" : "Cherep_minus");
}

// The test for free taps followed by the lock keeps a repeated trigger from restarting the walk.
void Cherep::Vhod_v_cherep() {
  if (!AgScr || !player_free(*AgScr, Lock::Taps)) return;
  if (molnia_Begunok) molnia_Begunok->Blokirovka_begun_time(kMolnia);
  lock_player(*AgScr, Lock::Taps);
  AgScr->Dvizh_k_tochke(Tochka_rot_1_player.get());
  Etap = 100;
}

void Cherep::Knopka_svet_down(hw::GameObject*) { zvuk(Zvuk_4); }

// The handle moves by 0.3 with each switch, up when the lights go off and down when they come on,
// so two presses bring it back to its height. The lights change even if no button object is
// passed.
void Cherep::Knopka_svet_up(hw::GameObject* obj) {
  const bool vkl = !svet_cherep_on;
  hw::set_active(project_svet_0.get(), vkl);
  hw::set_active(project_svet_1.get(), vkl);
  hw::set_active(cherep_fon_svet_0.get(), vkl);
  hw::set_active(cherep_fon_svet_1.get(), vkl);
  const bool bylo_vkl = svet_cherep_on;
  svet_cherep_on = !svet_cherep_on;
  if (!obj) return;
  hw::Vec3 p = obj->transform().position();
  p.y += bylo_vkl ? kSvetShag : -kSvetShag;
  p.z = 0.0f;
  obj->transform().set_position(p);
}

// The target is held within 0 to 8: up from 8 gives 9 and is cut to 8, down from 0 stays 0. The
// blocked picture shown here also disables the jaw button until arrival.
void Cherep::Napravlenie_dla_lifta(bool vverh) {
  level3::pokazat(Stvorki_blok_pult.get(), Stvorki_block_on.get());
  if (vverh)
    Tekushii_etazh = Tekushii_etazh + 1 > kEtazhVerh ? kEtazhVerh : Tekushii_etazh + 1;
  else
    Tekushii_etazh = Tekushii_etazh - 1 < 0 ? 0 : Tekushii_etazh - 1;
}

// A repeated press in the same direction just clicks, but the opposite button stays usable. Going
// from 3 up to 4, a press down makes the target 3 again and the skull turns back. Open jaws block
// both directions.
void Cherep::Knopka_vniz_down(hw::GameObject* obj) {
  if (Block_zatyk_rychag_vniz || Jazyk_open) {
    zvuk(Zvuk_4);
    return;
  }
  level3::pokazat(obj, Knopka_vniz_on.get());
  level3::pokazat(Knopka_verh.get(), Knopka_verh_off.get());
  knopka_poslednyaya_ = obj;
  stop_zvuk();
  zvuk(Zvuk_2);
  zvuk(Zvuk_4);
  Napravlenie_dla_lifta(false);
  Block_zatyk_rychag_vverh = false;
  Block_zatyk_rychag_vniz = true;
  Etap = 102;
}

void Cherep::Knopka_vverh_down(hw::GameObject* obj) {
  if (Block_zatyk_rychag_vverh || Jazyk_open) {
    zvuk(Zvuk_4);
    return;
  }
  level3::pokazat(obj, Knopka_verh_on.get());
  level3::pokazat(Knopka_vniz.get(), Knopka_vniz_off.get());
  knopka_poslednyaya_ = obj;
  stop_zvuk();
  zvuk(Zvuk_2);
  zvuk(Zvuk_4);
  Napravlenie_dla_lifta(true);
  Block_zatyk_rychag_vverh = true;
  Block_zatyk_rychag_vniz = false;
  // The distance test keeps the offset from being added twice. With the panel at 4 and the middle
  // at 1 the offset is 3: leaving floor 5 moves it from 1 to 4, but a ride from 6 to 5 turned back
  // halfway finds it still at 4 and leaves it there.
  if (Tekushii_etazh == kEtazhVyhod && Pult_cherep && Tochka_pult_seredina &&
      std::fabs(pos(Pult_cherep.get()).x - pos(Tochka_pult_seredina.get()).x) < kBlizko) {
    hw::Vec3 p = pos(Pult_cherep.get());
    p.x += smeshenie;
    Pult_cherep->transform().set_position(p);
  }
  Etap = 102;
}

// The 1.5 s block starts with each accepted press, even one that then fails the picture test and
// does no more than click.
void Cherep::Knopka_stvorki(hw::GameObject* obj) {
  if (Block_zatyk_stvorki) return;
  Block_zatyk_stvorki = true;
  invoke(&Cherep::Zaderzhka_block, kBlokStvorki);
  zvuk(Zvuk_4);
  if (level3::kartinka(Stvorki_blok_pult.get()) != kBlokSvobodno) return;
  // From floor 6 up the jaws stay open until pressed again; below that they are played once and
  // the button's picture returns by itself after 1 s.
  const bool vyhod = Tekushii_etazh >= kEtazhVyhod;
  if (level3::kartinka(obj) == kStvorkiZakryty) {
    level3::pokazat(obj, Stvorki_on.get());
    if (vyhod) {
      otkryt_chelust();
      stop_zvuk();
      zvuk(Zvuk);
      // Blocks both lift buttons while the jaws are open, so the skull cannot leave with the
      // player walking out.
      Jazyk_open = true;
      if (AgScr) {
        AgScr->Stop_player_true_false_time(kVyhod);
        AgScr->Otkluchit_lev_kn_true_false_time(kVyhod);
        AgScr->Player_sidit = false;
      }
      Etap = 200;
    } else {
      if (animator) animator->play("Cherep");
      stop_zvuk();
      zvuk(Zvuk);
      invoke(&Cherep::Jazyk_minus, kJazyk);
      Jazyk_open = false;
      Etap = 0;
    }
    return;
  }
  // Below floor 6 there is nothing to shut by hand, since Jazyk_minus resets the picture.
  if (!vyhod) return;
  level3::pokazat(obj, Stvorki_off.get());
  zakryt_chelust();
  zakrepit_molniu();
  stop_zvuk();
  zvuk(Zvuk);
  Jazyk_open = false;
  if (AgScr) {
    lock_player(*AgScr);
    AgScr->Player_sidit = true;
  }
  Etap = 0;
}

// clang-format off
HW_SCRIPT(Cherep,
    HW_FIELD(Knopka_verh_on) HW_FIELD(Knopka_verh_off) HW_FIELD(Knopka_vniz_on)
    HW_FIELD(Knopka_vniz_off) HW_FIELD(Stvorki_on) HW_FIELD(Stvorki_off)
    HW_FIELD(Stvorki_block_on) HW_FIELD(Stvorki_block_off) HW_FIELD(tochka_niz)
    HW_FIELD(Tochka_rot_0) HW_FIELD(Tochka_rot_0_player) HW_FIELD(Tochka_rot_1_player)
    HW_FIELD(Tochka_rot_1_5_player) HW_FIELD(Tochka_rot_1) HW_FIELD(Tochka_rot_2)
    HW_FIELD(Tochka_pult_seredina) HW_FIELD(smeshenie) HW_FIELD(Tochka_cherep_hach)
    HW_FIELD(speed) HW_FIELD(speed_2) HW_FIELD(cherep) HW_FIELD(Chert) HW_FIELD(Chert_dvig)
    HW_FIELD(Perchatka) HW_FIELD(Player) HW_FIELD(Pult_cherep) HW_FIELD(Stvorki_blok_pult)
    HW_FIELD(Stvorki_pult) HW_FIELD(Pult_stvotki_jaz) HW_FIELD(Knopka_vniz)
    HW_FIELD(Knopka_verh) HW_FIELD(Etap) HW_FIELD(animator) HW_FIELD(animator_chert_dvig)
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(Zvuk_3) HW_FIELD(Zvuk_4)
    HW_FIELD(skrutka) HW_FIELD(AgScr) HW_FIELD(anim_Game_Over) HW_FIELD(light2)
    HW_FIELD(molnia_Begunok) HW_FIELD(autosave) HW_FIELD(Etazhi) HW_FIELD(Tekushii_etazh)
    HW_FIELD(Block_zatyk_stvorki) HW_FIELD(Block_zatyk_rychag_vverh)
    HW_FIELD(Block_zatyk_rychag_vniz) HW_FIELD(Jazyk_open) HW_FIELD(svet_cherep_on)
    HW_FIELD(project_svet_0) HW_FIELD(project_svet_1) HW_FIELD(cherep_fon_svet_0)
    HW_FIELD(cherep_fon_svet_1)
    HW_METHOD(Etap_11) HW_METHOD(Etap_14) HW_METHOD(Sbros) HW_METHOD(Load_autosave)
    HW_METHOD(Jazyk_minus) HW_METHOD(Zaderzhka_block) HW_METHOD(Begunok_obhod_blokirivok_cherep)
    HW_METHOD(Vhod_v_cherep) HW_METHOD(Knopka_svet_down) HW_METHOD(Knopka_svet_up)
    HW_METHOD(Knopka_vniz_down) HW_METHOD(Knopka_vverh_down) HW_METHOD(Knopka_stvorki))
// clang-format on
