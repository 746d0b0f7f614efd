/*
 * Handles the events of the pause menu's controls. on_start looks up the scene objects,
 * photographs the paused game and fills the controls, and the later handlers use what it found.
 * Slot handlers check their button through Menu_slots, then read or write files under url; option
 * handlers hand a control and a flag of Game_data_sounds to Menu_controls. The light level and the
 * off flags change in that record at once, while the volumes wait for Save_sounds_levels. texture
 * carries the latest picture from on_start or a slot save to Autosave.
 */
#include "game/Scripts/Menu/Menu.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/io/atomic_file.h"
#include "engine/io/png.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Menu_controls.h"
#include "game/Scripts/Menu/Menu_slots.h"
#include "game/Scripts/Menu/Save_data.h"
#include "game/Scripts/Menu/Save_data_sounds.h"
#include "game/Scripts/Menu/Sound_center.h"

namespace {

hw::AudioMixer& mixer(hw::Engine& engine) { return engine.service<hw::Audio>().mixer(); }

}  // namespace

// The order matters: the cameras must be found before Screen_Shot uses them, and the light must be
// measured before its slider can scale it. Objects the scene lacks leave their references empty,
// and the handlers test for that.
void Menu::on_start() {
  using S = Game_data_sounds;
  url = engine().data_dir();

  Main_Camera = engine().find("Main Camera");
  if (!global_Light_2D) {
    if (hw::GameObject* o = engine().find("Global Light 2D"))
      global_Light_2D = o->get_component<hw::Light2D>();
  }
  // A level never set counts as 1, as Sound_center treats it.
  const float level = S::Light_level != 0.0f ? S::Light_level : 1.0f;
  // Works out the intensity that level 100 would give, so that Light_level can scale from it. With
  // intensity 0.8 at level 1 this is 0.8 / 0.01 = 80; moving the slider to 0.5 then gives 80 * 0.5
  // / 100 = 0.4. Dividing by the current level keeps a second opening of the menu from dimming the
  // scene again.
  if (global_Light_2D) procent_zatemnenia = global_Light_2D->intensity / (level / 100.0f);

  AgScr = find_AgentScript(engine());
  if (hw::GameObject* owner = engine().find("Menu_start")) {
    M_start = owner->get_component<Menu_start>();
    Game_dat = owner->get_component<Game_data>();
  }

  // A camera already set on the script wins; the scene is searched only when there is none.
  if (!captureCamera) {
    if (hw::GameObject* o = engine().find_path("Autosave/Camera_screen"))
      captureCamera = o->get_component<hw::Camera>();
  }
  if (captureCamera) {
    width = captureCamera->pixel_width;
    height = captureCamera->pixel_height;
  }
  try {
    texture = Screen_Shot();
  } catch (const std::exception& e) {
    // The menu works without a picture; quitting then keeps the autosave's old one.
    engine().log().error(std::string("Menu: no screenshot: ") + e.what());
  }

  // References that are empty go in as null pointers, which Settings_controls allows. As no change
  // event follows, Light_level does not run here and the light keeps the intensity measured above.
  controls_from_settings(mixer(engine()),
                         {slider_sound.get(), slider_music.get(), slider_light.get(),
                          sound_level_off.get(), music_level_off.get(), dropdown_screen.get(),
                          toggle_full_screen.get()});
}

// Both callers, on_start and Menu_slot_save, catch what this throws and go on with whatever
// texture held before.
hw::TexturePtr Menu::Screen_Shot() {
  if (!captureCamera)
    throw std::runtime_error("the scene has no capture camera (\"Autosave/Camera_screen\")");
  // Without a main camera the picture is taken from where the capture camera stands. Only the
  // position is copied.
  if (Main_Camera)
    captureCamera->game_object().transform().set_position(Main_Camera->transform().position());
  return hw::capture(engine(), *captureCamera);
}

void Menu::click() {
  if (myFx) myFx->play_one_shot(Zvuk);
}

// ---- the main panel ------------------------------------------------------------------------

void Menu::Menu_exit() {
  engine().service<hw::Audio>().set_paused(false);
  engine().set_time_scale(1.0f);
  // Menu_start::on_frame reads this flag to decide what the back key does. Left set, the next
  // press would be taken as closing a menu instead of opening one.
  if (M_start) M_start->GameIsPaused = false;
  Save_sounds_levels();
  click();
  // The delay runs in game time, so the time scale has to be back at 1 before this or the menu
  // would never go. If the back key comes first, Menu_start destroys the waiting copy itself.
  invoke(&Menu::Zaderzhka_exit, kExitDelay);
}

void Menu::Zaderzhka_exit() { engine().destroy(game_object()); }

void Menu::Menu_save() {
  click();
  hw::set_active(Menu_save_panel, true);
}

void Menu::Menu_load() {
  click();
  hw::set_active(Menu_load_panel, true);
}

void Menu::Menu_Option() { hw::set_active(Menu_option_panel, true); }

