/*
 * Opens and closes information plates with a matching pair of steps: otkryt sets the locks and
 * otpustit releases them. Both need the same zamorozit choice for one plate, or the locks released
 * would differ from those set.
 */
#include "game/Scripts/Info_plate.h"

#include "engine/core/engine.h"

namespace info_plate {

bool otkryt(hw::Script& plate, AgentScript* AgScr, const Otkrytie& o) {
  if (!AgScr || !o.tochka || !o.player) return false;
  // This check comes before the sound and the lock, so a refused tap changes nothing.
  if (!player_may_use(*AgScr, plate.game_object(), Lock::Moves)) return false;
  if (o.myFx) o.myFx->play_one_shot(o.Zvuk);
  lock_player(*AgScr, o.zamorozit ? Lock::Both : Lock::Taps);
  plate.engine().instantiate_under(o.big, *o.tochka);
  return true;
}

void otpustit(hw::Script& big, AgentScript* AgScr, bool zamorozit) {
  // Without an AgentScript there is no lock to release, but the plate still goes.
  if (AgScr) {
    release_player(*AgScr, zamorozit ? Lock::Both : Lock::Taps);
  }
  big.engine().destroy(big.game_object());
}

}  // namespace info_plate

// clang-format off
HW_SCRIPT(Info_1_big, HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
HW_SCRIPT(Info_2_big, HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
HW_SCRIPT(Info_3_big, HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
HW_SCRIPT(Help_gol_L3_big,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
HW_SCRIPT(Help_vesy_big,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
HW_SCRIPT(Podskazka_4_1_0,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(AgScr) HW_METHOD(Destroy_game_obj))
// clang-format on
