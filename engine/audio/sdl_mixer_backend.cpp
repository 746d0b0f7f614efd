// The SDL_mixer backend: one mixer channel per voice. The device is opened in one fixed
// format (44.1 kHz, 16-bit, stereo; SDL converts for the hardware), so that generated
// tones and voice offsets are plain byte arithmetic. Long clips (the music) stream on
// SDL_mixer's music stream instead of being decoded whole.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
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

// Decoding off the main thread. prepare() queues a clip's file and a worker decodes it
// into a chunk, so a scene's load does not wait for its sounds. take() hands a decoded
// chunk over: a clip still queued is taken off the queue and decoded at once on the
// caller's thread, one the worker is decoding is waited for. Mix_LoadWAV touches nothing
// the mixing thread or the main thread uses (only the device format, fixed once open).
class Decoder {
 public:
  Decoder()
      : thread_(SDL_CreateThread(
            [](void* self) {
              static_cast<Decoder*>(self)->run();
              return 0;
            },
            "hw-audio-decoder", this)) {}
  ~Decoder() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_) SDL_WaitThread(thread_, nullptr);
    for (auto& [name, d] : done_)
      if (d.chunk) Mix_FreeChunk(d.chunk);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // False when the worker could not start: the clip is then decoded when it first plays.
  bool queue(const std::string& name, const std::string& path) {
    if (!thread_) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back({name, path});
    }
    wake_.notify_all();
    return true;
  }

  // The clip's chunk (null, with the reason in `error`, when it did not decode); false
  // when it was never queued.
  bool take(const std::string& name, Mix_Chunk*& chunk, std::string& error) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
      if (it->name != name) continue;
      const std::string path = it->path;
      queue_.erase(it);
      lock.unlock();
      chunk = Mix_LoadWAV(path.c_str());
      if (!chunk) error = Mix_GetError();
      return true;
    }
    finished_.wait(lock, [&] { return busy_ != name; });
    auto d = done_.find(name);
    if (d == done_.end()) return false;
    chunk = d->second.chunk;
    error = d->second.error;
    done_.erase(d);
    return true;
  }

 private:
  struct Job {
    std::string name, path;
  };
  struct Done {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };

  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_) break;
      Job job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = job.name;
      lock.unlock();
      Done d;
      d.chunk = Mix_LoadWAV(job.path.c_str());
      if (!d.chunk) d.error = Mix_GetError();  // SDL keeps errors per thread
      lock.lock();
      done_[job.name] = std::move(d);
      busy_.clear();
      finished_.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup();  // what SDL keeps for this thread (a failed decode's error text)
  }

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> queue_;
  std::map<std::string, Done> done_;
  std::string busy_;  // the clip the worker decodes now
  bool stop_ = false;
  SDL_Thread* thread_;  // last: it starts once everything above exists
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
    decoder_.reset();  // its worker may be inside SDL_mixer: done before the device closes
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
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
    if (streams(clip) && music_voice_ == 0) {
      if (VoiceHandle v = start_stream(clip, offset, loop, gain)) return v;
    }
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
    if (voice != 0 && voice == music_voice_) Mix_VolumeMusic(volume_of(gain));
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_Volume(it->second, volume_of(gain));
  }

  void stop(VoiceHandle voice) override {
    if (voice != 0 && voice == music_voice_) {
      Mix_HaltMusic();
      music_voice_ = 0;
      return;
    }
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second);
    channels_[static_cast<size_t>(it->second)].voice = 0;
    voices_.erase(it);
  }

  void finish(VoiceHandle voice) override {
    if (voice != 0 && voice == music_voice_) {
      music_voice_ = 0;  // the stream plays out what it holds; the next start replaces it
      return;
    }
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

  void prepare(const AudioClip& clip) override {
    if (streams(clip)) {
      // Opened when it starts (its headers only): a scene names every level's track, and
      // the one stream is best left to the one that plays.
    } else if (clip.is_tone()) {
      loaded(clip);
    } else if (!clips_.count(clip.name) && !queued_.count(clip.name) &&
               decoder_->queue(clip.name, clip.path)) {
      queued_.insert(clip.name);
    }
  }

  // The music: long clips from a file stream rather than sit decoded in memory.
  static bool streams(const AudioClip& clip) {
    return !clip.is_tone() && clip.seconds >= kStreamSeconds;
  }

  // The stream of the clip, opened once (the file's headers only); null when SDL_mixer
  // cannot open it, and the clip is then decoded like a short one.
  Mix_Music* open_stream(const AudioClip& clip) {
    if (music_ && music_clip_ == clip.name) return music_;
    if (unstreamable_.count(clip.name)) return nullptr;
    if (music_voice_ != 0) return nullptr;  // the stream is taken; it stays as it is
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(clip.path.c_str());
    music_clip_ = music_ ? clip.name : std::string();
    if (!music_) unstreamable_.insert(clip.name);
    return music_;
  }

  VoiceHandle start_stream(const AudioClip& clip, double offset, bool loop, float gain) {
    Mix_Music* m = open_stream(clip);
    if (!m) return 0;
    Mix_VolumeMusic(volume_of(gain));
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) return 0;
    if (offset > 0.0) Mix_SetMusicPosition(offset);
    music_voice_ = ++last_voice_;
    return music_voice_;
  }

  Mix_Chunk* loaded(const AudioClip& clip) {
    auto it = clips_.find(clip.name);
    if (it != clips_.end()) return it->second.chunk;
    LoadedClip& l = clips_[clip.name];
    if (!clip.is_tone()) {
      std::string error;
      if (!queued_.count(clip.name) || !decoder_->take(clip.name, l.chunk, error)) {
        l.chunk = Mix_LoadWAV(clip.path.c_str());
        if (!l.chunk) error = Mix_GetError();
      }
      queued_.erase(clip.name);
      if (l.chunk) return l.chunk;
      // A file whose headers read well but whose audio does not decode: the name's tone
      // plays instead, as for a file that cannot be read at all (audio_clip.h).
      log_.warning(clip.path + ": SDL_mixer cannot decode it (" + error + "); the sound \"" +
                   clip.name + "\" plays as a generated tone instead");
    }
    const float hz = clip.is_tone() ? clip.tone_hz : tone_frequency(clip.name);
    const double seconds = clip.is_tone() ? clip.seconds : kToneSeconds;
    l.samples = tone_samples(hz, seconds, kRate, kChannels);
    l.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(l.samples.data()),
                                static_cast<Uint32>(l.samples.size() * sizeof(int16_t)));
    return l.chunk;
  }

  Log& log_;
  std::string driver_;
  std::vector<Channel> channels_;
  std::map<VoiceHandle, int> voices_;
  std::map<std::string, LoadedClip> clips_;
  Mix_Music* music_ = nullptr;  // the open stream, of the clip music_clip_
  std::string music_clip_;
  VoiceHandle music_voice_ = 0;  // the voice playing on the stream; 0 while it is free
  std::set<std::string> unstreamable_;
  std::set<std::string> queued_;  // clips handed to the decoder and not yet taken
  std::unique_ptr<Decoder> decoder_ = std::make_unique<Decoder>();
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
