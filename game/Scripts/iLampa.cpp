/*
 * Ties an inventory lamp to the slot it stands on at start and returns it there after a drag.
 * Set_Drag moves it only while the bag is open; on_release sends it back, directly or through
 * Otkaz, then re-aligns the inventory. Both share `block`, true from the first drag event until
 * release.
 */
#include "game/Scripts/iLampa.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Inventory_item.h"

void iLampa::on_start() {
  molina_begunok_ = find_Molnia_begunok(engine());
  hw::GameObject* o = engine().find("Inventar");
  inventar_ = o ? o->get_component<Inventar>() : nullptr;
  if (!inventar_) return;
  const hw::Vec3 p = transform().position();
  // The slot count means "no slot": with 5 slots, 5 fails the range check in on_release.
  n_mesta = static_cast<int32_t>(inventar_->Predmeto_mesto.size());
  for (size_t i = 0; i < inventar_->Predmeto_mesto.size(); ++i) {
    hw::GameObject* m = inventar_->Predmeto_mesto[i].get();
    if (!m) continue;
    const hw::Vec3 q = m->transform().position();
    // Each axis is compared separately and z is ignored: a lamp at (2, 1) matches a slot at (2.05,
    // 0.95).
    if (std::fabs(q.x - p.x) < kSlotNear && std::fabs(q.y - p.y) < kSlotNear) {
      n_mesta = static_cast<int32_t>(i);
      break;
    }
  }
}

void iLampa::Set_Drag(hw::GameObject* obj) {
  // A drag that catches the lamp still shaking from a refusal starts from its slot.
  if (!block && inventar_) inventar_->settle(game_object());
  block = true;
  if (!obj || !molina_begunok_ || !molina_begunok_->molnia_otkryta) return;
  move_to_pointer(engine(), *obj, kDragZ);
  set_item_unmasked(*obj, true);
}

void iLampa::on_release() {
  block = false;
  if (inventar_ && n_mesta >= 0 &&
      n_mesta < static_cast<int32_t>(inventar_->Predmeto_mesto.size()) &&
      inventar_->Predmeto_mesto[n_mesta]) {
    const hw::Vec3 slot = inventar_->Predmeto_mesto[n_mesta]->transform().position();
    if (item_dropped(molina_begunok_.get(), transform().position(), slot))
      inventar_->Otkaz(game_object(), slot);
    else
      transform().set_position(slot);
  }
  set_item_unmasked(game_object(), false);
  if (inventar_) inventar_->Vyravnivanie();
}

// clang-format off
HW_SCRIPT(iLampa,
    HW_FIELD(molina_begunok_) HW_FIELD(inventar_) HW_FIELD(block) HW_FIELD(n_mesta)
    HW_METHOD(Set_Drag))
// clang-format on
