/*
 * Gives eight scene items one pickup behaviour, with rule_of supplying what differs between them.
 * on_start fills in the references left empty and hides an item whose flag is already set.
 * on_press goes through the refusals first, then offers the item code to the inventory, and the
 * sound, input lock, flag and delayed hiding follow only if it is accepted.
 */
#include "game/Scripts/World_pickup.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

struct PickupRule {
  int32_t code;
  // Points at a static member of Game_data, so a write through it outlives the pickup.
  bool* flag;              // set on pickup, or null
  bool needs_inventory;    // refused while the inventory object is hidden
  bool needs_free_player;  // refused while the player is frozen (the key)
};

PickupRule rule_of(PickupKind k) {
  switch (k) {
    case PickupKind::Probka:
      return {0, &Game_data::L1_Gol_4_probka_vykl, false, false};
    case PickupKind::Kran:
      return {1, &Game_data::L1_Gol_4_kran_vykl, false, false};
    case PickupKind::Rychag_edu:
      return {2, nullptr, true, false};
    case PickupKind::Krylo:
      return {3, nullptr, true, false};
    case PickupKind::Ochki:
      return {4, nullptr, true, false};
    case PickupKind::Kluch:
      return {5, &Game_data::L2_kluch_vykl, true, true};
    case PickupKind::Lampa_0:
      return {6, &Game_data::L3_Lampa_0_vykl, true, false};
    case PickupKind::Lampa_1:
      return {7, &Game_data::L3_Lampa_1_vykl, true, false};
  }
  // Reached only by a value outside the enumeration.
  return {-1, nullptr, false, false};
}

// The object of that name, hidden or not.
hw::GameObject* find_even_hidden(const hw::Engine& engine, std::string_view name) {
  hw::GameObject* found = nullptr;
  if (engine.scene())
    engine.scene()->visit([&](hw::GameObject& o) {
      // Returning true continues the visit and false ends it, so the first match wins; without one
      // the result stays null.
      if (o.destroyed() || o.name() != name) return true;
      found = &o;
      return false;
    });
  return found;
}

}  // namespace

template <PickupKind Kind>
void World_pickup<Kind>::on_start() {
  if (!AgScr) AgScr = find_AgentScript(engine());
  if (!player) player = engine().find_with_tag("Player");
  // Hidden ones too: an item that appears while the hint hides the inventory must still
  // find it, or it could never be taken.
  if (!inventar) inventar = find_even_hidden(engine(), "Inventar");
  // Depends on `inventar`, so it must come after that lookup; it may stay null, which on_press
  // checks.
  if (!inventar_ && inventar) inventar_ = inventar->get_component<Inventar>();
  const PickupRule r = rule_of(Kind);
  if (r.flag && *r.flag) game_object().set_active(false);
}

template <PickupKind Kind>
void World_pickup<Kind>::on_press() {
  const PickupRule r = rule_of(Kind);
  // The item stays visible for 0.2 s after being taken; without this check a second tap in that
  // time would add it twice.
  if (knopka_v_inventare) return;
  if (r.needs_inventory && (!inventar || !inventar->active_in_hierarchy())) return;
  if (r.needs_free_player && AgScr && !player_free(*AgScr, Lock::Moves)) return;
  if constexpr (Kind == PickupKind::Krylo || Kind == PickupKind::Ochki) {
    if (rychag_ukaz && rychag_ukaz->active_in_hierarchy()) return;
  }
  // Without a controller the distance is measured from the player object, and a missing player
  // counts as out of reach.
  const bool reaches = AgScr ? player_reaches(*AgScr, game_object(), kOwnReach)
                             : player && player_within(game_object(), *player, kOwnReach);
  if (!player || !reaches) return;
  if (!inventar_) {
    engine().log().error(game_object().name() + ": no inventory in this scene");
    return;
  }
  if constexpr (Kind == PickupKind::Rychag_edu) {
    if (inventar_ukaz) inventar_ukaz->set_active(true);
  }
  // An item the inventory cannot take (no slot left) stays where it lies.
  if (!inventar_->Dobavlenie_predmeta(r.code)) return;
  // From here on the item is in the inventory; a refused one has already returned, with no sound,
  // lock or flag.
  if (myFx) myFx->play_one_shot(Zvuk);
  if (AgScr) {
    if constexpr (Kind == PickupKind::Kluch) {
      AgScr->Stop_player_true_false_time(kTapLock);
    } else {
      // Lock and unlock are paired through this pickup's own flag, so the delayed call must pass
      // the same one.
      lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
      invoke(&World_pickup::AgScr_Otkluchit_lev_kn_false, kTapLock);
    }
  }
  knopka_v_inventare = true;
  if (r.flag) *r.flag = true;
  invoke(&World_pickup::Invoke_raznoe, kVanish);
}

template <PickupKind Kind>
void World_pickup<Kind>::AgScr_Otkluchit_lev_kn_false() {
  if (AgScr) unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
}

template <PickupKind Kind>
void World_pickup<Kind>::Invoke_raznoe() {
  game_object().set_active(false);
}

// The member definitions are in this .cpp, so other sources can link only the kinds instantiated
// here. A new kind needs a line here, a case in rule_of and an HW_SCRIPT entry.
template class World_pickup<PickupKind::Krylo>;
template class World_pickup<PickupKind::Ochki>;
template class World_pickup<PickupKind::Rychag_edu>;
template class World_pickup<PickupKind::Kran>;
template class World_pickup<PickupKind::Probka>;
template class World_pickup<PickupKind::Kluch>;
template class World_pickup<PickupKind::Lampa_0>;
template class World_pickup<PickupKind::Lampa_1>;

#define HW_PICKUP_COMMON                                                                           \
  HW_FIELD(AgScr)                                                                                  \
  HW_FIELD(inventar)                                                                               \
  HW_FIELD(inventar_) HW_FIELD(knopka_v_inventare) HW_FIELD(AgScr_Otkluchit_lev_kn) HW_FIELD(myFx) \
      HW_FIELD(Zvuk) HW_FIELD(player) HW_METHOD(AgScr_Otkluchit_lev_kn_false)                      \
          HW_METHOD(Invoke_raznoe)
// Every kind has the pointer fields, but each is registered only for the kinds whose on_press
// reads it.
HW_SCRIPT(Krylo, HW_PICKUP_COMMON HW_FIELD(rychag_ukaz))
HW_SCRIPT(Ochki, HW_PICKUP_COMMON HW_FIELD(rychag_ukaz))
HW_SCRIPT(Rychag_edu, HW_PICKUP_COMMON HW_FIELD(inventar_ukaz))
HW_SCRIPT(Kran, HW_PICKUP_COMMON)
HW_SCRIPT(Probka, HW_PICKUP_COMMON)
HW_SCRIPT(Kluch, HW_PICKUP_COMMON)
HW_SCRIPT(Lampa_0, HW_PICKUP_COMMON)
HW_SCRIPT(Lampa_1, HW_PICKUP_COMMON)
