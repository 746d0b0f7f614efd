/*
 * Rebuilds the scene from Game_data. First the shower is restored, and for a flood the leak sound
 * and the devil's return are put on timers; then the cabinet doors are set and the player is
 * placed. The timed methods use `Kran_Magn`, which is looked up only after dush() has returned, so
 * they rely on their delays and must not be called directly from there.
 */
#include "game/Scripts/Level_1/Ini_scene_1_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_4/Kran_magnit.h"
#include "game/Scripts/Level_1/Tochki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

constexpr float kUgolOtkryt = -11.0f;
constexpr float kVodaUtek = 1.0f;
constexpr float kChertVDushe = 0.2f;
constexpr float kChertSnova = 1.0f;
constexpr int32_t kVodaTechet = 1;
constexpr int32_t kPotop = 3;
constexpr int32_t kEtapVDushe = 5;

// A missing object counts as off, so an unset drain plug reads as an open drain.
bool on(const hw::GameObject* o) { return o && o->active_self(); }

}  // namespace

void Ini_scene_1_3::on_start() {
  dush();

  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Kran_magnit")) Kran_Magn = o->get_component<Kran_magnit>();

  if (Game_data::L1_knopka_2_vkl) hw::set_active(Dver.get(), false);

  // Both pairs of doors follow this one value, so open and closed doors are never shown together.
  const bool otkryt = Game_data::L1_Gol_4_schkaf_open;
  hw::set_active(Dveri_otkr_0.get(), otkryt);
  hw::set_active(Dveri_otkr_1.get(), otkryt);
  hw::set_active(Dveri_0.get(), !otkryt);
  hw::set_active(Dveri_1.get(), !otkryt);

  // The first visit ignores the spawn index. On later visits an index other than 1 or 2 leaves the
  // player where the scene put him.
  if (Game_data::L1_pervyi_zapusk_1_3 == 0) {
    Game_data::L1_pervyi_zapusk_1_3 = 1;
    pribytie_liftom();
  } else if (Game_data::L1_pervyi_zapusk_1_3 == 1) {
    if (Game_data::Gde_poyavitca == 1) {
      pribytie_liftom();
    } else if (Game_data::Gde_poyavitca == 2) {
      Player_v_tochku(*Player, *Tochka_poyvlenia_2);
      Dvizh_k_tochke(*AgScr, *Tochka_poyvlenia_2_2);
    }
  }
}

void Ini_scene_1_3::dush() {
  // The cabinet's plug follows the cabinet doors only until it is taken; after that its state is
  // not touched here.
  if (!Game_data::L1_Gol_4_probka_vykl) hw::set_active(probka.get(), Game_data::L1_Gol_4_schkaf_open);
  if (Game_data::L1_Gol_4_probka_na_dush_vkl) hw::set_active(probka_na_dush.get(), true);
  // Water, puddle and devil all depend on a fitted tap, so without one there is nothing more to
  // restore.
  if (!Game_data::L1_Gol_4_kran_na_dush_vkl) return;

  hw::set_active(kran_dush.get(), true);
  // Read after the plug's flag has been applied above, so it sees the restored drain. State 1 with
  // an empty drain gives plain running water; state 3 with the plug in gives the flood.
  const bool probka_v_slive = on(probka_na_dush.get());
  if (Game_data::L1_Gol_4_kran_open == kVodaTechet && !probka_v_slive) {
    if (kran_dush) kran_dush->transform().set_rotation(kUgolOtkryt);
    hw::set_active(voda_dush.get(), true);
    hw::set_active(luza_dush.get(), true);
  } else if (Game_data::L1_Gol_4_kran_open == kPotop && probka_v_slive) {
    hw::set_active(voda_dush.get(), true);
    hw::set_active(luza_dush.get(), true);
    if (animator_2) animator_2->play("voda_3");
    invoke(&Ini_scene_1_3::Zaderzhka_voda_utek, kVodaUtek);
    // A reference, so the writes below go straight into Game_data. Stage 5 drops to 0 and is put
    // back after 0.2 s; a stage such as 2 drops to 0 and the whole approach is started again after
    // 1 s; stage 0 schedules nothing.
    int32_t& etap = Game_data::L1_Gol_4_Chert_1_etap;
    if (etap == kEtapVDushe) {
      etap = 0;
      invoke(&Ini_scene_1_3::Ini_Chert_1_etap_5, kChertVDushe);
    } else if (etap > 0) {
      etap = 0;
      invoke(&Ini_scene_1_3::Ini_Chert_1_etap_ne_5, kChertSnova);
    }
  }
  // Must stay last: it overrides the switch-on above, so a broken tap is hidden while the water
  // and puddle keep the state they were given.
  if (Game_data::L1_Gol_4_kran_na_dush_slom) hw::set_active(kran_dush.get(), false);
}

void Ini_scene_1_3::Zaderzhka_voda_utek() {
  if (Kran_Magn && Kran_Magn->myFx) Kran_Magn->myFx->play();
}

// The stage returns to 5 and the swearing starts even if the devil or his point is unset; only the
// move needs both.
void Ini_scene_1_3::Ini_Chert_1_etap_5() {
  Game_data::L1_Gol_4_Chert_1_etap = kEtapVDushe;
  if (Chert1_ && Tochka_chert_0_0_)
    Chert1_->transform().set_position(Tochka_chert_0_0_->transform().position());
  hw::set_active(rugan.get(), true);
}

void Ini_scene_1_3::Ini_Chert_1_etap_ne_5() {
  if (Kran_Magn) Kran_Magn->Zapusk_cherta_1();
}

// In the cabin, doors closing behind him.
void Ini_scene_1_3::pribytie_liftom() {
  // Unlike spawn index 2, this gives the player no point to walk to.
  Player_v_tochku(*Player, *Tochka_poyvlenia_1);
  myFx->play_one_shot(Zvuk);
  animator->play("etahz_3_zakr");
}

// clang-format off
HW_SCRIPT(Ini_scene_1_3,
    HW_FIELD(AgScr) HW_FIELD(Kran_Magn) HW_FIELD(Player) HW_FIELD(Dver) HW_FIELD(animator)
    HW_FIELD(animator_2) HW_FIELD(Tochka_poyvlenia_1) HW_FIELD(Tochka_poyvlenia_1_2)
    HW_FIELD(Tochka_poyvlenia_2) HW_FIELD(Tochka_poyvlenia_2_2) HW_FIELD(probka)
    HW_FIELD(probka_na_dush) HW_FIELD(kran_dush) HW_FIELD(voda_dush) HW_FIELD(luza_dush)
    HW_FIELD(Dveri_0) HW_FIELD(Dveri_1) HW_FIELD(Dveri_otkr_0) HW_FIELD(Dveri_otkr_1)
    HW_FIELD(Chert1_) HW_FIELD(Tochka_chert_0_0_) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(rugan)
    HW_METHOD(Zaderzhka_voda_utek) HW_METHOD(Ini_Chert_1_etap_5) HW_METHOD(Ini_Chert_1_etap_ne_5))
// clang-format on
