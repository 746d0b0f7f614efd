// The devil of the booth in scene 8, on the scene object "Chert_2_all". He has three looks,
// children of this object and all hidden at first: `Chert_2` with his gun (shown while
// the player stands in the booth's area before the lamp-row puzzle is solved, see
// Prozrach_budka), `Chert_2_lezhit` asleep (once the puzzle is solved) and `Chert_2_zloy`
// angry.
//
// Chert_2_zloy_vkl() is the game over: when wire puzzle 2 is solved while he is awake he
// wakes up angry, the player turns to the screen's centre and prays, frozen; 2 s later the
// game-over screen closes on him ("Game_over_") and 3 s later the autosave is loaded again
// ("Load_autosave"), or the start screen with "Ошибка загрузки" when there is none.
#pragma once

#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Menu/Game_data.h"

class Game_over;

class Chert_2_all : public hw::Script {
 public:
  static constexpr float kGame_over = 2.0f;
  static constexpr float kZagruzka = 3.0f;

  hw::Ref<hw::GameObject> Chert_2;
  hw::Ref<hw::GameObject> Chert_2_zloy;
  hw::Ref<hw::GameObject> Chert_2_lezhit;
  hw::Ref<Game_over> game_Over;
  hw::Ref<hw::GameObject> Player;
  hw::Ref<Game_data> Game_dat;
  hw::Ref<AgentScript> AgScr;

  void on_start() override;

  // The armed devil shows up (the player stepped into the booth's area).
  void Chert_2_avtomat();
  // He wakes up angry: the game over and the reload after death.
  void Chert_2_zloy_vkl();
  void Game_over_();
  void Load_autosave();
};
