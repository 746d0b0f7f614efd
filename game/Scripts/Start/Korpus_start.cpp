/*
 * Runs the start screen's five buttons and its settings panel. Each button works in two halves:
 * the Down method dims the room, shows the pressed picture and clicks, and the Up method does the
 * work and, where the player stays on this screen, sees that light and picture are put back. The
 * settings handlers pass most of their work to shared menu helpers, and Save_sounds_levels()
 * writes the shared Game_data_sounds record to the file. on_start() has to run first, since it
 * finds the lights and the autosave image and sets the controls.
 */
#include "game/Scripts/Start/Korpus_start.h"

#include <exception>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/Scripts/Load_autosave.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_data_sounds.h"
#include "game/Scripts/Menu/Menu_controls.h"
#include "game/Scripts/Start/Start_lights.h"

namespace {
hw::AudioMixer& mixer(hw::Engine& engine) { return engine.service<hw::Audio>().mixer(); }
}  // namespace

void Korpus_start::on_start() {
  // A reference set in the scene is kept; the lookup by name just fills a gap.
  if (!image_Autosave) {
    if (hw::GameObject* o = engine().find("Image_autosave"))
      image_Autosave = o->get_component<Image_autosave>();
  }
  find_start_lights(engine(), global_Light_2D, light2_point);
  controls_from_settings(
      mixer(engine()), {slider_sound, slider_music, slider_light, sound_level_off, music_level_off,
                        dropdown_screen, toggle_full_screen});
}

void Korpus_start::knopka_down(hw::GameObject* on, hw::GameObject* off) {
  Zatemnenie();
  knopka_look(on, off, true);
  if (myFx) myFx->play_one_shot(Zvuk);
}

// Changes the picture alone; the light is restored separately, by Norm_svet() or by
// Image_autosave::Mouse().
void Korpus_start::knopka_released(hw::GameObject* on, hw::GameObject* off) {
  knopka_look(on, off, false);
}

void Korpus_start::show_body(bool on) { hw::set_active(korpus_start, on); }

void Korpus_start::Knopka_0_Down() { knopka_down(Knopka_0_on, Knopka_0_off); }
void Korpus_start::Knopka_1_Down() { knopka_down(Knopka_1_on, Knopka_1_off); }
void Korpus_start::Knopka_2_Down() { knopka_down(Knopka_2_on, Knopka_2_off); }
void Korpus_start::Knopka_3_Down() { knopka_down(Knopka_3_on, Knopka_3_off); }
void Korpus_start::Knopka_4_Down() { knopka_down(Knopka_4_on, Knopka_4_off); }

// The light needs no reset here, because Mouse() restores it when nothing loads. A requested scene
// index of 0 or more leaves the button pressed while the scene changes.
void Korpus_start::Knopka_0_Up() {
  image_Autosave->Mouse();
  // Nothing loads when the autosave cannot be read: the button springs back.
  if (engine().requested_scene() < 0) knopka_released(Knopka_0_on, Knopka_0_off);
}

// Undoes the dimming from Knopka_1_Down() and swaps the body for the load menu. The picture is
// released too, so the button looks unpressed when the body is shown again.
void Korpus_start::Knopka_1_Up() {
  Norm_svet();
  show_body(false);
  hw::set_active(menu_load, true);
  knopka_released(Knopka_1_on, Knopka_1_off);
}

// Neither light nor picture is put back, as the new game leaves this screen.
void Korpus_start::Knopka_2_Up() { start_new_game(engine()); }

void Korpus_start::Knopka_3_Up() { engine().quit(); }

// Sets the sliders and mute markers again from the record as the panel opens, so they match values
// changed since on_start(). A stored 88.5 puts a volume slider at 88.5 - 100 = -11.5; light has no
// offset, so 1 stays 1.
void Korpus_start::Knopka_4_Up() {
  using S = Game_data_sounds;
  Norm_svet();
  hw::set_active(option, true);
  if (slider_sound) slider_sound->set_value(S::Sound_level - 100.0f);
  if (slider_music) slider_music->set_value(S::Music_level - 100.0f);
  if (slider_light) slider_light->set_value(S::Light_level);
  hw::set_active(sound_level_off, S::Sound_level_off);
  hw::set_active(music_level_off, S::Music_level_off);
  show_body(false);
  knopka_released(Knopka_4_on, Knopka_4_off);
}

