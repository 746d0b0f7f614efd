// The start screen's load panel: the save slots' buttons with their
// screenshots, each with a delete button, and the delete question `vopros`. It
// takes the machine body's place; Escape hides it again, shows the body and
// puts the global light back at the light level.
//
// A slot loads as from the in-game menu, with the start screen's own log line
// for a slot that has no save ("Ошибка загрузки"): the loading background
// greys, the record is read whole, the mixer's "Sound_and_music" goes to 0 dB,
// the time scale to 1, and the saved scene loads. A save that cannot be read
// loads nothing.
//
// Strelka_nastrojka(obj) is the drag handler of two volume knobs on a rail from
// x -1.93 to 2.02 ("Sound_level" and "Muzic_level"). It keeps the settings
// levels on a scale of 1 to 2, not the sliders' decibels + 100 that every scene
// start applies, so the scene offers the sliders instead of the knobs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/ui.h"
#include "game/Scripts/Menu/Game_data.h"

class Load_start_menu : public hw::Script {
 public:
  hw::Ref<Game_data> Game_dat;
  std::string url;    // the persistent data folder
  int32_t width = 0;  // the capture camera's pixel size
  int32_t height = 0;
  hw::Ref<hw::Camera> captureCamera;
  std::vector<hw::Ref<hw::GameObject>> slots;  // the slot buttons
  std::string sprite_zaglushka;                // the empty-slot picture
  hw::Ref<hw::GameObject> vopros;              // the delete question
  hw::Ref<hw::GameObject> Activ_slot;          // the slot awaiting the answer
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;           // click
  hw::SoundRef Zvuk_udalenie;  // delete
  bool idet_dvizhenie = false;
  bool schtorka_podnyta = false;  // not used
  float Nach_pol = 0.0f;          // not used
  float Konc_pol = 0.0f;          // not used
  bool no_touch = false;          // not used
  bool nastroyka = false;         // not used
  float speed = 0.0f;             // not used
  float sound_pol = 0.0f;         // not used
  float muzic_pol = 0.0f;         // not used
  std::string Mixer_sound = "Sound";
  std::string Mixer_music = "Music";
  std::string Mixer_pause = "Pause";
  std::string Mixer_sound_and_music = "Sound_and_music";
  hw::Ref<hw::GameObject> korpus_start;  // the machine body
  hw::Ref<hw::Light2D> global_Light_2D;
  hw::Ref<hw::Image> image_load_fon;  // the loading background

  void on_start() override;
  void on_frame() override;

  void Menu_slot_load(hw::GameObject* slot_s);
  void Menu_ini_load_panel(hw::GameObject* slot_s);
  void Menu_vopros_del_save(hw::GameObject* slot_s);
  void Menu_del_save_yes();
  void Menu_del_save_no();
  void Idet_dvizhenie();
  void Strelka_nastrojka(hw::GameObject* obj);

 private:
  void click();
};
