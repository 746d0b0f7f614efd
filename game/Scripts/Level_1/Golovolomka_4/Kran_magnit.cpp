/*
 * Serves two separate events: it takes in the tap handle dropped on the shower, and it runs the
 * timetable of the lift that brings the devil. Zapusk_cherta_1 starts that timetable, and its two
 * delayed calls move the stage that Chert_1 reads each frame.
 */
#include "game/Scripts/Level_1/Golovolomka_4/Kran_magnit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"
#include "game/Scripts/Item_magnit.h"
#include "game/Scripts/Menu/Game_data.h"

void Kran_magnit::on_start() {
  if (hw::GameObject* o = engine().find("Inventar")) inventar_ = o->get_component<Inventar>();
  molnia_Begunok = find_Molnia_begunok(engine());
  if (!kran || !animator)
    engine().log().error(game_object().name() + ": the tap's target is missing a part");
}

void Kran_magnit::on_contact_enter(hw::GameObject& other) {
  // Only describes what is wanted and what to show; `other` is not tested here but handed on to
  // magnit_prinyat with the request.
  MagnitPriem priem;
  priem.teg = "Kran";
  priem.Kod_knopki = "iKran(Clone)";
  priem.myFx = myFx_2.get();
  priem.Zvuk = &Zvuk_2;
  priem.pokazat = kran.get();
  priem.flag = &Game_data::L1_Gol_4_kran_na_dush_vkl;
  magnit_prinyat(engine(), other, priem);
}

void Kran_magnit::maski(bool on) {
  if (Mask) Mask->set_active(on);
  if (Mask_lev_dver) Mask_lev_dver->set_active(on);
  if (Mask_prav_dver) Mask_prav_dver->set_active(on);
}

void Kran_magnit::Zapusk_cherta_1() {
  // Chert_1 does nothing at stage 1, so he stays where he is until Zaderzhka sets 2.
  Game_data::L1_Gol_4_Chert_1_etap = 1;
  maski(true);
  if (animator) animator->play("etahz_3_cabina_vniz");
  // Both delays count from this moment, so kZaderzhka must stay the shorter one; otherwise stage 2
  // would overwrite stage 3.
  invoke(&Kran_magnit::Zaderzhka, kZaderzhka);
  invoke(&Kran_magnit::Zaderzhka_2, kZaderzhka_2);
}

void Kran_magnit::Zaderzhka() { Game_data::L1_Gol_4_Chert_1_etap = 2; }

void Kran_magnit::Zaderzhka_2() {
  Game_data::L1_Gol_4_Chert_1_etap = 3;
  maski(false);
  if (animator) animator->play("etahz_3_zakr 0");
}

void Kran_magnit::Voda_utek() {
  if (myFx) myFx->play();
}

// clang-format off
HW_SCRIPT(Kran_magnit,
    HW_FIELD(kran) HW_FIELD(inventar_) HW_FIELD(molnia_Begunok) HW_FIELD(myFx) HW_FIELD(myFx_2)
    HW_FIELD(Zvuk_2) HW_FIELD(animator) HW_FIELD(Mask) HW_FIELD(Mask_lev_dver)
    HW_FIELD(Mask_prav_dver) HW_METHOD(Zapusk_cherta_1) HW_METHOD(Zaderzhka)
    HW_METHOD(Zaderzhka_2) HW_METHOD(Voda_utek))
// clang-format on
