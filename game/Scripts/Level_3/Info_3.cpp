/*
 * Opening and closing are split between two helpers: both small plates call otkryt, both big
 * plates call otpustit. The two sides hold no reference to each other and meet only in the
 * player's controller, where opening sets Stop_player and Otkluchit_lev_kn and closing clears
 * them. Each script looks the controller up in its own on_start, so a freshly created big plate
 * finds it for itself.
 */
#include "game/Scripts/Level_3/Info_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

constexpr float kReach = 1.9f;
constexpr float kZakrytie = 0.2f;

// The small plate's press: true when the big plate opened.
bool otkryt(hw::Script& plate, AgentScript* AgScr, const hw::TemplateRef& big,
            hw::GameObject* tochka, hw::AudioSource* myFx, const hw::SoundRef& Zvuk) {
  // Stop_player also guards against a second copy: once one plate is open, neither small plate
  // gets past this test.
  if (!AgScr || !tochka || AgScr->Stop_player) return false;
  if (!player_within(plate.game_object(), AgScr->game_object(), kReach)) return false;
  if (myFx) myFx->play_one_shot(Zvuk);
  AgScr->Stop_player = true;
  AgScr->Otkluchit_lev_kn = true;
  plate.engine().instantiate_under(big, *tochka);
  return true;
}

// Without a controller only the unlocking is skipped; the big plate is still destroyed.
void otpustit(hw::Script& big, AgentScript* AgScr) {
  if (AgScr) {
    AgScr->Stop_player = false;
    AgScr->Otkluchit_lev_kn = false;
  }
  big.engine().destroy(big.game_object());
}

}  // namespace

void Info_3::on_start() { AgScr = find_AgentScript(engine()); }

void Info_3::on_press() { otkryt(*this, AgScr.get(), info_2_big, tochka.get(), myFx.get(), Zvuk); }

void Help_gol_L3::on_start() { AgScr = find_AgentScript(engine()); }

void Help_gol_L3::on_press() {
  // Tested before the helper, so a solved hint neither plays its sound nor freezes the player.
  if (Game_data::L3_Gol_4_OK) return;
  otkryt(*this, AgScr.get(), info_big, tochka.get(), myFx.get(), Zvuk);
}

void Info_3_big::on_start() { AgScr = find_AgentScript(engine()); }

void Info_3_big::on_press() {
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Info_3_big::Destroy_game_obj, kZakrytie);
}

void Info_3_big::Destroy_game_obj() { otpustit(*this, AgScr.get()); }

void Help_gol_L3_big::on_start() { AgScr = find_AgentScript(engine()); }

void Help_gol_L3_big::on_press() {
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Help_gol_L3_big::Destroy_game_obj, kZakrytie);
}

void Help_gol_L3_big::Destroy_game_obj() { otpustit(*this, AgScr.get()); }

// clang-format off
HW_SCRIPT(Info_3,
    HW_FIELD(info_2_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr))
HW_SCRIPT(Help_gol_L3,
    HW_FIELD(info_big) HW_FIELD(tochka) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr))
HW_SCRIPT(Info_3_big, HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
HW_SCRIPT(Help_gol_L3_big,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
// clang-format on
