/*
 * Loads the player's settings when a scene wakes and applies them when it starts. Waking fills the
 * static Game_data_sounds record; starting sends its levels to the mixer and the light, then sets
 * the screen. Levels and a screen width still at zero count as unset and are filled in within the
 * record itself, so code that reads it later sees the values in force.
 */
#include "game/Scripts/Menu/Sound_center.h"

#include <exception>
#include <iterator>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/io/atomic_file.h"
#include "engine/render/display.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Save_data_sounds.h"

// Starts right after the autosave, before every other script of the scene.
HW_SCRIPT(Sound_center, HW_START_ORDER(-2) HW_FIELD(global_Light_2D))

void Sound_center::on_wake() {
  const std::string path = Save_data_sounds::settings_file(engine().data_dir());
  if (!hw::file_exists(path)) {
    engine().log().write("Ошибка загрузки");
    return;
  }
  // The exception stops here so that a bad settings file cannot keep the scene from starting.
  try {
    Game_data_sounds::Load_data(path);
  } catch (const std::exception& e) {
    // A damaged file changes nothing; the scene starts with the settings in memory.
    engine().log().write("Ошибка загрузки");
    engine().log().error(e.what());
  }
}

void Sound_center::on_start() {
  using S = Game_data_sounds;
  hw::AudioMixer& mixer = engine().service<hw::Audio>().mixer();

  // Zero marks a level that was never set. A stored 80 gives 80 - 100 = -20 dB.
  if (S::Sound_level != 0.0f) {
    mixer.set_float("Sound_level", S::Sound_level - 100.0f);
    mixer.set_float("Pause_level", S::Sound_level - 100.0f);
  } else {
    mixer.set_float("Sound_level", kDefaultDecibels);
    mixer.set_float("Pause_level", kDefaultDecibels);
    // Stored so that record and mixer agree: 88.5 - 100 = -11.5, the value just sent.
    S::Sound_level = kDefaultLevel;
  }

  if (S::Music_level != 0.0f) {
    mixer.set_float("Music_level", S::Music_level - 100.0f);
  } else {
    mixer.set_float("Music_level", kDefaultDecibels);
    S::Music_level = kDefaultLevel;
  }

  if (S::Light_level == 0.0f) S::Light_level = 1.0f;
  if (!global_Light_2D) {
    if (hw::GameObject* o = engine().find("Global Light 2D"))
      global_Light_2D = o->get_component<hw::Light2D>();
  }
  // A scene without a global light (the start screen) still gets its volumes and screen.
  if (global_Light_2D) global_Light_2D->intensity = S::Light_level;

  // Muting must follow the volumes above, which would otherwise overwrite it. The stored level is
  // kept for unmuting, and Pause_level keeps its volume.
  if (S::Sound_level_off) mixer.set_float("Sound_level", kMutedDecibels);
  if (S::Music_level_off) mixer.set_float("Music_level", kMutedDecibels);

  Vybor_razreshenia();
}

bool Sound_center::resolution_of(int choice, int& width, int& height) {
  struct Size {
    int width, height;
  };
  // Row 0 is a placeholder that keeps the index equal to the choice: 4 gives 1920 x 1080.
  static constexpr Size kTable[] = {{0, 0},       {840, 480},   {1280, 720},
                                    {1366, 768},  {1920, 1080}, {2160, 1080},
                                    {2560, 1440}, {2960, 1440}, {3840, 2160}};
  // Checked before the table is indexed; on false, width and height are left untouched.
  if (choice < 0 || choice >= static_cast<int>(std::size(kTable))) return false;
  if (choice == 0) {
    width = Game_data_sounds::Screen_Width_Auto;
    height = Game_data_sounds::Screen_Height_Auto;
  } else {
    width = kTable[choice].width;
    height = kTable[choice].height;
  }
  return true;
}

void Sound_center::Vybor_razreshenia() {
  using S = Game_data_sounds;
  // Must come before resolution_of, whose choice 0 returns these two fields.
  if (S::Screen_Width_Auto == 0) {
    // The display's own size when a window knows it (the window itself opens smaller),
    // else the screen's.
    const hw::Display& display = engine().service<hw::Display>();
    // Both sizes must be known, so that width and height come from the same source.
    const bool known = display.own_width() > 0 && display.own_height() > 0;
    S::Screen_Width_Auto = known ? display.own_width() : engine().screen().width;
    S::Screen_Height_Auto = known ? display.own_height() : engine().screen().height;
  }
  int width = 0;
  int height = 0;
  if (!resolution_of(S::Screen_N_dropdown, width, height)) {
    engine().log().warning("Sound_center: no resolution " + std::to_string(S::Screen_N_dropdown) +
                           " (0 to 8); the screen stays as it is");
    return;
  }
  engine().service<hw::Display>().set_resolution(width, height, !S::Full_Screen_off);
}
