/*
 * Lets a tap toggle a two-state switch. on_press first checks that the player may act and the
 * skull is idle, then Game_data::L3_skrutka_on picks which of the two turning methods runs. Each
 * method flips that flag and starts its animation and sound at once, but leaves the light and the
 * skull's Etap to delayed calls. A press does nothing unless on_start found both AgScr and cherep.
 */
#include "game/Scripts/Level_3/Cherep/Skrutka.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Cherep/Cherep.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"

namespace {

// The player's brightness setting; never set counts as 1.
float uroven_sveta() {
  return Game_data_sounds::Light_level != 0.0f ? Game_data_sounds::Light_level : 1.0f;
}

}  // namespace

void Skrutka::on_start() {
  AgScr = find_AgentScript(engine());
  if (hw::GameObject* o = engine().find("Cherep")) cherep = o->get_component<Cherep>();
  if (hw::GameObject* o = engine().find("Global Light 2D"))
    light2 = o->get_component<hw::Light2D>();
  animator = game_object().get_component<hw::Animator>();
  Game_data::L3_skrutka_on = false;
  if (!AgScr || !cherep)
    engine().log().error(game_object().name() + ": no player or skull to work with");
}

void Skrutka::on_press() {
  if (!AgScr || !cherep) return;
  if (!player_may_use(*AgScr, game_object(), Lock::Both, kOwnReach)) return;
  if (cherep->Etap != 0) return;
  // The 3.1 s freeze outlasts the longest delayed call, 3 s. When Etap_cherep was scheduled, Etap
  // is therefore already 1 by the time the player can tap again, and the check above turns the tap
  // away.
  AgScr->Stop_player_true_false_time(kZamorozka);
  if (Game_data::L3_skrutka_on)
    Scrutka_skrutit();
  else
    Scrutka_razkrutit();
}

void Skrutka::Scrutka_skrutit() {
  if (animator) animator->play("Skrutka_minus");
  Game_data::L3_skrutka_on = false;
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Skrutka::Temnota_off, kTemnota_off);
}

void Skrutka::Scrutka_razkrutit() {
  if (animator) animator->play("Skrutka");
  Game_data::L3_skrutka_on = true;
  if (myFx) myFx->play_one_shot(Zvuk);
  invoke(&Skrutka::Temnota_on, kTemnota_on);
  if (!Game_data::L3_Chert_zahvachen) invoke(&Skrutka::Etap_cherep, kEtap_cherep);
}

void Skrutka::Temnota_on() {
  // With the brightness setting at 0.8 this gives 0.8 / 100 * 20 = 0.16.
  if (light2) light2->intensity = uroven_sveta() / 100.0f * kTemno;
}

void Skrutka::Temnota_off() {
  if (light2) light2->intensity = uroven_sveta();
}

void Skrutka::Etap_cherep() {
  if (cherep) cherep->Etap = 1;
}

// clang-format off
HW_SCRIPT(Skrutka,
    HW_FIELD(AgScr) HW_FIELD(cherep) HW_FIELD(animator) HW_FIELD(myFx) HW_FIELD(Zvuk)
    HW_FIELD(light2) HW_METHOD(Scrutka_skrutit) HW_METHOD(Scrutka_razkrutit)
    HW_METHOD(Temnota_on) HW_METHOD(Temnota_off) HW_METHOD(Etap_cherep))
// clang-format on
