/*
 * Starts the scene's music where the previous scene left it and keeps the position up to date.
 * on_start picks the clip, seeks and plays, then leaves a routine running that writes the position
 * to Game_data.
 */
#include "game/Scripts/Menu/Fon_music.h"

#include <stdexcept>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

// Levels with several scenes share one track: build indexes 3 to 6 all give 2, so the stored
// position fits across them.
int Fon_music::track_of(int build_index) {
  if (build_index == Scenes::kStartScreen) return 0;
  if (build_index == Scenes::kTutorial) return 1;
  if (build_index >= Scenes::kLevel1First && build_index <= Scenes::kLevel1Fourth) return 2;
  if (build_index >= Scenes::kLevel2First && build_index <= Scenes::kLevel2Third) return 3;
  if (build_index == Scenes::kLevel3) return 4;
  if (build_index == Scenes::kLevel4First || build_index == Scenes::kLevel4Labyrinth) return 5;
  return -1;
}

void Fon_music::on_start() {
  myFx->set_ignore_listener_pause(true);
  engine().service<hw::Audio>().set_paused(false);
  const int track = track_of(engine().build_index());
  if (track >= 0) {
    // Track 5, for example, needs at least six clips in the list.
    if (track >= static_cast<int>(track_mp3.size()))
      throw std::out_of_range("Fon_music: no music clip " + std::to_string(track) +
                              " in track_mp3 (" + std::to_string(track_mp3.size()) + " given)");
    myFx->set_clip(track_mp3[static_cast<size_t>(track)]);
  }
  myFx->set_time(Game_data::Fon_music_time);
  myFx->play();
  // Started last, because the routine overwrites Fon_music_time, which has to be applied to the
  // source before that.
  start_routine(Sohranenie_mesta_track());
}

hw::Routine Fon_music::Sohranenie_mesta_track() {
  while (true) {
    // Once the scene is on its way out the position belongs to the next scene: a new
    // level has just set it to 0.
    if (engine().requested_scene() < 0) Game_data::Fon_music_time = myFx->time();
    co_await hw::wait_seconds(kStoreEvery);
  }
}

HW_SCRIPT(Fon_music, HW_FIELD(myFx) HW_FIELD(track_mp3) HW_FIELD(track_wav))
