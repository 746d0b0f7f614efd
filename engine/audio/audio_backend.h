// Where sound goes: the device behind a small interface. The engine keeps every voice's
// state and position itself (audio.h) and tells the backend only what to sound now:
// start a clip at a position, change a voice's gain, stop it. A backend never decides
// that a voice ended; the engine's own bookkeeping does, the same with and without a
// device.
//
//   silent     plays nothing; used in headless runs, in tests and when no device opens.
//   SDL_mixer  one mixer channel per voice, the gain as the channel's volume. A looping
//              voice that starts mid-clip plays a rotated copy of the clip (the tail, then
//              the head), so that the loop stays seamless; a one-time voice that starts
//              mid-clip plays the clip's tail in place. Clips are decoded once and kept.
//              A clip of kStreamSeconds or longer (the music) is streamed from its file
//              instead, on SDL_mixer's one music stream; while that is taken, another long
//              clip is decoded like a short one.
//
// The rest of the engine never sees an SDL header: the SDL_mixer backend lives in its own
// file behind make_sdl_mixer_backend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hw {

struct AudioClip;
class Log;

// A voice in a backend; 0 is no voice (nothing was started).
using VoiceHandle = uint64_t;

// Clips at least this long are streamed by a device backend rather than decoded whole.
constexpr double kStreamSeconds = 20.0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // "silent", or "SDL_mixer (driver)".
  virtual std::string name() const = 0;
  // Starts `clip` at `offset` seconds (0 <= offset < its length), looping or once, at a
  // linear gain. 0 when it cannot be played (the backend logs why, once per clip).
  virtual VoiceHandle start(const AudioClip& clip, double offset, bool loop, float gain) = 0;
  virtual void set_gain(VoiceHandle voice, float gain) = 0;
  // Stops the voice at once.
  virtual void stop(VoiceHandle voice) = 0;
  // The engine's bookkeeping says a one-time voice has played to its end: forget it, but
  // let the device play out what it still holds of it.
  virtual void finish(VoiceHandle voice) = 0;
  // Gets a clip ready to start without delay (decoded once, kept); the scene's clips are
  // prepared when it loads, so the first play of a sound never waits for its file.
  virtual void prepare(const AudioClip& /*clip*/) {}
};

std::unique_ptr<AudioBackend> make_silent_backend();

// Opens the audio device through SDL_mixer: with the driver SDL picks (or the one named in
// SDL_AUDIODRIVER), then, when that fails, with SDL's "dummy" driver. Null when neither
// opens, with the reasons in `why`; the caller then uses the silent backend.
std::unique_ptr<AudioBackend> make_sdl_mixer_backend(Log& log, std::string& why);

}  // namespace hw
