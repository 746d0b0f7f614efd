/*
 * Keeps two lists in step: the item copies on show and their codes, index i of both standing for
 * slot i. At start it adopts the code list held by Game_data and builds a copy for each code.
 * Adding appends to both lists; removal erases the same index from both and then re-aligns the
 * copies. Refused items are animated apart from this, by on_frame working through shakes_, which
 * changes neither list.
 */
#include "game/Scripts/Inventar.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/Scripts/Menu/Game_data.h"

void Inventar::on_start() {
  if (!Game_data::Inventar_spisok_N) return;  // nothing has touched an inventory yet
  Inventar_spisok_N = Game_data::Inventar_spisok_N;
  Inventar_spisok.clear();
  // A longer list keeps its further codes but has no slot to show them in.
  for (int32_t i = 0; i < Inventar_spisok_N->count() && i < kSlots; ++i) {
    hw::GameObject* item = place_item(Inventar_spisok_N->at(i), i);
    if (!item) break;  // keep index i of both lists in step
    Inventar_spisok.emplace_back(item);
  }
}

// Both the template and the slot are checked before anything is created, so a null answer leaves
// no copy behind. The slot point becomes the copy's parent.
hw::GameObject* Inventar::place_item(int32_t code, int32_t slot) {
  if (code < 0 || code >= static_cast<int32_t>(Predmet.size()) || !Predmet[code]) {
    engine().log().error("Inventar: no item template for code " + std::to_string(code));
    return nullptr;
  }
  if (slot >= static_cast<int32_t>(Predmeto_mesto.size()) || !Predmeto_mesto[slot]) {
    engine().log().error("Inventar: no free slot for item code " + std::to_string(code));
    return nullptr;
  }
  hw::GameObject& mesto = *Predmeto_mesto[slot];
  return engine().instantiate(Predmet[code], mesto.transform().position(), &mesto);
}

bool Inventar::Dobavlenie_predmeta(int32_t cod_predmeta) {
  // The item count is the next free slot because removal closes gaps: with three items in slots 0
  // to 2, the new one goes to slot 3.
  hw::GameObject* item = place_item(cod_predmeta, static_cast<int32_t>(Inventar_spisok.size()));
  if (!item) return false;
  Inventar_spisok.emplace_back(item);
  Inventar_spisok_N->add(cod_predmeta);
  // Needed when Game_data held no list at start: on_start then returned early and this inventory
  // has been using a list of its own.
  Game_data::Inventar_spisok_N = Inventar_spisok_N;
  return true;
}

void Inventar::Udalenie(const std::string& Kod_knopki) {
  for (size_t i = 0; i < Inventar_spisok.size(); ++i) {
    hw::GameObject* item = Inventar_spisok[i].get();
    if (!item || item->name() != Kod_knopki) continue;
    engine().destroy(*item);
    Inventar_spisok.erase(Inventar_spisok.begin() + static_cast<std::ptrdiff_t>(i));
    // The code list may be shorter than the item list, so the index is checked before the code is
    // removed.
    if (static_cast<int32_t>(i) < Inventar_spisok_N->count())
      Inventar_spisok_N->remove_at(static_cast<int32_t>(i));
    Game_data::Inventar_spisok_N = Inventar_spisok_N;
    break;
  }
  Vyravnivanie();
}

void Inventar::Vyravnivanie() {
  // After slot 1 of four is emptied, the items from slots 2 and 3 have indices 1 and 2 and each
  // moves one place left. Their parents stay the slot points they were created under.
  for (size_t i = 0; i < Inventar_spisok.size() && i < Predmeto_mesto.size(); ++i) {
    hw::GameObject* item = Inventar_spisok[i].get();
    if (item && Predmeto_mesto[i])
      item->transform().set_position(Predmeto_mesto[i]->transform().position());
  }
}

// The integer division pairs the frames: frame 1 gives 0.045 * 11 / 12 = 0.04125 to the right,
// frames 2 and 3 give -0.0375 and -0.03375, and frame 4 gives 0.03 to the right again.
float Inventar::shake_offset(int32_t frame) {
  if (frame < 0 || frame >= kShakeFrames) return 0.0f;
  // Two frames to a side, alternating, fading to nothing.
  const float side = (frame / 2) % 2 == 0 ? 1.0f : -1.0f;
  return side * kShakeAmplitude * static_cast<float>(kShakeFrames - frame) /
         static_cast<float>(kShakeFrames);
}

void Inventar::Otkaz(hw::GameObject& item, const hw::Vec3& slot) {
  if (myFx) myFx->play_one_shot(Zvuk_otkaz);
  // An earlier shake of the same item is dropped first, so an item has at most one entry and two
  // shakes do not pull it about.
  for (auto it = shakes_.begin(); it != shakes_.end(); ++it) {
    if (it->item.get() == &item) {
      shakes_.erase(it);
      break;
    }
  }
  // The item has to stand where `placed` says it does, or the next on_frame would take it for
  // moved and end the shake at once.
  item.transform().set_position(slot);
  shakes_.push_back({hw::Ref<hw::GameObject>(item), slot, slot, 0});
}

// Answering with the slot and not the current position matters in mid-shake: a drag would
// otherwise keep the sideways offset as its return point.
hw::Vec3 Inventar::settle(hw::GameObject& item) {
  for (auto it = shakes_.begin(); it != shakes_.end(); ++it) {
    if (it->item.get() != &item) continue;
    const hw::Vec3 slot = it->slot;
    shakes_.erase(it);
    item.transform().set_position(slot);
    return slot;
  }
  return item.transform().position();
}

void Inventar::on_frame() {
  // Anything that moved the item since the shake last placed it (a drag, a re-alignment)
  // has the last word; the tolerance absorbs the round trip through the parent's frame.
  constexpr float kSame = 1e-4f;
  for (auto it = shakes_.begin(); it != shakes_.end();) {
    hw::GameObject* item = it->item.get();
    hw::Transform* t = item ? &item->transform() : nullptr;
    const bool moved = t && (std::fabs(t->position().x - it->placed.x) > kSame ||
                             std::fabs(t->position().y - it->placed.y) > kSame ||
                             std::fabs(t->position().z - it->placed.z) > kSame);
    if (!t || moved) {
      it = shakes_.erase(it);
      continue;
    }
    // The frame advances before the offset is taken, so the first offset shown is frame 1's, and
    // frame 12 gives 0 and leaves the item exactly on its slot before the entry is erased.
    ++it->frame;
    hw::Vec3 p = it->slot;
    p.x += shake_offset(it->frame);
    t->set_position(p);
    it->placed = p;
    if (it->frame >= kShakeFrames)
      it = shakes_.erase(it);
    else
      ++it;
  }
}

void Inventar::Clear_inventar() {
  for (auto& item : Inventar_spisok)
    if (item) engine().destroy(*item);
  Inventar_spisok.clear();
  Inventar_spisok_N->clear();
  Game_data::Inventar_spisok_N = Inventar_spisok_N;
}

// clang-format off
HW_SCRIPT(Inventar,
    HW_FIELD(Inventar_spisok) HW_FIELD(Predmet) HW_FIELD(Predmeto_mesto)
    HW_FIELD(Inventar_spisok_N) HW_FIELD(myFx) HW_FIELD(Zvuk_otkaz)
    HW_METHOD(Vyravnivanie) HW_METHOD(Clear_inventar))
// clang-format on
