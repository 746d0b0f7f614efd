// The SDL_mixer backend: one mixer channel per voice. The device is opened in one fixed
// format (44.1 kHz, 16-bit, stereo; SDL converts for the hardware), so that generated
// tones and voice offsets are plain byte arithmetic.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace hw {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = 2 * kChannels;
constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 512;

// A clip decoded into the device format.
struct LoadedClip {
  Mix_Chunk* chunk = nullptr;    // null: it could not be decoded
  std::vector<int16_t> samples;  // a generated tone's own buffer
};

// What a mixer channel plays for us.
struct Channel {
  VoiceHandle voice = 0;       // 0: free for a new voice once SDL has finished with it
  Mix_Chunk* view = nullptr;   // a chunk made for an offset start (freed on reuse)
  std::vector<Uint8> rotated;  // the buffer a looping offset start plays
};

class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend(Log& log, std::string driver) : log_(log), driver_(std::move(driver)) {
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannelCount)));
  }

  ~SdlMixerBackend() override {
    Mix_HaltChannel(-1);
    for (Channel& c : channels_) release_view(c);
    for (auto& [name, clip] : clips_)
      if (clip.chunk) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string name() const override { return "SDL_mixer (" + driver_ + ")"; }

  VoiceHandle start(const AudioClip& clip, double offset, bool loop, float gain) override {
    Mix_Chunk* chunk = loaded(clip);
    if (!chunk || chunk->alen < kFrameBytes) return 0;
    const int ch = free_channel();
    if (ch < 0) {
      if (!warned_full_)
        log_.warning("audio: all " + std::to_string(channels_.size()) +
                     " mixer channels are busy; a sound stays silent");
      warned_full_ = true;
      return 0;
    }
    Channel& c = channels_[static_cast<size_t>(ch)];
    release_view(c);
    Mix_Chunk* play = chunk;
    const Uint32 frames = chunk->alen / kFrameBytes;
    const auto at = static_cast<Uint32>(std::llround(std::max(0.0, offset) * kRate)) % frames;
    if (at > 0) {
      const Uint32 cut = at * kFrameBytes;
      if (loop) {
        // Tail then head: looping this plays the clip from `offset` round and round.
        c.rotated.resize(chunk->alen);
        std::copy(chunk->abuf + cut, chunk->abuf + chunk->alen, c.rotated.begin());
        std::copy(chunk->abuf, chunk->abuf + cut, c.rotated.begin() + (chunk->alen - cut));
        c.view = Mix_QuickLoad_RAW(c.rotated.data(), chunk->alen);
      } else {
        c.view = Mix_QuickLoad_RAW(chunk->abuf + cut, chunk->alen - cut);
      }
      if (!c.view) return 0;
      play = c.view;
    }
    Mix_Volume(ch, volume_of(gain));
    if (Mix_PlayChannel(ch, play, loop ? -1 : 0) < 0) return 0;
    c.voice = ++last_voice_;
    voices_[c.voice] = ch;
    return c.voice;
  }

  void set_gain(VoiceHandle voice, float gain) override {
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_Volume(it->second, volume_of(gain));
  }

  void stop(VoiceHandle voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second);
    channels_[static_cast<size_t>(it->second)].voice = 0;
    voices_.erase(it);
  }

  void finish(VoiceHandle voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    channels_[static_cast<size_t>(it->second)].voice = 0;  // reused once SDL is done with it
    voices_.erase(it);
  }

 private:
  static int volume_of(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  // A view chunk is only freed while its channel is silent (halted or finished).
  static void release_view(Channel& c) {
    if (c.view) Mix_FreeChunk(c.view);
    c.view = nullptr;
    c.rotated.clear();
  }

  // A channel no voice of ours holds and SDL has finished playing; more channels when all
  // are taken.
  int free_channel() {
    for (size_t i = 0; i < channels_.size(); ++i)
      if (channels_[i].voice == 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (channels_.size() >= kMaxChannelCount) return -1;
    const int before = static_cast<int>(channels_.size());
    const int now = Mix_AllocateChannels(std::min<int>(before * 2, kMaxChannelCount));
    if (now <= before) return -1;
    channels_.resize(static_cast<size_t>(now));
    return before;
  }

  Mix_Chunk* loaded(const AudioClip& clip) {
    auto it = clips_.find(clip.name);
    if (it != clips_.end()) return it->second.chunk;
    LoadedClip& l = clips_[clip.name];
    if (clip.is_tone()) {
      l.samples = tone_samples(clip.tone_hz, clip.seconds, kRate, kChannels);
      l.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(l.samples.data()),
                                  static_cast<Uint32>(l.samples.size() * sizeof(int16_t)));
    } else {
      l.chunk = Mix_LoadWAV(clip.path.c_str());
      if (!l.chunk)
        log_.error(clip.path + ": SDL_mixer cannot decode it (" + Mix_GetError() +
                   "); the sound \"" + clip.name + "\" stays silent");
    }
    return l.chunk;
  }

  Log& log_;
  std::string driver_;
  std::vector<Channel> channels_;
  std::map<VoiceHandle, int> voices_;
  std::map<std::string, LoadedClip> clips_;
  VoiceHandle last_voice_ = 0;
  bool warned_full_ = false;
};

// Opens the audio subsystem and the mixer device; false with the reason.
bool open_device(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
    why = std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ": " +
          Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<AudioBackend> make_sdl_mixer_backend(Log& log, std::string& why) {
  std::string first;
  bool open = open_device(first);
  if (!open) {
    // The default choice fails on machines without sound (ALSA finds no card): the dummy
    // driver still runs the mixer, so the game plays on with its timing intact.
    std::string second;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open = open_device(second);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!open) {
      why = first + "; dummy driver: " + second;
      return nullptr;
    }
    log.warning("audio: no sound device (" + first + "); SDL's dummy driver plays instead");
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::make_unique<SdlMixerBackend>(log, driver ? driver : "?");
}

}  // namespace hw
