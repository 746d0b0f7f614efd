/*
 * Turns the player's contact with a trigger area into a scene load, at once or after the lift
 * ride. Tochka_vhoda_l2_2 gets its behaviour from its template base and is just registered here.
 */
#include "game/Scripts/Level_2/Tochka_vhoda_l2.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSpusk = 3.0f;
constexpr int32_t kZaScenoi = -40;
}  // namespace

void Tochka_vhoda_l2_1::on_start() { AgScr = find_AgentScript(engine()); }

void Tochka_vhoda_l2_1::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Player")) return;
  lock_player(*AgScr, Lock::Taps);
  mask->set_active(true);
  AgScr->Dvizh_k_tochke(tochka.get());
  anim->play("Gol_2_l2_ok_minus");
  Order_vse(*Player, kZaScenoi);
  // The load waits for this delay so that the walk and the lowering can be seen.
  invoke(&Tochka_vhoda_l2_1::Zaderzhka_2, kSpusk);
}

// The spawn index is stored before the load, ready for the new scene to read.
void Tochka_vhoda_l2_1::Zaderzhka_2() {
  Game_data::Gde_poyavitca = 1;
  engine().load_scene(Scenes::kLevel2Second);
}

void Tochka_vhoda_l2_3::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Player")) return;
  engine().load_scene(Scenes::kLevel2Third);
}

// clang-format off
HW_SCRIPT(Tochka_vhoda_l2_1,
    HW_FIELD(anim) HW_FIELD(Player) HW_FIELD(mask) HW_FIELD(tochka) HW_FIELD(AgScr)
    HW_METHOD(Zaderzhka_2))
HW_SCRIPT(Tochka_vhoda_l2_2)
HW_SCRIPT(Tochka_vhoda_l2_3)
// clang-format on
