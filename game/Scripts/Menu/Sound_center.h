// The settings of every scene. On wake (before any start handler of the scene) it reads
// the settings file "save sound_levels.txt" into Game_data_sounds, so each scene starts
// with the settings last written to the file, not those last held in memory; without the
// file it writes "Ошибка загрузки" to the log and keeps what the record holds. On start
// (right after the autosave) it applies them:
//
//   effects  mixer "Sound_level" and "Pause_level" = Sound_level - 100 (never set: -11.5,
//            and Sound_level becomes 88.5); "Sound_level" -80 while effects are muted
//   music    mixer "Music_level" = Music_level - 100, likewise; -80 while muted
//   light    the intensity of "Global Light 2D" = Light_level (never set: 1)
//   screen   the screen's own size recorded the first time (Screen_Width_Auto still 0:
//            the display's size as the window tells it, else the screen's), then the
//            resolution Screen_N_dropdown chooses, full screen unless Full_Screen_off
//            (in full screen as the size the frame is drawn at, letterboxed)
//
// It writes nothing: the menus write the settings file when the player leaves them.
#pragma once

#include "engine/core/script.h"
#include "engine/render/light.h"

class Sound_center : public hw::Script {
 public:
  // Mixer decibel values.
  static constexpr float kDefaultDecibels = -11.5f;
  static constexpr float kMutedDecibels = -80.0f;
  // The slider's decibel value + 100, as the settings record keeps it.
  static constexpr float kDefaultLevel = 88.5f;

  hw::Ref<hw::Light2D> global_Light_2D;  // "Global Light 2D", looked up at start

  void on_wake() override;
  void on_start() override;

  // The resolution that Screen_N_dropdown chooses (0: the recorded own size); false for a
  // value outside the table.
  static bool resolution_of(int choice, int& width, int& height);

 private:
  void Vybor_razreshenia();
};
