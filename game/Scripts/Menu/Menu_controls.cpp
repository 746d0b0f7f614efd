/*
 * Carries values between the options controls, the static settings record Game_data_sounds, the
 * mixer and the display. controls_from_settings runs from the record to the controls when a panel
 * is set up; the change handlers run the other way, from a control to a flag, a mixer parameter or
 * the screen. No state is kept here: the flags belong to the caller or the record, and nothing is
 * written to disk.
 */
#include "game/Scripts/Menu/Menu_controls.h"

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/render/display.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Sound_center.h"

// Zero doubles as "never set": a stored 60 gives -40 dB, while 0 gives -11.5 dB and not -100.
float level_decibels(float level) { return level != 0.0f ? level - 100.0f : kDefaultDecibels; }

void knopka_look(hw::GameObject* on, hw::GameObject* off, bool pressed) {
  hw::set_active(on, pressed);
  hw::set_active(off, !pressed);
}

void controls_from_settings(hw::AudioMixer& mixer, const Settings_controls& c) {
  using S = Game_data_sounds;
  if (c.slider_sound) c.slider_sound->set_value(level_decibels(S::Sound_level));
  if (c.slider_music) c.slider_music->set_value(level_decibels(S::Music_level));
  if (c.slider_light) c.slider_light->set_value(S::Light_level != 0.0f ? S::Light_level : 1.0f);
  if (S::Sound_level_off) {
    hw::set_active(c.sound_level_off, true);
    // Setting the slider fires no change event, so volume_changed does not run and the mixer must
    // be silenced here.
    mixer.set_float("Sound_level", kMutedDecibels);
  }
  if (S::Music_level_off) {
    hw::set_active(c.music_level_off, true);
    mixer.set_float("Music_level", kMutedDecibels);
  }
  if (c.toggle_full_screen) c.toggle_full_screen->set_value(!S::Full_Screen_off);
  if (c.dropdown_screen) c.dropdown_screen->set_value(S::Screen_N_dropdown);
}

void volume_changed(hw::AudioMixer& mixer, const hw::Slider& slider, std::string_view parameter,
                    bool& off, hw::GameObject* marker) {
  const float db = slider.value();
  mixer.set_float(parameter, db);
  // Testing the flag as well makes the marker change only on a crossing. From -30 to exactly -40,
  // the parameter first gets -40, then -80.
  if (db > kOffDecibels && off) {
    off = false;
    hw::set_active(marker, false);
  } else if (db <= kOffDecibels && !off) {
    off = true;
    hw::set_active(marker, true);
    mixer.set_float(parameter, kMutedDecibels);
  }
}

void volume_off_on(hw::AudioMixer& mixer, bool& off, hw::Slider* slider, std::string_view parameter,
                   hw::GameObject* marker) {
  off = !off;
  hw::set_active(marker, off);
  if (!off) return;
  // -40 is the top of the off range, so the next move upward makes volume_changed clear the flag
  // and hide the marker.
  if (slider) slider->set_value(kOffDecibels);
  mixer.set_float(parameter, kMutedDecibels);
}

void choose_resolution(hw::Engine& engine, const hw::Dropdown& dropdown, std::string_view who) {
  using S = Game_data_sounds;
  S::Screen_N_dropdown = dropdown.value();
  int width = 0;
  int height = 0;
  // On a value without a resolution the display keeps its current mode.
  if (!Sound_center::resolution_of(S::Screen_N_dropdown, width, height)) {
    engine.log().warning(std::string(who) + ": no resolution " +
                         std::to_string(S::Screen_N_dropdown) + " (0 to 8)");
    return;
  }
  engine.service<hw::Display>().set_resolution(width, height, !S::Full_Screen_off);
}

void switch_full_screen(hw::Engine& engine, bool on) {
  Game_data_sounds::Full_Screen_off = !on;
  engine.service<hw::Display>().set_resolution(engine.screen().width, engine.screen().height, on);
}

hw::Dropdown* dropdown_of(hw::GameObject* obj, hw::Dropdown* fallback) {
  hw::Dropdown* d = obj ? obj->get_component<hw::Dropdown>() : nullptr;
  return d ? d : fallback;
}

hw::Toggle* toggle_of(hw::GameObject* obj, hw::Toggle* fallback) {
  hw::Toggle* t = obj ? obj->get_component<hw::Toggle>() : nullptr;
  return t ? t : fallback;
}
