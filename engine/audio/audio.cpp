/*
 * Ties sound to the engine's frame: a stage prepares the clips of a newly seen scene, then moves
 * the registered sources' voices on by real time. Clip names travel from scene objects through the
 * clip library to the backend. The source list holds plain pointers, so a source must be removed
 * before it is destroyed. install_audio fetches the service and sets its folder and backend.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/scene/content_source.h"

namespace hw {

namespace {
// Last of the modules' Frame stages: sound follows the frame's final positions.
constexpr int kAudioStage = 400;
}  // namespace

Audio::Audio(Engine& engine)
    : engine_(engine), clips_(engine.log()), backend_(make_silent_backend()) {
  clips_.set_folder(default_content_dir() + "/audio");
  engine.add_stage(Stage::Frame, kAudioStage, "audio", [this](float) {
    // A new scene can land at a freed one's address, so the build index is compared as well. The
    // stored pointer is only compared, never followed.
    if (const Scene* scene = engine_.scene();
        scene && (scene != prepared_scene_ || scene->build_index() != prepared_index_)) {
      prepared_scene_ = scene;
      prepared_index_ = scene->build_index();
      prepare_scene(*scene);
    }
    advance(engine_.time().unscaled_delta);
  });
}

namespace {

// The clip names a sound field's value holds: a name, or a list of them.
void sound_names(const Value& v, std::set<std::string>& out) {
  // Empty names are left out because ClipLibrary::get throws on them.
  if (v.kind == Value::Kind::String && !v.text.empty()) out.insert(v.text);
  if (v.kind == Value::Kind::List)
    for (const Value& item : v.list) sound_names(item, out);
}

void collect_clips(const GameObject& o, std::set<std::string>& out) {
  for (const auto& c : o.components()) {
    if (const auto* source = dynamic_cast<const AudioSource*>(c.get())) {
      if (!source->clip().empty()) out.insert(source->clip());
    } else if (const auto* script = dynamic_cast<const Script*>(c.get())) {
      for (const FieldInfo& f : script->class_info().fields) {
        const bool sound = f.kind == FieldKind::Sound ||
                           (f.kind == FieldKind::List && f.element == FieldKind::Sound);
        // The cast to const void* gives the start of the complete object, which can differ from
        // the address of its Script base.
        if (sound) sound_names(f.get(dynamic_cast<const void*>(script)), out);
      }
    }
  }
  for (const auto& child : o.children()) collect_clips(*child, out);
}

}  // namespace

size_t Audio::prepare_scene(const Scene& scene) {
  std::set<std::string> names;
  for (const auto& root : scene.roots()) collect_clips(*root, names);
  for (const std::string& name : names) backend_->prepare(clips_.get(name));
  return names.size();
}

Audio::~Audio() {
  // Sources outliving the service (a scene kept by hand past its engine) must not call back.
  for (AudioSource* s : sources_) s->service_gone();
}

void Audio::set_volume(float v) {
  // std::clamp would pass NaN through, since both its comparisons come out false.
  if (std::isnan(v)) return;
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

void Audio::use_backend(std::unique_ptr<AudioBackend> backend) {
  // Detach before the swap: the voices' handles belong to the old backend and mean nothing to the
  // new one.
  for (AudioSource* s : sources_) s->detach_backend();
  backend_ = std::move(backend);
  prepared_scene_ = nullptr;  // the new backend prepares the scene's clips afresh
  // A pass of zero seconds lets voices restart on the new backend without moving their positions.
  for (AudioSource* s : sources_) s->advance(0.0);
}

void Audio::add_source(AudioSource& s) {
  // A source listed twice would advance twice per frame.
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void Audio::remove_source(AudioSource& s) { std::erase(sources_, &s); }

void Audio::advance(double seconds) {
  // The list must not change during this loop, as adding or erasing would invalidate its
  // iterators.
  for (AudioSource* s : sources_) s->advance(seconds);
}

Audio& install_audio(Engine& engine, const AudioSettings& settings) {
  Audio& audio = engine.service<Audio>();
  audio.clips().set_folder(settings.clip_folder.empty() ? default_content_dir() + "/audio"
                                                        : settings.clip_folder);
  if (settings.want_device) {
    // A prefix test, because the name goes on with the driver in brackets.
    if (audio.backend().name().rfind("SDL_mixer", 0) == 0) return audio;  // already open
    std::string why;
    if (auto device = make_sdl_mixer_backend(engine.log(), why))
      audio.use_backend(std::move(device));
    else
      engine.log().warning("audio: no sound device could be opened (" + why +
                           "); the game runs silent");
  } else if (audio.backend().name() != "silent") {
    audio.use_backend(make_silent_backend());
  }
  return audio;
}

}  // namespace hw
