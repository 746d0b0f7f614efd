// The background music of a scene. It plays the clip of the scene's level from
// `track_mp3` (the start screen 0, the tutorial 1, level 1 2, level 2 3, level 3 4, level
// 4 5; any other scene keeps the clip its source was given) from the position in
// `Game_data.Fon_music_time`, and stores the position back there every 0.2 s of game
// time, so the music runs on without a break from one scene of a level to the next and
// into save files. The scripts that begin a new level set the position to 0 first.
//
// The music ignores the listener's pause, so it plays on in the pause menu, and a pause
// carried over from the previous scene is released.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"

class Fon_music : public hw::Script {
 public:
  static constexpr float kStoreEvery = 0.2f;

  hw::Ref<hw::AudioSource> myFx;
  std::vector<hw::SoundRef> track_mp3;
  std::vector<hw::SoundRef> track_wav;

  void on_start() override;

  // The entry of track_mp3 for a build index; -1 where the scene keeps its own clip.
  static int track_of(int build_index);

 private:
  hw::Routine Sohranenie_mesta_track();
};
