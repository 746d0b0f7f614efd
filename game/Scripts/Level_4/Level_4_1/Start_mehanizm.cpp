/*
 * Keeps one home position from scene start and ends a trip on it. The contact reverses what taking
 * a direction did: the direction is cleared, the red square hidden and the path agent enabled,
 * before the vehicle's own home stop runs.
 */
#include "game/Scripts/Level_4/Level_4_1/Start_mehanizm.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_4/Level_4_1/Mehanizm.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
const hw::Vec3 kDom{0.0f, 2.74f, 0.0f};
}  // namespace

void Start_mehanizm::on_start() {
  mehanizm_script = find_Mehanizm(engine());
  AgScr = find_AgentScript(engine());
  if (Game_data::Gde_poyavitca == 0 && mehanizm) nach_poz_meh = mehanizm->transform().position();
  // The vehicle then starts away from home, so its own position cannot serve.
  if (Game_data::Gde_poyavitca == 1) nach_poz_meh = kDom;
}

void Start_mehanizm::on_contact_enter(hw::GameObject& other) {
  if (!other.compare_tag("Kran") || !mehanizm_script || !AgScr) return;
  mehanizm->transform().set_position(nach_poz_meh);
  mehanizm_script->napravlenie = 0;
  if (mehanizm_script->Square_kras) mehanizm_script->Square_kras->set_active(false);
  if (AgScr->navMeshAgent) AgScr->navMeshAgent->set_enabled(true);
  // The snap above bypasses Sdvig and moves the vehicle alone, so the player is placed separately.
  if (player_sidit) AgScr->transform().set_position(player_sidit->transform().position());
  mehanizm_script->Start_mehanizm();
}

// clang-format off
HW_SCRIPT(Start_mehanizm,
    HW_FIELD(mehanizm_script) HW_FIELD(AgScr) HW_FIELD(nach_poz_meh) HW_FIELD(mehanizm)
    HW_FIELD(player_sidit))
// clang-format on