void Menu::Menu_end() {
  click();
  // This catches its own write errors, so the autosave below is tried even when the settings could
  // not be written.
  Save_sounds_levels();
  try {
    Autosave();
  } catch (const std::exception& e) {
    // A save that cannot be written must not keep the player from leaving the game.
    engine().log().error(std::string("Menu: the autosave was not written: ") + e.what());
  }
  engine().quit();
}

void Menu::Menu_panel_off(hw::GameObject* panel) {
  click();
  hw::set_active(panel, false);
}

// ---- slots ---------------------------------------------------------------------------------

void Menu::Menu_slot_save(hw::GameObject* slot_s) {
  // A missing button or a bad slot name throws here, before the screenshot and the settings are
  // touched.
  hw::GameObject& slot = slot_button(slot_s, "Menu_slot_save");
  // slot_button has refused a bad name, before anything is written.
  const std::string name = slot.name();

  try {
    // texture is assigned only when the capture succeeds. After a failure it still holds the
    // earlier picture, if there is one, and that is what gets written for the slot.
    texture = Screen_Shot();
  } catch (const std::exception& e) {
    engine().log().error(std::string("Menu: no screenshot: ") + e.what());
  }
  Save_sounds_levels();
  // Menu_slot_load passes Scene to load_scene after reading a save, so it must name the running
  // scene before the file is written.
  Game_data::Scene = engine().build_index();
  // If this throws, the picture is not written and the save panel stays open.
  Save_data::save_slot(url, name);
  // A slot without its picture still loads; it keeps showing the placeholder.
  if (texture) Save_data::write_screenshot(url, name, *texture);
  hw::set_active(Menu_save_panel, false);
}

// Two kinds of failure stop a load before the pause is lifted: read_slot returns false for a slot
// without a save, and throws for a save it refuses. The exception is not caught here.
void Menu::Menu_slot_load(hw::GameObject* slot_s) {
  hw::GameObject& slot = slot_button(slot_s, "Menu_slot_load");
  if (image_load_fon) image_load_fon->color = kLoadingGrey;
  Save_sounds_levels();
  // Read and checked whole, its scene built once, before Game_data changes: a broken file
  // or a scene that cannot load leaves the game as it is and the menu open.
  if (!read_slot(engine(), url, slot, "Load erorr")) return;
  engine().set_time_scale(1.0f);
  // The pause ends with the menu; the next scene's music would release it too.
  engine().service<hw::Audio>().set_paused(false);
  // read_slot has just filled Game_data from the save, so Scene is now the saved scene and no
  // longer the one being played.
  engine().load_scene(Game_data::Scene);
}

void Menu::Menu_ini_save_panel(hw::GameObject* slot_s) { DownloadImage_byte(slot_s); }

void Menu::Menu_ini_load_panel(hw::GameObject* slot_s) { DownloadImage_byte(slot_s); }

void Menu::DownloadImage_byte(hw::GameObject* slot_s) {
  hw::GameObject& slot = slot_button(slot_s, "Menu_ini_panel");
  // Fetched again here, so filling a slot button does not depend on on_start having set url.
  url = engine().data_dir();
  show_slot_picture(url, slot);
}

void Menu::Menu_vopros_del_save(hw::GameObject* slot_s) {
  hw::GameObject& slot = slot_button(slot_s, "Menu_vopros_del_save");
  // A button showing the placeholder ends here: no question, no click, and Activ_slot keeps its
  // former value.
  if (!slot_has_save(slot, sprite_zaglushka)) return;
  // Remembers the slot between two events, since the answer buttons pass no slot. Menu_del_save_no
  // leaves it set; the next question overwrites it.
  Activ_slot = &slot;
  hw::set_active(vopros, true);
  click();
}

void Menu::Menu_del_save_yes() {
  hw::set_active(vopros, false);
  if (!Activ_slot) return;
  hw::GameObject& slot = *Activ_slot;
  // Passes the same placeholder that Menu_vopros_del_save compares with, so the emptied slot is
  // not asked about again.
  delete_slot_files(url, slot, sprite_zaglushka);
  if (myFx) myFx->play_one_shot(Zvuk_udalenie);
}

void Menu::Menu_del_save_no() {
  hw::set_active(vopros, false);
  click();
}

// Takes no new picture: it uses the one from the menu's opening or from the last slot save. Write
// errors pass to the caller, and Menu_end logs them and still quits.
void Menu::Autosave() {
  Game_data::Scene = engine().build_index();
  Save_data::save_slot(url, Save_data::kAutosaveSlot);
  if (texture) Save_data::write_screenshot(url, Save_data::kAutosaveSlot, *texture);
}

// ---- options -------------------------------------------------------------------------------

