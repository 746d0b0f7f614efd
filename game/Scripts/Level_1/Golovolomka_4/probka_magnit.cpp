/*
 * Fits a dragged plug into the drain and, when water is already running, turns that into a flood.
 * The start looks up the other scripts by object name; a contact then updates the scene and the
 * Game_data flags, leaves the leak sound and the devil to Kran_magnit, and last of all hands the
 * item to magnit_prinyat.
 */
#include "game/Scripts/Level_1/Golovolomka_4/probka_magnit.h"

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"
#include "game/Scripts/Item_magnit.h"
#include "game/Scripts/Level_1/Golovolomka_4/Kran_magnit.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr int32_t kVodaTechet = 1;
constexpr int32_t kPotop = 3;
}  // namespace

void probka_magnit::on_start() {
  if (hw::GameObject* o = engine().find("Inventar")) inventar_ = o->get_component<Inventar>();
  molnia_Begunok = find_Molnia_begunok(engine());
  if (hw::GameObject* o = engine().find("Kran_magnit"))
    Kran_Magn_ = o->get_component<Kran_magnit>();
  // Missing parts are only logged; the contact handler tests each of them again, so the plug is
  // still recorded without them.
  if (!probka_ || !Kran_Magn_ || !animator)
    engine().log().error(game_object().name() + ": the drain is missing a part");
}

void probka_magnit::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Probka")) return;
  // The plug goes in and the flood starts before the item leaves the inventory.
  if (probka_) probka_->set_active(true);
  Game_data::L1_Gol_4_probka_na_dush_vkl = true;
  if (myFx) myFx->play_one_shot(Zvuk);
  // Only state 1 becomes a flood. The branch stores 3 at once, so a second contact cannot call the
  // devil again unless the state has gone back to 1.
  if (Game_data::L1_Gol_4_kran_open == kVodaTechet) {
    if (animator) animator->play("voda_2");
    Game_data::L1_Gol_4_kran_open = kPotop;
    if (Kran_Magn_) {
      Kran_Magn_->Voda_utek();
      Kran_Magn_->Zapusk_cherta_1();
    }
  }
  MagnitPriem priem;
  priem.teg = "Probka";
  priem.Kod_knopki = "iProbka(Clone)";
  magnit_prinyat(engine(), other, priem);
}

// clang-format off
HW_SCRIPT(probka_magnit,
    HW_FIELD(probka_) HW_FIELD(inventar_) HW_FIELD(molnia_Begunok) HW_FIELD(Kran_Magn_)
    HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk))
// clang-format on
