/*
 * Resolves a sound's name to a clip record with its length, and generates the samples of the tone
 * that replaces a missing or unreadable file. The first lookup indexes the folder; each name's
 * result is then kept, so its file is read and its problem logged once. Changing the folder drops
 * both the index and the clips, which leaves references from earlier lookups dangling.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/audio/clip_file.h"
#include "engine/core/log.h"

namespace hw {

namespace fs = std::filesystem;

float tone_frequency(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // The remainder 0..24 counts semitones above 220 Hz: 12 gives 440 Hz, 24 gives 880 Hz.
  return 220.0f * std::pow(2.0f, static_cast<float>(h % 25u) / 12.0f);
}

std::vector<int16_t> tone_samples(float hz, double seconds, int sample_rate, int channels) {
  const size_t frames = static_cast<size_t>(std::llround(seconds * sample_rate));
  // Each fade lasts 1/200 s, 220 frames at 44100 Hz, but at most half the tone so that the two
  // never overlap.
  const size_t fade = std::min<size_t>(frames / 2, static_cast<size_t>(sample_rate / 200));
  std::vector<int16_t> out(frames * static_cast<size_t>(channels));
  constexpr double kTwoPi = 6.283185307179586;
  for (size_t i = 0; i < frames; ++i) {
    double envelope = 1.0;
    if (fade > 0 && i < fade) envelope = static_cast<double>(i) / fade;
    if (fade > 0 && frames - 1 - i < fade) envelope = static_cast<double>(frames - 1 - i) / fade;
    // A peak of 0.25 scales to about 8192, well inside the 16-bit range.
    const double v = 0.25 * envelope * std::sin(kTwoPi * hz * static_cast<double>(i) / sample_rate);
    const auto s = static_cast<int16_t>(std::lround(v * 32767.0));
    for (int c = 0; c < channels; ++c) out[i * channels + c] = s;
  }
  return out;
}

void ClipLibrary::set_folder(std::string folder) {
  // Setting the same folder again must keep the clips, or references already handed out would
  // dangle.
  if (folder == folder_) return;
  folder_ = std::move(folder);
  indexed_ = false;
  files_.clear();
  clips_.clear();
}

// Messages name files from the folder above the content folder ("content/audio/x.ogg").
std::string ClipLibrary::shown(const std::string& path) const {
  fs::path folder = fs::path(folder_).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();  // a trailing slash
  // With the folder "/g/content/audio" the base is "/g", so a file in it shows as
  // "content/audio/x.ogg".
  const fs::path base = folder.parent_path().parent_path();
  const fs::path rel = fs::path(path).lexically_normal().lexically_relative(base);
  return rel.empty() ? path : rel.generic_string();
}

void ClipLibrary::index_folder() {
  // Set before the checks, so a missing folder is not tried again on every lookup. Files added
  // later stay unseen until the folder changes.
  indexed_ = true;
  std::error_code ec;
  if (folder_.empty() || !fs::is_directory(folder_, ec)) return;
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (ext == ".ogg" || ext == ".wav") found.push_back(it->path());
  }
  // Directory order is unspecified; sorting fixes which file wins a shared name. Of "a/x.ogg" and
  // "b/x.wav", the first is kept, since emplace leaves an existing entry alone.
  std::sort(found.begin(), found.end());
  for (const fs::path& p : found) {
    const std::string name = p.stem().string();
    auto [it, fresh] = files_.emplace(name, p.string());
    if (!fresh)
      log_.warning(shown(p.string()) + " and " + shown(it->second) + " both name the sound \"" +
                   name + "\"; " + shown(it->second) + " is used");
  }
}

const AudioClip& ClipLibrary::get(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("a sound clip needs a name");
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!indexed_) index_folder();

  AudioClip clip;
  clip.name = std::string(name);
  char tone[64];
  if (auto f = files_.find(name); f != files_.end()) {
    ClipFileInfo info;
    std::string error;
    if (read_clip_file(f->second, info, error)) {
      clip.path = f->second;
      clip.seconds = info.seconds;
    } else {
      // The path stays empty here, which is what makes is_tone() true.
      clip.tone_hz = tone_frequency(name);
      clip.seconds = kToneSeconds;
      std::snprintf(tone, sizeof tone, "%.2f s tone of %.0f Hz", kToneSeconds, clip.tone_hz);
      log_.warning(shown(f->second) + ": " + error + "; the sound \"" + clip.name +
                   "\" plays as a generated " + tone + " instead");
    }
  } else {
    clip.tone_hz = tone_frequency(name);
    clip.seconds = kToneSeconds;
    std::snprintf(tone, sizeof tone, "%.2f s tone of %.0f Hz", kToneSeconds, clip.tone_hz);
    // Sounds may be added after the scenes that play them, so a missing file is an
    // ordinary line (the log file; the terminal only in verbose mode), once per clip.
    log_.write("audio: no sound file for \"" + clip.name + "\" (.ogg or .wav) in " +
               (folder_.empty() ? std::string("the clip folder") : shown(folder_)) +
               "; it plays as a generated " + tone);
  }
  // Map nodes do not move, so the returned reference survives later insertions. The key is copied
  // before the clip is moved from, as a pair builds its first member first.
  return clips_.emplace(clip.name, std::move(clip)).first->second;
}

}  // namespace hw
