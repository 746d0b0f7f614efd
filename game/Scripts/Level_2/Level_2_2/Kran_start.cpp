#include "game/Scripts/Level_2/Level_2_2/Kran_start.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kOwnReach = 1.3f;
constexpr float kSest = 0.2f;
constexpr int32_t kSidit_v_budke = 2;
constexpr const char* kSidit = "Player_sidit";
}  // namespace

void Kran_start::on_start() {
  AgScr = find_AgentScript(engine());
  if (AgScr) anim = AgScr->game_object().get_component<hw::Animator>();
}

void Kran_start::on_frame() {
  if (AgScr && AgScr->Player_sidit && anim && anim->current_state_name() != kSidit)
    anim->play(kSidit);
}

void Kran_start::on_press() {
  if (!AgScr || !player_free(*AgScr, Lock::Moves)) return;
  const hw::GameObject& player = AgScr->game_object();
  if (Tochka_dostup_niz &&
      player.transform().position().y <= Tochka_dostup_niz->transform().position().y)
    return;
  if (!player_reaches(*AgScr, game_object(), kOwnReach)) return;
  if (myFx) myFx->play_one_shot(Zvuk);
  lock_player(*AgScr);
  hw::set_active(Stenka.get(), false);
  hw::set_active(Maska.get(), true);
  Game_data::Gde_poyavitca = kSidit_v_budke;
  // He faces the controls, to the right, at his own size.
  hw::Vec3 s = AgScr->transform().local_scale();
  if (s.x < 0.0f) {
    s.x = std::fabs(s.x);
    AgScr->transform().set_local_scale(s);
  }
  invoke(&Kran_start::Player_deistvie, kSest);
  hw::set_active(Knopki.get(), true);
  hw::set_active(Inventar.get(), false);
}

void Kran_start::Player_deistvie() {
  // Left the cabin again before this came (the exit switches the cabin's buttons off and
  // frees him): he stays standing, even if something else holds him by now.
  if (!AgScr) return;
  const bool v_kabine = Knopki ? Knopki->active_in_hierarchy() : player_locked(*AgScr, Lock::Moves);
  if (!v_kabine) return;
  AgScr->Player_sidit = true;
  if (Tochka_sidit) AgScr->Player_v_tochku(Tochka_sidit.get());
}

// clang-format off
HW_SCRIPT(Kran_start,
    HW_FIELD(AgScr) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Knopki) HW_FIELD(Tochka_sidit)
    HW_FIELD(Tochka_dostup_niz) HW_FIELD(Stenka) HW_FIELD(Maska) HW_FIELD(anim) HW_FIELD(Inventar)
    HW_METHOD(Player_deistvie))
// clang-format on
