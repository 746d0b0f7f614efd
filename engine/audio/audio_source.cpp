/*
 * Plays clips for one object as a list of voices, each with its own position, length and backend
 * handle. The voice started by play, when there is one, stands first, and one-shots follow; the
 * code tells them apart by the front entry. A handle of 0 means the backend sounds nothing for a
 * voice that is still kept. Once a frame advance starts voices that lack a handle, moves
 * positions, ends one-time voices and sends changed gains. The last part reads sources from scene
 * files and exposes them as driver properties.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/properties.h"
#include "engine/core/scene.h"
#include "engine/scene/component_loader.h"

namespace hw {

namespace {

// A position this close to a one-time clip's end counts as the end (float frame times).
constexpr double kEndEpsilon = 1e-6;

}  // namespace

AudioSource::~AudioSource() {
  if (!registered_) return;
  for (Voice& v : voices_) stop_voice(v);
  registered_->remove_source(*this);
}

Audio& AudioSource::audio() const { return engine().service<Audio>(); }

bool AudioSource::can_play() const {
  return alive() && enabled() && game_object().active_in_hierarchy() && !game_object().destroyed();
}

bool AudioSource::held() const { return !ignore_pause_ && registered_ && registered_->paused(); }

float AudioSource::gain() const {
  const Audio& a = audio();
  float g = volume_ * a.mixer().group_gain(group_);
  if (!ignore_volume_) g *= a.volume();
  return g;
}

// Brings a time into 0 <= p < length: for a 2 s clip, 5 becomes 1 and -0.5 becomes 1.5. A time
// that is not finite or a length of zero gives 0.
double AudioSource::wrapped(double seconds, double length) const {
  if (!std::isfinite(seconds) || !(length > 0.0)) return 0.0;
  double p = std::fmod(seconds, length);
  if (p < 0.0) p += length;
  // A tiny negative remainder plus the length can round up to the length itself, which the backend
  // does not accept as an offset.
  return p < length ? p : 0.0;
}

// ---- settings ----

void AudioSource::set_clip(std::string_view name) {
  if (name == clip_) return;
  clip_ = std::string(name);
  next_start_ = 0.0;
  // A change of clip ends the source's own voice but leaves one-shots playing, and the new clip
  // waits for play.
  if (!voices_.empty() && !voices_.front().one_shot) {
    stop_voice(voices_.front());
    voices_.erase(voices_.begin());
  }
}

void AudioSource::set_loop(bool on) {
  loop_ = on;
  if (voices_.empty() || voices_.front().one_shot || voices_.front().loop == on) return;
  Voice& own = voices_.front();
  own.loop = on;
  if (own.handle) {  // the backend plays it the new way from where it is
    stop_voice(own);
    start_voice(own);
  }
}

void AudioSource::set_volume(float v) {
  if (std::isnan(v)) return;
  // Nothing is sent to the backend here; the next advance sees the new gain and passes it on.
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::set_group(std::string_view group) {
  // Checked before the assignment, so a refused name leaves the old group in place.
  if (!AudioMixer::has_group(group))
    throw std::invalid_argument("no mixer group \"" + std::string(group) + "\"");
  group_ = std::string(group);
}

// ---- playing ----

void AudioSource::start_voice(Voice& v) {
  // During a pause the voice keeps handle 0, and advance starts it once the pause is over.
  if (!registered_ || held()) return;
  const AudioClip& clip = registered_->clips().get(v.clip);
  // Remembered so that advance can tell when the gain has changed.
  v.sent_gain = gain() * v.scale;
  // A failed start also leaves 0: advance tries again next frame, while the position moves on and
  // a one-time voice still ends on time.
  v.handle = registered_->backend().start(clip, v.position, v.loop, v.sent_gain);
}

void AudioSource::stop_voice(Voice& v) {
  if (v.handle && registered_) registered_->backend().stop(v.handle);
  v.handle = 0;
}

void AudioSource::ensure_registered() {
  if (registered_) return;
  registered_ = &audio();
  registered_->add_source(*this);
}

void AudioSource::play() {
  if (clip_.empty() || !can_play()) return;
  ensure_registered();
  Audio& a = *registered_;
  const AudioClip& clip = a.clips().get(clip_);
  // Playing again replaces the source's own voice instead of layering a second one; one-shots go
  // on.
  if (!voices_.empty() && !voices_.front().one_shot) {
    stop_voice(voices_.front());
    voices_.erase(voices_.begin());
  }
  Voice v;
  v.clip = clip_;
  v.length = clip.seconds;
  v.loop = loop_;
  // The start position left by set_time is used once; the next play begins at 0 unless it is set
  // again.
  v.position = wrapped(next_start_, clip.seconds);
  next_start_ = 0.0;
  // Put at the front, where the other methods look for the source's own voice.
  voices_.insert(voices_.begin(), std::move(v));
  start_voice(voices_.front());
  engine().count_event("played", clip_);
}

void AudioSource::play_one_shot(std::string_view name, float volume_scale) {
  if (name.empty() || !can_play()) return;
  ensure_registered();
  const AudioClip& clip = registered_->clips().get(name);
  Voice v;
  v.clip = std::string(name);
  v.length = clip.seconds;
  v.one_shot = true;
  // The scale has no upper limit here; a negative one becomes silence and NaN counts as 1.
  v.scale = std::isnan(volume_scale) ? 1.0f : std::max(volume_scale, 0.0f);
  // Added at the back, so the front place stays with the source's own voice.
  voices_.push_back(std::move(v));
  start_voice(voices_.back());
  engine().count_event("played", clip.name);
}

void AudioSource::stop() {
  for (Voice& v : voices_) stop_voice(v);
  voices_.clear();
  next_start_ = 0.0;
}

float AudioSource::time() const {
  // Without a voice of its own, the source reports where the next play will begin.
  if (!voices_.empty() && !voices_.front().one_shot)
    return static_cast<float>(voices_.front().position);
  return static_cast<float>(next_start_);
}

void AudioSource::set_time(float seconds) {
  if (clip_.empty() || !alive()) {
    next_start_ = 0.0;
    return;
  }
  const double length = engine().service<Audio>().clips().get(clip_).seconds;
  // Times past the end wrap even for a clip that does not loop: 3.5 s in a 3 s clip becomes 0.5 s.
  const double at = wrapped(seconds, length);
  if (voices_.empty() || voices_.front().one_shot) {
    next_start_ = at;
    return;
  }
  Voice& own = voices_.front();
  own.position = at;
  // The backend has no call to move a voice, so it is stopped and started at the new position. A
  // voice without a handle gets there when it next starts.
  if (own.handle) {
    stop_voice(own);
    start_voice(own);
  }
}

// ---- the object tree and the frame pass ----

// A script woken with a parent object may play this source before its own activation
// notice arrives: whichever comes first registers it.
void AudioSource::on_become_active() {
  ensure_registered();
  if (play_on_active_) play();
}

void AudioSource::on_become_inactive() {
  // Stopping comes first, because stop_voice reaches the backend through registered_.
  stop();
  if (registered_) registered_->remove_source(*this);
  registered_ = nullptr;
}

void AudioSource::detach_backend() {
  // Clears the handles but keeps the voices and their positions, so advance can start them again
  // on another backend.
  for (Voice& v : voices_) stop_voice(v);
}

void AudioSource::service_gone() {
  // The service's destructor calls this while its backend still exists; once registered_ is null,
  // the source's own destructor leaves the service alone.
  detach_backend();
  registered_ = nullptr;
}

void AudioSource::advance(double seconds) {
  if (!registered_ || voices_.empty()) return;
  const bool hold = held();
  const float g = gain();
  AudioBackend& backend = registered_->backend();
  // The index moves on by hand, because erasing a finished voice brings the next one to the same
  // place.
  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    if (hold) {
      stop_voice(v);  // silent, and kept where it is
      ++i;
      continue;
    }
    // Starts voices that were held, detached or refused. It comes before the position moves, so
    // the sound begins where the voice stood at the frame's start.
    if (!v.handle) start_voice(v);
    v.position += seconds;
    if (!v.loop && v.position + kEndEpsilon >= v.length) {
      // Calls finish and not stop, so the device can play out the tail it still holds.
      if (v.handle) backend.finish(v.handle);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Keeps the overshoot: in a 2 s loop, 1.9 s plus a 0.2 s frame gives 0.1 s, not 0.
    if (v.loop) v.position = wrapped(v.position, v.length);
    // A voice started just above has already been given this gain, so it is not sent twice.
    if (v.handle && g * v.scale != v.sent_gain) {
      v.sent_gain = g * v.scale;
      backend.set_gain(v.handle, v.sent_gain);
    }
    ++i;
  }
}

// ---- scene files ----

namespace {

// The checked settings of one audio entry, passed from the read step to the build step.
struct AudioSpec {
  std::string clip;
  bool loop = false;
  float volume = 1.0f;
  std::string group;
  bool play_on_active = false;
  bool ignore_listener_pause = false;
  bool ignore_listener_volume = false;
};

// The initializer does the registering, at static initialization; the constant itself carries no
// further meaning.
const bool kAudioLoader = register_component_loader({
    .key = "audio",
    .schema = nlohmann::json::parse(R"({
      "type": "object", "additionalProperties": false,
      "properties": {
        "clip": {"type": "string"},
        "loop": {"type": "boolean"},
        "volume": {"type": "number", "minimum": 0, "maximum": 1},
        "group": {"type": "string"},
        "play_on_active": {"type": "boolean"},
        "ignore_listener_pause": {"type": "boolean"},
        "ignore_listener_volume": {"type": "boolean"}
      }
    })"),
    .read =
        [](const nlohmann::json& j, const ComponentReadContext& where) {
          auto form = std::make_shared<AudioSpec>();
          if (j.contains("clip")) {
            std::string clip = j["clip"].get<std::string>();
            // The prefix is optional: "sound:Zvuk_lampa" and "Zvuk_lampa" name the same clip, and
            // "sound:" alone fails as empty.
            if (clip.rfind("sound:", 0) == 0) clip.erase(0, 6);
            if (clip.empty())
              where.fail_at("clip", "a clip needs a name (leave \"clip\" out for none)");
            form->clip = std::move(clip);
          }
          form->loop = j.value("loop", false);
          form->volume = j.value("volume", 1.0f);
          form->group = j.value("group", std::string());
          // An empty group passes, as it means Master. Checking here reports a wrong name with its
          // place in the scene file, before set_group would throw.
          if (!AudioMixer::has_group(form->group)) {
            std::string names;
            for (const std::string& g : AudioMixer::group_names())
              names += (names.empty() ? "" : ", ") + g;
            where.fail_at("group",
                          "no mixer group \"" + form->group + "\" (there are " + names + ")");
          }
          form->play_on_active = j.value("play_on_active", false);
          form->ignore_listener_pause = j.value("ignore_listener_pause", false);
          form->ignore_listener_volume = j.value("ignore_listener_volume", false);
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& form = *static_cast<const AudioSpec*>(parsed);
          // Made now, outside any frame, so the service's frame system is in place early.
          o.scene().engine().service<Audio>();
          auto s = std::make_unique<AudioSource>();
          s->set_clip(form.clip);
          s->set_loop(form.loop);
          s->set_volume(form.volume);
          s->set_play_on_active(form.play_on_active);
          s->set_ignore_listener_pause(form.ignore_listener_pause);
          s->set_ignore_listener_volume(form.ignore_listener_volume);
          s->set_group(form.group);
          // Added after the settings are in place, since on_become_active reads them to decide
          // whether and how to play.
          o.add_component(std::move(s));
        },
    .link = {},
});

// ---- driver properties ----

const bool kAudioProperties = register_properties([](PropertyRegistry& r) {
  r.component_type<AudioSource>()
      .add<AudioSource>(
          "playing", [](const AudioSource& s) { return Value::of(s.playing()); },
          [](AudioSource& s, const Value& v) {
            // Writing true to a source that already plays restarts its clip, because play replaces
            // the running voice.
            if (property_bool(v, "Audio.playing"))
              s.play();
            else
              s.stop();
          })
      .add<AudioSource>(
          "clip", [](const AudioSource& s) { return Value::of(s.clip()); },
          [](AudioSource& s, const Value& v) { s.set_clip(property_string(v, "Audio.clip")); })
      .add<AudioSource>(
          "time", [](const AudioSource& s) { return Value::of(s.time()); },
          [](AudioSource& s, const Value& v) { s.set_time(property_number(v, "Audio.time")); });

  // The name is handed to the mixer as it is, so a parameter added there needs no entry here.
  r.engine_group("Mixer").add(
      "*",
      [](Engine& e, std::string_view name) {
        const auto db = e.service<Audio>().mixer().get_float(name);
        if (!db) throw PropertyError("the mixer has no parameter \"" + std::string(name) + "\"");
        return Value::of(*db);
      },
      [](Engine& e, std::string_view name, const Value& v) {
        const float db = property_number(v, "Mixer." + std::string(name));
        if (!e.service<Audio>().mixer().set_float(name, db))
          throw PropertyError("the mixer has no parameter \"" + std::string(name) + "\"");
      });
  r.engine_group("Listener")
      .add(
          "paused",
          [](Engine& e, std::string_view) { return Value::of(e.service<Audio>().paused()); },
          [](Engine& e, std::string_view, const Value& v) {
            // This sets a flag; sources fall silent or resume at their next advance.
            e.service<Audio>().set_paused(property_bool(v, "Listener.paused"));
          })
      .add(
          "volume",
          [](Engine& e, std::string_view) { return Value::of(e.service<Audio>().volume()); },
          [](Engine& e, std::string_view, const Value& v) {
            // Clamped by the service, so writing 1.5 reads back as 1.
            e.service<Audio>().set_volume(property_number(v, "Listener.volume"));
          });
});

}  // namespace

}  // namespace hw
