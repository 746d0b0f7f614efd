/*
 * Runs a lift button from the tap to the arrival: the template holds the shared steps, and each
 * button class supplies its state names, cabin, doors and own timetable. on_press checks the
 * player, opens shut doors and, if he is in the cabin, calls poezdka. Where svoi_shagi schedules
 * them, Zaderhzka, Zaderhzka_2 and Zaderhzka_3 undo in turn what poezdka set. idet_podnytie ties
 * these together: while it is set, on_frame moves the player and the tap handshake leaves the lock
 * alone.
 */
#include "game/Scripts/Level_1/Lift/Knopki_lifta.h"

#include <type_traits>

#include "engine/core/engine.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/render/sprite.h"
#include "game/Scripts/Level_1/Tochki.h"

namespace {

constexpr float kTapLock = 0.2f;
constexpr float kDveriOtkryty = 1.9f;  // arrival doors open, agent and obstacles back
constexpr float kSvoboden = 2.0f;      // the player walks out
constexpr float kKonec = 2.1f;         // taps back, drawn in front again
constexpr float kZaderzhka_3 = 0.5f;   // floor 3: doors shut before the cabin goes
constexpr int32_t kOrderVLifte = -9;
constexpr int32_t kOrderPosle = 1;

// A door that is not set or has no obstacle is skipped.
void obstacle(hw::GameObject* dver, bool on) {
  if (!dver) return;
  if (auto* o = dver->get_component<hw::NavObstacle>()) o->set_enabled(on);
}

void agent(AgentScript& AgScr, bool on) {
  if (AgScr.agent) AgScr.agent->set_enabled(on);
}

}  // namespace

template <class Knopka>
void Knopka_lifta<Knopka>::on_start() {
  Knopka& k = self();
  if (!k.AgScr) k.AgScr = find_AgentScript(engine());
  // kabina() returns the button's own field by reference, so its type tells which cabin class to
  // look for and the assignment fills that field.
  if (!k.kabina()) {
    using Kabina = std::remove_pointer_t<decltype(k.kabina().get())>;
    k.kabina() = engine().template find_component<Kabina>("Kabina_lifta");
  }
  if (!k.dveri()) {
    using Dveri = std::remove_pointer_t<decltype(k.dveri().get())>;
    k.dveri() = engine().template find_component<Dveri>(Knopka::kDveri);
  }
  // Reported once here; on_press returns silently for the same gaps, so a ride can use these parts
  // unchecked.
  if (!k.AgScr || !k.kabina() || !k.dveri() || !k.animator || !k.Player || !k.tochka_v_cab)
    engine().log().error(game_object().name() + ": the lift button is missing a part");
}

template <class Knopka>
void Knopka_lifta<Knopka>::on_press() {
  Knopka& k = self();
  if (!k.AgScr || !k.kabina() || !k.dveri() || !k.animator || !k.Player || !k.tochka_v_cab) return;
  if (!player_near(*k.AgScr, k.dveri()->player_vblizi)) return;
  // A ride freezes the player, so another tap during it ends here.
  if (!player_free(*k.AgScr, Lock::Moves)) return;

  lock_taps(*k.AgScr, k.AgScr_Otkluchit_lev_kn);
  invoke(&Knopka_lifta::AgScr_Otkluchit_lev_kn_false, kTapLock);

  if (k.myFx) k.myFx->play_one_shot(k.Zvuk);
  k.animator->play(Knopka::kKnopka);
  if (!k.dveri()->dver_otkryta) {
    if (k.myFx) k.myFx->play_one_shot(k.Zvuk_2);
    k.animator->play(Knopka::kOtkr);
  }

  if (!k.kabina()->Player_v_cabine) return;
  poezdka();
}

template <class Knopka>
void Knopka_lifta<Knopka>::poezdka() {
  Knopka& k = self();
  // Must be set within the press: the handshake fires after 0.2 s and would otherwise give taps
  // back 1.9 s before Zaderhzka_3 does.
  k.idet_podnytie = true;
  lock_player(*k.AgScr);
  k.dveri()->dver_zablok = true;
  obstacle(k.pra_dv.get(), false);
  obstacle(k.lev_dv.get(), false);
  agent(*k.AgScr, false);
  if (k.myFx) {
    k.myFx->play_one_shot(k.Zvuk_2);
    k.myFx->play_one_shot(k.Zvuk_3);
  }
  k.animator->play(Knopka::kZakr);
  // Where kCabina is null the call is dropped at compile time.
  if constexpr (Knopka::kCabina != nullptr) k.animator->play(Knopka::kCabina);
  Order_vse(*k.Player, kOrderVLifte);
  k.svoi_shagi();
}

