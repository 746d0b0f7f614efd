/*
 * Keeps two lists in step: the item copies in this scene and their codes, where index i in both
 * means slot i. on_start rebuilds the copies from the codes, and adding or removing changes both
 * lists together. Each change also stores the code list in Game_data, which matters when on_start
 * found none there and this object still uses its own new list.
 */
#include "game/Scripts/Inventar.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/Scripts/Menu/Game_data.h"

void Inventar::on_start() {
  if (!Game_data::Inventar_spisok_N) return;  // nothing has touched an inventory yet
  // Shares the list rather than copying it, so later edits here are seen through Game_data at
  // once.
  Inventar_spisok_N = Game_data::Inventar_spisok_N;
  Inventar_spisok.clear();
  // A longer list keeps its further codes but has no slot to show them in.
  for (int32_t i = 0; i < Inventar_spisok_N->count() && i < kSlots; ++i) {
    hw::GameObject* item = place_item(Inventar_spisok_N->at(i), i);
    if (!item) break;  // keep index i of both lists in step
    Inventar_spisok.emplace_back(item);
  }
}

hw::GameObject* Inventar::place_item(int32_t code, int32_t slot) {
  if (code < 0 || code >= static_cast<int32_t>(Predmet.size()) || !Predmet[code]) {
    engine().log().error("Inventar: no item template for code " + std::to_string(code));
    return nullptr;
  }
  // The slot limit here is the number of bound slot points, not kSlots.
  if (slot >= static_cast<int32_t>(Predmeto_mesto.size()) || !Predmeto_mesto[slot]) {
    engine().log().error("Inventar: no free slot for item code " + std::to_string(code));
    return nullptr;
  }
  hw::GameObject& mesto = *Predmeto_mesto[slot];
  return engine().instantiate(Predmet[code], mesto.transform().position(), &mesto);
}

bool Inventar::Dobavlenie_predmeta(int32_t cod_predmeta) {
  // The next free slot equals the number of items: three items fill slots 0 to 2, so a new one
  // goes to 3. The code is added only once the copy exists, so a failure leaves both lists as they
  // were.
  hw::GameObject* item = place_item(cod_predmeta, static_cast<int32_t>(Inventar_spisok.size()));
  if (!item) return false;
  Inventar_spisok.emplace_back(item);
  Inventar_spisok_N->add(cod_predmeta);
  Game_data::Inventar_spisok_N = Inventar_spisok_N;
  return true;
}

void Inventar::Udalenie(const std::string& Kod_knopki) {
  for (size_t i = 0; i < Inventar_spisok.size(); ++i) {
    hw::GameObject* item = Inventar_spisok[i].get();
    if (!item || item->name() != Kod_knopki) continue;
    engine().destroy(*item);
    Inventar_spisok.erase(Inventar_spisok.begin() + static_cast<std::ptrdiff_t>(i));
    // The code list may be shorter than the item list, so the index is checked before the removal.
    if (static_cast<int32_t>(i) < Inventar_spisok_N->count())
      Inventar_spisok_N->remove_at(static_cast<int32_t>(i));
    Game_data::Inventar_spisok_N = Inventar_spisok_N;
    break;
  }
  // Removing index 1 of four moves the items from slots 2 and 3 to 1 and 2.
  Vyravnivanie();
}

void Inventar::Vyravnivanie() {
  for (size_t i = 0; i < Inventar_spisok.size() && i < Predmeto_mesto.size(); ++i) {
    hw::GameObject* item = Inventar_spisok[i].get();
    if (item && Predmeto_mesto[i])
      item->transform().set_position(Predmeto_mesto[i]->transform().position());
  }
}

void Inventar::Clear_inventar() {
  for (auto& item : Inventar_spisok)
    if (item) engine().destroy(*item);
  Inventar_spisok.clear();
  Inventar_spisok_N->clear();
  // Game_data now holds an empty list rather than none, so the next on_start takes it over and
  // builds nothing.
  Game_data::Inventar_spisok_N = Inventar_spisok_N;
}

// clang-format off
HW_SCRIPT(Inventar,
    HW_FIELD(Inventar_spisok) HW_FIELD(Predmet) HW_FIELD(Predmeto_mesto)
    HW_FIELD(Inventar_spisok_N)
    HW_METHOD(Vyravnivanie) HW_METHOD(Clear_inventar))
// clang-format on
