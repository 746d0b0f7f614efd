// The start screen's machine body, on "Korpus": the operations of its five push
// buttons and of the options panel's controls.
//
// Pressing a button (Knopka_N_Down) dims the room, shows the button's pressed
// picture in place of its released one and clicks. Releasing it acts:
//   0 continue (Image_autosave.Mouse)     1 the load panel, in normal light
//   2 a new game (the introduction)        3 the end of the application
//   4 the options panel, in normal light, its controls put where the settings
//   say
// The load and options panels take the body's place until Escape brings it
// back.
//
// The options controls work as the in-game menu's: volume sliders in decibels
// (-40 and below is off), off switches with their markers, the resolution
// drop-down and the full-screen switch. The light slider sets the light level
// and the global light at once. The settings file is written when the options
// panel closes (Save_sounds_levels).
//
// Light states (L = the light level): normal, global L and point 4 x L; dimmed,
// global L / 100 x 20 and point 8 x L.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/light.h"
#include "engine/ui/ui.h"
#include "game/Scripts/Start/Image_autosave.h"

class Korpus_start : public hw::Script {
 public:
  static constexpr int kButtons = 5;

  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;                       // click
  hw::Ref<Image_autosave> image_Autosave;  // the continue button, looked up at start
  hw::Ref<hw::Light2D> global_Light_2D;
  hw::Ref<hw::Light2D> light2_point;
  hw::Ref<hw::GameObject> korpus_start;  // the machine body
  hw::Ref<hw::GameObject> menu_load;     // the load panel
  hw::Ref<hw::GameObject> option;        // the options panel
  hw::Ref<hw::GameObject> Knopka_0_on;   // pressed and released pictures of the buttons
  hw::Ref<hw::GameObject> Knopka_0_off;
  hw::Ref<hw::GameObject> Knopka_1_on;
  hw::Ref<hw::GameObject> Knopka_1_off;
  hw::Ref<hw::GameObject> Knopka_2_on;
  hw::Ref<hw::GameObject> Knopka_2_off;
  hw::Ref<hw::GameObject> Knopka_3_on;
  hw::Ref<hw::GameObject> Knopka_3_off;
  hw::Ref<hw::GameObject> Knopka_4_on;
  hw::Ref<hw::GameObject> Knopka_4_off;
  std::string Mixer_sound = "Sound";  // the mixer groups of effects, music, menu sounds
  std::string Mixer_music = "Music";
  std::string Mixer_pause = "Pause";
  hw::Ref<hw::Slider> slider_sound;         // dB
  hw::Ref<hw::Slider> slider_music;         // dB
  hw::Ref<hw::Slider> slider_light;         // the light level
  hw::Ref<hw::GameObject> sound_level_off;  // the off markers
  hw::Ref<hw::GameObject> music_level_off;
  hw::Ref<hw::Dropdown> dropdown_screen;
  hw::Ref<hw::Toggle> toggle_full_screen;

  void on_start() override;

  void Knopka_0_Down();
  void Knopka_1_Down();
  void Knopka_2_Down();
  void Knopka_3_Down();
  void Knopka_4_Down();
  void Knopka_0_Up();
  void Knopka_1_Up();
  void Knopka_2_Up();
  void Knopka_3_Up();
  void Knopka_4_Up();

  void Sound_level();
  void Music_level();
  void Light_level();
  void Sound_off_on();
  void Music_off_on();
  void DropDown(hw::GameObject* obj);
  void Toggle_Full_Screen(hw::GameObject* obj);
  void Save_sounds_levels();

  void Zatemnenie();
  void Norm_svet();

 private:
  void knopka_down(hw::GameObject* on, hw::GameObject* off);
  void knopka_released(hw::GameObject* on, hw::GameObject* off);
  void show_body(bool on);
};
