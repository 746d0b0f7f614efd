/*
 * Switches between the devil's looks and runs the losing sequence. Chert_2_zloy_vkl changes the
 * scene at once and leaves the rest to two timed calls, Game_over_ and Load_autosave.
 */
#include "game/Scripts/Level_2/Level_2_2/Gol_3_l2/Chert_2_all.h"

#include "engine/core/engine.h"
#include "game/Scripts/Game_over.h"
#include "game/Scripts/Load_autosave.h"

void Chert_2_all::on_start() {
  game_Over = engine().find_component<Game_over>("Game_over");
  AgScr = find_AgentScript(engine());
  if (!Player) Player = engine().find("Player");
  if (!Game_dat) Game_dat = engine().find_component<Game_data>("Menu_start");
  // A missing part is only logged; the methods below check their references and skip what is
  // absent.
  if (!Chert_2 || !Chert_2_zloy || !Chert_2_lezhit || !game_Over || !Player || !AgScr)
    engine().log().error(game_object().name() + ": the devil is missing a part");
}

void Chert_2_all::Chert_2_avtomat() { hw::set_active(Chert_2.get(), true); }

void Chert_2_all::Chert_2_zloy_vkl() {
  hw::set_active(Chert_2.get(), false);
  hw::set_active(Chert_2_zloy.get(), true);
  hw::set_active(Chert_2_lezhit.get(), false);
  if (AgScr) {
    AgScr->Povorot_k_centru();
    lock_player(*AgScr);
    AgScr->Player_molitsy = true;
  }
  // Both delays count from this moment, so the reload follows the game-over screen by 1 s.
  invoke(&Chert_2_all::Game_over_, kGame_over);
  invoke(&Chert_2_all::Load_autosave, kZagruzka);
}

void Chert_2_all::Game_over_() {
  if (game_Over) game_Over->Game_Over(Player.get());
}

// The leading `::` is needed: inside the class the plain name finds this method, which takes no
// argument.
void Chert_2_all::Load_autosave() { ::Load_autosave(engine()); }

// clang-format off
HW_SCRIPT(Chert_2_all,
    HW_FIELD(Chert_2) HW_FIELD(Chert_2_zloy) HW_FIELD(Chert_2_lezhit) HW_FIELD(game_Over)
    HW_FIELD(Player) HW_FIELD(Game_dat) HW_FIELD(AgScr)
    HW_METHOD(Chert_2_avtomat) HW_METHOD(Chert_2_zloy_vkl) HW_METHOD(Game_over_)
    HW_METHOD(Load_autosave) HW_FINDS("Game_over"))
// clang-format on
