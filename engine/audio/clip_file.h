// Sound files on disk: how long a WAV or Ogg (Vorbis or Opus) file plays, read from its
// headers alone, without decoding a sample. The engine keeps every playback position
// itself (audio.h), so it needs each clip's length whether or not a device plays it.
#pragma once

#include <string>

namespace hw {

struct ClipFileInfo {
  double seconds = 0.0;
  int sample_rate = 0;
  int channels = 0;
};

// Reads the file's length. False with `error` saying what is wrong with it ("not a WAV or
// Ogg file", "no data chunk", ...); the message does not repeat the path.
bool read_clip_file(const std::string& path, ClipFileInfo& info, std::string& error);

}  // namespace hw
