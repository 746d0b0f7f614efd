#include "game/Scripts/Menu/Menu_start.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Menu/Menu.h"

void Menu_start::on_start() {
  AgScr = find_AgentScript(engine());
  if (!AgScr) No_player = true;
}

void Menu_start::on_frame() {
  if (!engine().input().back) return;
  hw::Audio& audio = engine().service<hw::Audio>();
  if (GameIsPaused) {
    if (Menu_2) {
      if (Menu* menu = Menu_2->get_component<Menu>()) menu->Save_sounds_levels();
    }
    audio.set_paused(false);
    engine().set_time_scale(1.0f);
    GameIsPaused = false;
    if (Menu_2) engine().destroy(*Menu_2);
    return;
  }
  if (!Menu_) {
    engine().log().error("Menu_start: no menu template (Menu_); the game does not pause");
    return;
  }
  // A menu closed by its resume button goes 0.1 s later; at time scale 0 it would stay on
  // screen under the new one, so it goes now.
  if (Menu_2) engine().destroy(*Menu_2);
  audio.set_paused(true);
  engine().set_time_scale(0.0f);
  GameIsPaused = true;
  Menu_2 = engine().instantiate(Menu_, hw::Vec3(0.0f, 0.0f, 0.0f));
}

void Menu_start::AgScr_Otkluchit_lev_kn_false() {
  if (AgScr) unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);
}

// clang-format off
HW_SCRIPT(Menu_start,
    HW_FIELD(Menu_) HW_FIELD(Menu_2) HW_FIELD(GameIsPaused) HW_FIELD(AgScr)
    HW_FIELD(AgScr_Otkluchit_lev_kn) HW_FIELD(No_player) HW_METHOD(AgScr_Otkluchit_lev_kn_false))
// clang-format on
