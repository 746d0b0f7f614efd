/*
 * Four trigger scripts set the player's draw order through one shared filter. Each finds the
 * controller at start and passes it to `order_igrok` on contact; a null result means the contact
 * is ignored.
 */
#include "game/Scripts/Level_3/Order_zony.h"

#include "engine/core/engine.h"

namespace {
constexpr int32_t kZaCherepom = 3;
constexpr int32_t kVperedi = 17;
constexpr int32_t kSzadi = 1;
}  // namespace

AgentScript* order_igrok(AgentScript* AgScr, const hw::GameObject& other, bool svobodny) {
  if (other.tag() != "Player" || !AgScr) return nullptr;
  // Only callers that pass `svobodny` as true respect the tap lock.
  if (svobodny && player_locked(*AgScr, Lock::Taps)) return nullptr;
  return AgScr;
}

void Order_za_cherep::on_start() { AgScr = find_AgentScript(engine()); }

void Order_za_cherep::on_contact_enter(hw::GameObject& other) {
  if (AgentScript* a = order_igrok(AgScr.get(), other, false)) a->Order(kZaCherepom);
}

void Order_in_off::on_start() { AgScr = find_AgentScript(engine()); }

void Order_in_off::on_contact_exit(hw::GameObject& other) {
  AgentScript* a = order_igrok(AgScr.get(), other, false);
  if (!a) return;
  // Strict comparison: with the area at x 4, leaving at 3.9 gives 17, while leaving at exactly 4
  // gives 1.
  const bool sleva = a->transform().position().x < transform().position().x;
  a->Order(sleva ? kVperedi : kSzadi);
}

void Vhod_cherep_v_2::on_start() { AgScr = find_AgentScript(engine()); }

void Vhod_cherep_v_2::on_contact_enter(hw::GameObject& other) {
  if (AgentScript* a = order_igrok(AgScr.get(), other, true)) a->Order(kZaCherepom);
}

// The lock is tested again on leaving, so a player who entered free and leaves with taps locked
// keeps the order he has then.
void Vhod_cherep_v_2::on_contact_exit(hw::GameObject& other) {
  if (AgentScript* a = order_igrok(AgScr.get(), other, true)) a->Order(kVperedi);
}

void Vyhhod_iz_cherep::on_start() { AgScr = find_AgentScript(engine()); }

void Vyhhod_iz_cherep::on_contact_enter(hw::GameObject& other) {
  if (AgentScript* a = order_igrok(AgScr.get(), other, true)) a->Order(kVperedi);
}

HW_SCRIPT(Order_za_cherep, HW_FIELD(AgScr))
HW_SCRIPT(Order_in_off, HW_FIELD(AgScr))
HW_SCRIPT(Vhod_cherep_v_2, HW_FIELD(AgScr))
HW_SCRIPT(Vyhhod_iz_cherep, HW_FIELD(AgScr))
