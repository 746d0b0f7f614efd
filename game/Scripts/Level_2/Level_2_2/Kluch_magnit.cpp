/*
 * Offers the dragged key to the shared magnit_prinyat routine: each contact, once the car is
 * complete, fills a MagnitPriem with the accepted tag, button name, sound and flag.
 */
#include "game/Scripts/Level_2/Level_2_2/Kluch_magnit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"
#include "game/Scripts/Item_magnit.h"
#include "game/Scripts/Menu/Game_data.h"

void Kluch_magnit::on_start() {
  inventar_ = engine().find_component<Inventar>("Inventar");
  molnia_Begunok = find_Molnia_begunok(engine());
}

void Kluch_magnit::on_contact_enter(hw::GameObject& other) {
  if (!Game_data::L2_Gol_5_OK) return;
  MagnitPriem priem;
  priem.teg = "Kran";
  priem.Kod_knopki = "iKluch(Clone)";
  priem.myFx = myFx.get();
  priem.Zvuk = &Zvuk;
  // Passed by address so that the shared routine can write it; Pers_2_b::on_press reads this flag
  // to choose between the puzzle and Dialog_1.
  priem.flag = &Game_data::L2_kluch_v_avto;
  magnit_prinyat(engine(), other, priem);
}

// clang-format off
HW_SCRIPT(Kluch_magnit,
    HW_FIELD(inventar_) HW_FIELD(molnia_Begunok) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FINDS("Inventar") HW_FINDS("Molnia_beg"))
// clang-format on