// Without a slider there is no value to read, so the call does nothing.
void Korpus_start::Sound_level() {
  if (slider_sound)
    volume_changed(mixer(engine()), *slider_sound, "Sound_level", Game_data_sounds::Sound_level_off,
                   sound_level_off);
}

void Korpus_start::Music_level() {
  if (slider_music)
    volume_changed(mixer(engine()), *slider_music, "Music_level", Game_data_sounds::Music_level_off,
                   music_level_off);
}

void Korpus_start::Light_level() {
  if (!slider_light) return;
  if (global_Light_2D) global_Light_2D->intensity = slider_light->value();
  // The level is recorded even when the scene has no global light to show it.
  Game_data_sounds::Light_level = slider_light->value();
}

void Korpus_start::Sound_off_on() {
  volume_off_on(mixer(engine()), Game_data_sounds::Sound_level_off, slider_sound, "Sound_level",
                sound_level_off);
}

void Korpus_start::Music_off_on() {
  volume_off_on(mixer(engine()), Game_data_sounds::Music_level_off, slider_music, "Music_level",
                music_level_off);
}

void Korpus_start::DropDown(hw::GameObject* obj) {
  // A null result from dropdown_of() leaves the resolution as it is.
  if (hw::Dropdown* d = dropdown_of(obj, dropdown_screen))
    choose_resolution(engine(), *d, "Korpus_start");
}

void Korpus_start::Toggle_Full_Screen(hw::GameObject* obj) {
  if (hw::Toggle* t = toggle_of(obj, toggle_full_screen)) switch_full_screen(engine(), t->is_on());
}

// Sound_center reads the file again when its scene wakes, so changes not written by then are
// replaced by the file's values.
void Korpus_start::Save_sounds_levels() { Save_data_sounds::write_settings(engine().data_dir()); }

void Korpus_start::Zatemnenie() { Zatemnenie_start(global_Light_2D, light2_point); }

void Korpus_start::Norm_svet() { Norm_svet_start(global_Light_2D, light2_point); }

// clang-format off
HW_SCRIPT(Korpus_start,
    HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(image_Autosave) HW_FIELD(global_Light_2D)
    HW_FIELD(light2_point) HW_FIELD(korpus_start) HW_FIELD(menu_load) HW_FIELD(option)
    HW_FIELD(Knopka_0_on) HW_FIELD(Knopka_0_off) HW_FIELD(Knopka_1_on) HW_FIELD(Knopka_1_off)
    HW_FIELD(Knopka_2_on) HW_FIELD(Knopka_2_off) HW_FIELD(Knopka_3_on) HW_FIELD(Knopka_3_off)
    HW_FIELD(Knopka_4_on) HW_FIELD(Knopka_4_off) HW_FIELD(Mixer_sound) HW_FIELD(Mixer_music)
    HW_FIELD(Mixer_pause) HW_FIELD(slider_sound) HW_FIELD(slider_music) HW_FIELD(slider_light)
    HW_FIELD(sound_level_off) HW_FIELD(music_level_off) HW_FIELD(dropdown_screen)
    HW_FIELD(toggle_full_screen)
    HW_METHOD(Knopka_0_Down) HW_METHOD(Knopka_1_Down) HW_METHOD(Knopka_2_Down)
    HW_METHOD(Knopka_3_Down) HW_METHOD(Knopka_4_Down) HW_METHOD(Knopka_0_Up)
    HW_METHOD(Knopka_1_Up) HW_METHOD(Knopka_2_Up) HW_METHOD(Knopka_3_Up) HW_METHOD(Knopka_4_Up)
    HW_METHOD(Sound_level) HW_METHOD(Music_level) HW_METHOD(Light_level)
    HW_METHOD(Sound_off_on) HW_METHOD(Music_off_on) HW_METHOD(DropDown)
    HW_METHOD(Toggle_Full_Screen) HW_METHOD(Save_sounds_levels) HW_METHOD(Zatemnenie)
    HW_METHOD(Norm_svet))
// clang-format on
