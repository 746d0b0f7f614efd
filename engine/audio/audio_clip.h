// Sound clips by name. A clip is an OGG or WAV file anywhere under the clip folder
// (content/audio), named by its file name without the extension ("Zvuk_lampa.ogg" is the
// clip "Zvuk_lampa"); the game's own are made by tools/sound/make-sounds.py.
//
// A file that cannot be read (a damaged download, a cut-off copy) plays as a short
// generated tone with a pitch fixed by the name, so the game goes on and the moment stays
// audible; it is reported once, as a warning naming the file and the problem.
//
// A name with no file at all plays as that tone too, reported once as an ordinary line of
// the engine log: test scenes and content still being made use it. The game's content
// never does: --check-content names every clip without a file (clip_use_check.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Log;

// The length of a generated tone.
constexpr double kToneSeconds = 0.3;

struct AudioClip {
  std::string name;
  std::string path;      // the file; empty for a generated tone
  double seconds = 0.0;  // how long it plays once
  float tone_hz = 0.0f;  // the pitch of a generated tone (0 for a file)

  bool is_tone() const { return path.empty(); }
};

// The pitch of a name's tone: one of the 25 semitones from 220 Hz to 880 Hz, always the
// same for the same name.
float tone_frequency(std::string_view name);

// A tone's interleaved 16-bit samples: a sine with short fades at both ends, so that it
// starts and stops without a click.
std::vector<int16_t> tone_samples(float hz, double seconds, int sample_rate, int channels);

class ClipLibrary {
 public:
  explicit ClipLibrary(Log& log) : log_(log) {}

  // The folder clips are found in. Changing it forgets every clip (the same folder again
  // changes nothing): set it before the first sound plays.
  void set_folder(std::string folder);
  const std::string& folder() const { return folder_; }

  // The clip of that name, looked up (and reported, when it is a tone) on first use. The
  // reference stays valid until the folder changes. An empty name is not a clip:
  // std::invalid_argument.
  const AudioClip& get(std::string_view name);

 private:
  void index_folder();
  std::string shown(const std::string& path) const;

  Log& log_;
  std::string folder_;
  bool indexed_ = false;
  std::map<std::string, std::string, std::less<>> files_;  // clip name -> file
  std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace hw
