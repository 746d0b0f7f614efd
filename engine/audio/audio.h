// The audio module of one engine: the clips, the mixer, the listener and the backend,
// kept across scene loads as `engine.service<Audio>()`. Sound sources (audio_source.h)
// register here while they are active.
//
// Made on first use with the silent backend and the repository's content/audio folder,
// so headless runs, the scenario driver and tests need no call at all. The windowed game
// calls install_audio with want_device set, before its first scene, to get a device.
//
// Positions. The engine keeps every voice's playback position itself, in seconds, and the
// backend only renders them, so a run without a device keeps exactly the state and
// positions of one with a device. Once a frame (a frame system, after the routines) every
// voice advances by the frame's real, unscaled time: audio is not game time, and sounds go
// on at time scale 0. A sound started or moved during a frame counts from that frame's
// start. A one-time voice ends when its position reaches the clip's length; a looping one
// wraps.
//
// The listener. While it is paused, sources that do not ignore the pause are silent and
// their positions hold still, sounds started during the pause included: they are kept
// (the source still reads as playing) and sound from where they were when the pause ends.
// Sources that ignore the pause (the background music, the pause menu's clicks) play on.
// The master volume (0..1) scales every source that does not ignore the listener volume.
// The pause, the master volume and the mixer's values persist across scene loads.
//
// Preparing. On the first audio pass of a newly loaded scene every clip it names (its
// sound sources' clips and its scripts' sound fields, on active and inactive objects) is
// looked up once and handed to the backend to prepare (the device decodes effects; music
// streams), so that no sound waits for its file when it first plays and a missing or
// broken file is reported when the scene loads, not when the player first hears the gap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace hw {

class Engine;
class AudioSource;
class Scene;

struct AudioSettings {
  std::string clip_folder;   // empty: the repository's content/audio
  bool want_device = false;  // try a sound device (else silent, as headless runs are)
};

class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // ---- the listener ----
  bool paused() const { return paused_; }
  void set_paused(bool on) { paused_ = on; }
  float volume() const { return volume_; }
  void set_volume(float v);  // clamped to 0..1; a value that is not a number is ignored

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }
  ClipLibrary& clips() { return clips_; }

  // ---- the backend ----
  AudioBackend& backend() { return *backend_; }
  // Moves every playing voice to another backend, where it goes on from its position.
  void use_backend(std::unique_ptr<AudioBackend> backend);

  // ---- used by AudioSource ----
  void add_source(AudioSource& s);
  void remove_source(AudioSource& s);
  const std::vector<AudioSource*>& sources() const { return sources_; }
  Engine& engine() const { return engine_; }

  // The frame pass: every registered source's voices advance by `seconds`.
  void advance(double seconds);

  // Looks up and prepares every clip the scene names (see above); the frame pass calls it
  // once per loaded scene. Returns the number of distinct clips.
  size_t prepare_scene(const Scene& scene);

 private:
  Engine& engine_;
  ClipLibrary clips_;
  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  bool paused_ = false;
  float volume_ = 1.0f;
  std::vector<AudioSource*> sources_;
  const Scene* prepared_scene_ = nullptr;  // the scene whose clips were prepared last
  int prepared_index_ = -1;
};

// The engine's Audio, set up as asked: the clip folder, and with want_device the SDL_mixer
// backend (its default driver, then its dummy driver), falling back to silent with one
// warning in the log. Call it before the first scene loads.
Audio& install_audio(Engine& engine, const AudioSettings& settings);

}  // namespace hw