// The player rides with the cabin: his height is the cabin point's.
template <class Knopka>
void Knopka_lifta<Knopka>::on_frame() {
  Knopka& k = self();
  if (!k.idet_podnytie || !k.Player || !k.tochka_v_cab) return;
  hw::Vec3 p = k.Player->transform().position();
  p.y = k.tochka_v_cab->transform().position().y;
  k.Player->transform().set_position(p);
}

// The ride holds the tap lock itself until its end; the handshake must not lift it early.
template <class Knopka>
void Knopka_lifta<Knopka>::AgScr_Otkluchit_lev_kn_false() {
  Knopka& k = self();
  if (k.AgScr && !k.idet_podnytie) unlock_taps(*k.AgScr, k.AgScr_Otkluchit_lev_kn);
}

template <class Knopka>
void Knopka_lifta<Knopka>::Zaderhzka() {
  Knopka& k = self();
  // The doors opened here are the other floor's: vverh_1_etahz shut them with etahz_1_zakr and now
  // plays etahz_2_otkr.
  k.animator->play(Knopka::kPribytie);
  k.dveri()->dver_zablok = false;
  obstacle(k.pra_dv.get(), true);
  obstacle(k.lev_dv.get(), true);
  // The agent has to be back before Zaderhzka_2 sends the player walking.
  agent(*k.AgScr, true);
}

template <class Knopka>
void Knopka_lifta<Knopka>::Zaderhzka_2() {
  Knopka& k = self();
  // Only movement is freed; taps stay locked for another 0.1 s, so he sets off before a tap can
  // send him elsewhere.
  release_player(*k.AgScr, Lock::Moves);
  if (k.tochka_v_cab_2) Dvizh_k_tochke(*k.AgScr, *k.tochka_v_cab_2);
}

template <class Knopka>
void Knopka_lifta<Knopka>::Zaderhzka_3() {
  Knopka& k = self();
  release_player(*k.AgScr, Lock::Taps);
  // Until this point on_frame keeps his height on the cabin point, even during the first 0.1 s of
  // the walk out.
  k.idet_podnytie = false;
  Order_vse(*k.Player, kOrderPosle);
  k.v_konce();
}

// All three delays count from the press, not from one another, so the steps run 0.1 s apart.
void vverh_1_etahz::svoi_shagi() {
  invoke(&vverh_1_etahz::Zaderhzka, kDveriOtkryty);
  invoke(&vverh_1_etahz::Zaderhzka_2, kSvoboden);
  invoke(&vverh_1_etahz::Zaderhzka_3, kKonec);
}

void vverh_1_etahz::v_konce() {
  if (Stenka_2_) Stenka_2_->set_active(true);
}

// The wall goes off as the ride down starts and stays off, since v_konce is empty here;
// vverh_1_etahz switches it on after a ride up.
void vniz_2_etahz::svoi_shagi() {
  if (Stenka_2_) Stenka_2_->set_active(false);
  invoke(&vniz_2_etahz::Zaderhzka, kDveriOtkryty);
  invoke(&vniz_2_etahz::Zaderhzka_2, kSvoboden);
  invoke(&vniz_2_etahz::Zaderhzka_3, kKonec);
}

void vniz_3_etahz::svoi_shagi() { invoke(&vniz_3_etahz::Zaderzhka, kZaderzhka_3); }

void vniz_3_etahz::Zaderzhka() { animator->play("etahz_3_cabina"); }

// The shared methods are the base's; each button registers them as its own.
#define HW_KNOPKA_KONEC                        \
  HW_BASE_METHOD(AgScr_Otkluchit_lev_kn_false) \
  HW_BASE_METHOD(Zaderhzka) HW_BASE_METHOD(Zaderhzka_2) HW_BASE_METHOD(Zaderhzka_3)

// clang-format off
HW_SCRIPT(vverh_1_etahz,
    KNOPKA_LIFTA_POLYA HW_FIELD(kab_lifta_) HW_FIELD(etazh_1_) HW_FIELD(Stenka_2_)
    HW_FIELD(tochka_v_cab_2) HW_KNOPKA_KONEC)
HW_SCRIPT(vniz_2_etahz,
    KNOPKA_LIFTA_POLYA HW_FIELD(kab_lifta_) HW_FIELD(etazh_2_) HW_FIELD(Stenka_2_)
    HW_FIELD(tochka_v_cab_2) HW_KNOPKA_KONEC)
HW_SCRIPT(vverh_2_etahz,
    KNOPKA_LIFTA_POLYA HW_FIELD(kab_lifta_) HW_FIELD(etazh_2_)
    HW_BASE_METHOD(AgScr_Otkluchit_lev_kn_false))
HW_SCRIPT(vniz_3_etahz,
    KNOPKA_LIFTA_POLYA HW_FIELD(kab_lifta_3etahz_) HW_FIELD(etazh_3_)
    HW_BASE_METHOD(AgScr_Otkluchit_lev_kn_false) HW_METHOD(Zaderzhka))
// clang-format on
