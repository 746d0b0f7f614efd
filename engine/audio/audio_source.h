// A sound source ("Audio" in scene files and the scenario driver): a component that plays
// its own clip (looping or once) and any number of one-shot clips, routed to a mixer group.
//
//   play()                the own clip from the start, or from the position set_time gave
//                         while it was stopped; playing again restarts it
//   play_one_shot(clip)   a clip once, on top of whatever plays: one-shots overlap
//   stop()                the own clip and every one-shot still playing on this source
//   playing()             the own clip or a one-shot is playing (held by the listener's
//                         pause counts as playing)
//   time() / set_time(s)  the own clip's position in seconds; while stopped, where the
//                         next play() starts. A position past the clip's end wraps round
//                         (a negative one from the end); it never fails.
//
// Every start of a clip, own or one-shot, counts engine.count_event("played", clip).
// Only an active source plays: on an inactive object (or a disabled source) play and
// play_one_shot do nothing, and switching the object off stops everything it plays. A
// source with play_on_active set is an emitter: it plays its clip whenever its object
// becomes active, and stops when it goes inactive.
//
// Scene files:
//   "audio": {"clip": "Zvuk_lampa", "loop": false, "volume": 1, "group": "Sound",
//             "play_on_active": false, "ignore_listener_pause": false,
//             "ignore_listener_volume": false}
// every key optional; "clip" is the clip's name ("sound:NAME" is accepted too) and "group"
// a mixer group of audio_mixer.h (default Master).
//
// Driver properties: Audio.playing (set true plays, false stops), Audio.clip, Audio.time;
// Mixer.NAME (an exposed parameter, dB), Listener.paused, Listener.volume.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/component.h"

namespace hw {

class Audio;
struct AudioClip;

class AudioSource : public Component {
 public:
  static constexpr std::string_view kTypeName = "Audio";
  std::string_view type_name() const override { return kTypeName; }

  // A clip playing on the source: the own clip or a one-shot.
  struct Voice {
    std::string clip;
    double position = 0.0;  // seconds into the clip
    double length = 0.0;
    bool loop = false;
    bool one_shot = false;
    float scale = 1.0f;       // a one-shot's own volume factor
    VoiceHandle handle = 0;   // its voice in the backend; 0 while silent (held, or none)
    float sent_gain = -1.0f;  // the gain the backend was last given
  };

  AudioSource() = default;
  ~AudioSource() override;

  // ---- settings ----
  const std::string& clip() const { return clip_; }
  // Another clip stops the own clip (one-shots play on) and forgets a set_time position.
  void set_clip(std::string_view name);
  void set_clip(const SoundRef& clip) { set_clip(clip.name()); }
  bool loop() const { return loop_; }
  void set_loop(bool on);
  float volume() const { return volume_; }
  void set_volume(float v);  // clamped to 0..1
  const std::string& group() const { return group_; }
  // A mixer group's name ("" for Master); std::invalid_argument for an unknown one.
  void set_group(std::string_view group);
  bool ignore_listener_pause() const { return ignore_pause_; }
  void set_ignore_listener_pause(bool on) { ignore_pause_ = on; }
  bool ignore_listener_volume() const { return ignore_volume_; }
  void set_ignore_listener_volume(bool on) { ignore_volume_ = on; }
  bool play_on_active() const { return play_on_active_; }
  void set_play_on_active(bool on) { play_on_active_ = on; }

  // ---- playing ----
  void play();
  void play_one_shot(std::string_view clip, float volume_scale = 1.0f);
  void play_one_shot(const SoundRef& clip, float volume_scale = 1.0f) {
    play_one_shot(std::string_view(clip.name()), volume_scale);
  }
  void stop();
  bool playing() const { return !voices_.empty(); }
  float time() const;
  void set_time(float seconds);

  // What plays now, the own clip first when it plays.
  const std::vector<Voice>& voices() const { return voices_; }
  // The linear gain the source plays at: its volume, its group's gain up the mixer, and
  // the master volume unless it ignores it. One-shots multiply in their own scale.
  float gain() const;
  // Silent for the listener's pause: its voices hold still.
  bool held() const;

  // ---- used by the object tree and the Audio service ----
  void on_become_active() override;
  void on_become_inactive() override;
  void advance(double seconds);
  // Forgets every backend voice (they restart from their positions at the next pass).
  void detach_backend();
  // The Audio service is going away before the source.
  void service_gone();

 private:
  bool can_play() const;
  void ensure_registered();
  Audio& audio() const;
  void start_voice(Voice& v);
  void stop_voice(Voice& v);
  double wrapped(double seconds, double length) const;

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  std::string group_;
  bool ignore_pause_ = false;
  bool ignore_volume_ = false;
  bool play_on_active_ = false;
  double next_start_ = 0.0;  // where play() starts: set_time while stopped
  std::vector<Voice> voices_;
  Audio* registered_ = nullptr;
};

}  // namespace hw
