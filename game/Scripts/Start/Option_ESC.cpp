/*
 * Fills the volume sliders from the settings record at start and writes them back when the back
 * input closes the panel. The closing steps run in one frame: the levels go into the record before
 * Save_sounds_levels is called, and the panel hides itself last.
 */
#include "game/Scripts/Start/Option_ESC.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Menu_controls.h"
#include "game/Scripts/Start/Start_lights.h"

void Option_ESC::on_start() {
  find_start_lights(engine(), global_Light_2D, light2_point);
  if (hw::GameObject* o = engine().find("Korpus")) korpus = o->get_component<Korpus_start>();
  // The record holds decibels + 100, so a stored 80 puts the slider at -20, and on_frame turns -20
  // back into 80.
  if (slider_sound) slider_sound->set_value(Game_data_sounds::Sound_level - 100.0f);
  if (slider_music) slider_music->set_value(Game_data_sounds::Music_level - 100.0f);
}

void Option_ESC::on_frame() {
  if (!engine().input().back) return;
  if (slider_sound) Game_data_sounds::Sound_level = slider_sound->value() + 100.0f;
  if (slider_music) Game_data_sounds::Music_level = slider_music->value() + 100.0f;
  hw::set_active(korpus_start, true);
  try {
    korpus->Save_sounds_levels();
  } catch (const std::exception& e) {
    // The settings stay in memory; the panel still closes.
    engine().log().error(std::string("Option_ESC: the settings were not written: ") + e.what());
  }
  Norm_svet_start(global_Light_2D, light2_point);
  game_object().set_active(false);
}

// clang-format off
HW_SCRIPT(Option_ESC,
    HW_FIELD(korpus_start) HW_FIELD(global_Light_2D) HW_FIELD(light2_point) HW_FIELD(korpus)
    HW_FIELD(slider_sound) HW_FIELD(slider_music))
// clang-format on