void Menu::Save_sounds_levels() {
  // Stored as decibels + 100, because 0 in the record means never set: the default -11.5 is kept
  // as 88.5, and the off threshold -40 as 60. A missing slider leaves its level as it was.
  // Menu_start also calls this when the back key closes the menu.
  if (slider_sound) Game_data_sounds::Sound_level = slider_sound->value() + 100.0f;
  if (slider_music) Game_data_sounds::Music_level = slider_music->value() + 100.0f;
  try {
    Save_data_sounds::write_settings(engine().data_dir());
  } catch (const std::exception& e) {
    // The settings stay in memory; the menu goes on.
    engine().log().error(std::string("Menu: the settings were not written: ") + e.what());
  }
}

// The off flag goes by reference, so crossing the threshold changes the settings record at once,
// though the volume itself is not copied until Save_sounds_levels.
void Menu::Sound_level() {
  if (slider_sound)
    volume_changed(mixer(engine()), *slider_sound, "Sound_level",
                   Game_data_sounds::Sound_level_off, sound_level_off.get());
}

void Menu::Music_level() {
  if (slider_music)
    volume_changed(mixer(engine()), *slider_music, "Music_level",
                   Game_data_sounds::Music_level_off, music_level_off.get());
}

void Menu::Light_level() {
  if (!slider_light) return;
  const float level = slider_light->value();
  // Inverse of the division in on_start: putting the slider back at the level found there restores
  // the original intensity. The level is recorded even when the scene has no light.
  if (global_Light_2D) global_Light_2D->intensity = procent_zatemnenia * level / 100.0f;
  Game_data_sounds::Light_level = level;
}

// Unlike Sound_level, this runs without a slider too; the flag, the marker and the mixer parameter
// do not need one.
void Menu::Sound_off_on() {
  volume_off_on(mixer(engine()), Game_data_sounds::Sound_level_off, slider_sound.get(),
                "Sound_level", sound_level_off.get());
}

void Menu::Music_off_on() {
  volume_off_on(mixer(engine()), Game_data_sounds::Music_level_off, slider_music.get(),
                "Music_level", music_level_off.get());
}

// The event's own object is preferred, and the menu's drop-down stands in when that object yields
// none.
void Menu::DropDown(hw::GameObject* obj) {
  if (hw::Dropdown* dropdown = dropdown_of(obj, dropdown_screen.get()))
    choose_resolution(engine(), *dropdown, "Menu");
}

void Menu::Toggle_Full_Screen(hw::GameObject* obj) {
  if (hw::Toggle* toggle = toggle_of(obj, toggle_full_screen.get()))
    switch_full_screen(engine(), toggle->is_on());
}

void Menu::AgScr_Otkluchit_lev_kn_false() {
  // The saved lock value lives on Menu_start, so both references are needed; without either,
  // nothing happens.
  if (AgScr && M_start) unlock_taps(*AgScr, M_start->AgScr_Otkluchit_lev_kn);
}

// clang-format off
HW_SCRIPT(Menu,
    HW_FIELD(Menu_) HW_FIELD(Menu_save_panel) HW_FIELD(Menu_load_panel)
    HW_FIELD(Menu_option_panel) HW_FIELD(slider_sound) HW_FIELD(slider_music)
    HW_FIELD(slider_light) HW_FIELD(sound_level_off) HW_FIELD(music_level_off)
    HW_FIELD(dropdown_screen) HW_FIELD(toggle_full_screen) HW_FIELD(captureCamera)
    HW_FIELD(Main_Camera) HW_FIELD(width) HW_FIELD(height) HW_FIELD(M_start) HW_FIELD(AgScr)
    HW_FIELD(Game_dat) HW_FIELD(url) HW_FIELD(sprite_zaglushka) HW_FIELD(vopros)
    HW_FIELD(Activ_slot) HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(Zvuk_udalenie)
    HW_FIELD(Mixer_sound) HW_FIELD(Mixer_music) HW_FIELD(Mixer_pause) HW_FIELD(global_Light_2D)
    HW_FIELD(procent_zatemnenia) HW_FIELD(image_load_fon)
    HW_METHOD(Menu_exit) HW_METHOD(Zaderzhka_exit) HW_METHOD(Menu_save) HW_METHOD(Menu_load)
    HW_METHOD(Menu_Option) HW_METHOD(Menu_end) HW_METHOD(Menu_panel_off)
    HW_METHOD(Menu_slot_save) HW_METHOD(Menu_slot_load) HW_METHOD(Menu_ini_save_panel)
    HW_METHOD(Menu_ini_load_panel) HW_METHOD(Menu_vopros_del_save) HW_METHOD(Menu_del_save_yes)
    HW_METHOD(Menu_del_save_no) HW_METHOD(Autosave) HW_METHOD(Save_sounds_levels)
    HW_METHOD(Sound_level) HW_METHOD(Music_level) HW_METHOD(Light_level)
    HW_METHOD(Sound_off_on) HW_METHOD(Music_off_on) HW_METHOD(DropDown)
    HW_METHOD(Toggle_Full_Screen) HW_METHOD(AgScr_Otkluchit_lev_kn_false))
// clang-format on
