// The pictures and sounds of a content folder, decoded one by one: every PNG of DIR/art and
// every Ogg or WAV file under DIR/audio (the files the game finds its pictures and sounds
// in). Each broken file gets one message naming it relative to the folder that holds DIR
// ("content/art/Slot_pusto.png: empty file"): an entry whose file is missing (a dangling
// link) or cannot be read, an empty file, or one that does not decode. A PNG is decoded to
// its pixels; an Ogg file has every page checked against its checksum and must hold a
// Vorbis or Opus stream with audio; a WAV file needs its format chunk and a data chunk
// holding all the samples it announces.
#pragma once

#include <string>
#include <vector>

namespace hw {

// The problems found, in file order; empty when every file decodes.
std::vector<std::string> check_media(const std::string& content_dir);

}  // namespace hw
