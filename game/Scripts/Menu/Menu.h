// The in-game menu, the script at the root of the menu template that Menu_start copies
// when the game pauses (time scale 0, listener paused). Its controls call the operations
// below; which control calls which is set in the template (content/templates/Menu.json).
//
// When it starts it finds the scene's main camera, global light, player controller and
// "Menu_start", takes the picture of the game as it was paused (the capture camera of the
// scene's "Autosave", moved to the main camera), and puts its controls where the
// settings record (Game_data_sounds) says: the volume sliders at level - 100 dB (the
// default -11.5 when never set), the light slider at the light level (1 when never set),
// the off markers shown and the mixer silenced (-80 dB) for what is muted, the full-screen
// switch and the resolution choice. Values set from code fire no change events.
//
// Volume sliders run in decibels; -40 dB and below counts as off. The settings record's
// volumes change only when the menu writes the settings file (Save_sounds_levels): when
// it closes, saves or loads a slot and before the game quits.
//
// Slots are the buttons of the save and load panels: a slot's name is its button's object
// name, so its files are "save NAME.txt" and "Screenshot_NAME.png" in the data folder,
// the same for the start screen's load panel. A button shows its slot's screenshot, or
// the placeholder picture `sprite_zaglushka` while the slot is empty.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Menu_start.h"

class Menu : public hw::Script {
 public:
  // The delay before a resumed menu goes.
  static constexpr float kExitDelay = 0.1f;

  hw::Ref<hw::GameObject> Menu_;  // the menu's root (not used by the code)
  hw::Ref<hw::GameObject> Menu_save_panel;
  hw::Ref<hw::GameObject> Menu_load_panel;
  hw::Ref<hw::GameObject> Menu_option_panel;
  hw::Ref<hw::Slider> slider_sound;         // dB
  hw::Ref<hw::Slider> slider_music;         // dB
  hw::Ref<hw::Slider> slider_light;         // the light level
  hw::Ref<hw::GameObject> sound_level_off;  // the "off" marker of the sound switch
  hw::Ref<hw::GameObject> music_level_off;
  hw::Ref<hw::Dropdown> dropdown_screen;  // resolution, entries 0 to 8
  hw::Ref<hw::Toggle> toggle_full_screen;
  hw::Ref<hw::Camera> captureCamera;  // empty: the scene's "Autosave/Camera_screen"
  hw::Ref<hw::GameObject> Main_Camera;
  int32_t width = 0;  // the capture camera's pixel size, taken at start
  int32_t height = 0;
  hw::TexturePtr texture;  // the picture taken when the menu opened (or at the last save)
  hw::Ref<Menu_start> M_start;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<Game_data> Game_dat;
  std::string url;                     // the persistent data folder
  std::string sprite_zaglushka;        // the empty-slot picture
  hw::Ref<hw::GameObject> vopros;      // the delete confirmation panel
  hw::Ref<hw::GameObject> Activ_slot;  // the slot button awaiting confirmation
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;                  // click
  hw::SoundRef Zvuk_udalenie;         // delete
  std::string Mixer_sound = "Sound";  // the mixer groups of effects, music, menu sounds
  std::string Mixer_music = "Music";
  std::string Mixer_pause = "Pause";
  hw::Ref<hw::Light2D> global_Light_2D;  // "Global Light 2D"
  float procent_zatemnenia = 0.0f;       // the scene's own darkening, taken at start
  hw::Ref<hw::Image> image_load_fon;     // the loading background, greyed when a load starts

  void on_start() override;

  // ---- the main panel ----
  void Menu_exit();
  void Zaderzhka_exit();
  void Menu_save();
  void Menu_load();
  void Menu_Option();
  void Menu_end();
  // Hides a sub-panel: the panels' back buttons.
  void Menu_panel_off(hw::GameObject* panel);

  // ---- slots ----
  void Menu_slot_save(hw::GameObject* slot_s);
  void Menu_slot_load(hw::GameObject* slot_s);
  void Menu_ini_save_panel(hw::GameObject* slot_s);
  void Menu_ini_load_panel(hw::GameObject* slot_s);
  void Menu_vopros_del_save(hw::GameObject* slot_s);
  void Menu_del_save_yes();
  void Menu_del_save_no();
  // The autosave on quitting, with the menu's last picture.
  void Autosave();

  // ---- options ----
  void Save_sounds_levels();
  void Sound_level();
  void Music_level();
  void Light_level();
  void Sound_off_on();
  void Music_off_on();
  void DropDown(hw::GameObject* obj);
  void Toggle_Full_Screen(hw::GameObject* obj);

  void AgScr_Otkluchit_lev_kn_false();

  // The capture camera's picture at its pixel size, after moving it to the main camera.
  // Throws std::runtime_error when the scene has no capture camera.
  hw::TexturePtr Screen_Shot();

 private:
  void click();
  void DownloadImage_byte(hw::GameObject* slot_s);
};
