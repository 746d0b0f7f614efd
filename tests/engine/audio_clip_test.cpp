// Clip files and the clip library: lengths read from headers, tones for names without a
// file, and clear messages for files that cannot be read.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/clip_file.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

const std::string kClips = HW_TEST_DIR "/fixtures/audio/clips";

// Writes the low byte first, as both WAV and Ogg store their numbers: 44100 is 0xAC44 and becomes
// 44 AC 00 00.
std::string le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}
// Widening first and keeping two bytes works because the low half comes first: 312 is 0x0138 and
// becomes 38 01.
std::string le16(uint16_t v) { return le32(v).substr(0, 2); }
std::string le64(uint64_t v) {
  return le32(static_cast<uint32_t>(v)) + le32(static_cast<uint32_t>(v >> 32));
}

// A 16-byte "fmt " chunk for 16-bit PCM. The byte rate is a separate argument, not computed, so
// that a case can write zero; a consistent mono file at 8000 Hz needs 8000 * 2 = 16000.
std::string wav_fmt(uint16_t channels, uint32_t rate, uint32_t byte_rate) {
  return "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate) + le32(byte_rate) +
         le16(static_cast<uint16_t>(channels * 2)) + le16(16);
}
std::string riff(const std::string& body) {
  // The RIFF size covers the four letters "WAVE" and the body, but not the eight bytes of "RIFF"
  // and the size itself.
  return "RIFF" + le32(static_cast<uint32_t>(body.size() + 4)) + "WAVE" + body;
}

// An Ogg page (the checksum is not checked by the header reader, so it stays 0).
std::string ogg_page(uint32_t serial, int64_t granule, const std::string& body) {
  std::string table;
  size_t left = body.size();
  // Ogg gives a packet's length as a run of 255s ended by a smaller value: 300 bytes become 255,
  // 45. The loop goes round once more after a final 255, so 255 bytes become 255, 0, and an empty
  // body still gets one entry. The cast is needed where char is signed, since 255 would read back
  // as -1.
  do {
    const size_t n = std::min<size_t>(left, 255);
    table += static_cast<char>(n);
    left -= n;
  } while (left > 0 || static_cast<unsigned char>(table.back()) == 255);
  // The entry count has a single byte, which limits a body to 65024 bytes.
  return "OggS" + std::string(1, '\0') + std::string(1, '\0') +
         le64(static_cast<uint64_t>(granule)) + le32(serial) + le32(0) + le32(0) +
         static_cast<char>(table.size()) + table + body;
}
std::string vorbis_id(uint8_t channels, uint32_t rate) {
  return std::string("\x01vorbis", 7) + le32(0) + static_cast<char>(channels) + le32(rate) +
         std::string(13, '\0');
}
// The pre-skip is the number of 48 kHz samples to drop from the start, which the reader has to
// take off the length.
std::string opus_head(uint8_t channels, uint16_t pre_skip) {
  return "OpusHead" + std::string(1, '\x01') + static_cast<char>(channels) + le16(pre_skip) +
         le32(48000) + std::string(3, '\0');
}

class ClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hw_clip_files_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Returns the path so that a case table can create its file in place. The stream closes within
  // the statement, so the bytes are on disk before the path is used; an existing file of that name
  // is replaced.
  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path dir;
};

TEST_F(ClipFiles, ReadLengthsFromHeaders) {
  struct Case {
    const char* name;
    std::string path;
    double seconds;
    int rate;
    int channels;
  };
  // At 16000 bytes per second these 8000 bytes last 0.5 s, the length expected when the WAV header
  // leaves its data size open.
  const std::string samples(8000, '\0');
  // A long Vorbis stream: its length is read from the page that ends the file.
  std::string pages = ogg_page(3, 0, vorbis_id(2, 44100));
  // The granule of the last page is 400 * 441 = 176400 samples, which at 44100 Hz is 4.0 s.
  for (int i = 1; i <= 400; ++i) pages += ogg_page(3, i * 441, std::string(300, 'a'));
  const std::string vorbis_head = ogg_page(5, 0, vorbis_id(1, 22050));
  // All the files are written while this list is built, before the first round, so their names
  // must differ. The Ogg lengths come from the last usable granule of the first stream: 11025 /
  // 22050 = 0.5 s, whatever page 99999 of stream 6 says, and a granule of -1 is passed over. For
  // Opus, (24312 - 312) / 48000 = 0.5 s, and stream 9 is ignored.
  for (const Case& c : {
           Case{"a long stream, its last page ending the file", write("long.ogg", pages), 4.0,
                44100, 2},
           Case{"another stream's page last",
                write("mixed.ogg",
                      vorbis_head + ogg_page(5, 11025, "audio") + ogg_page(6, 99999, "other")),
                0.5, 22050, 1},
           Case{"bytes after the last page",
                write("trailing.ogg", vorbis_head + ogg_page(5, 22050, "audio") + "junk"), 1.0,
                22050, 1},
           Case{"a last page that ends no packet (granule -1)",
                write("open_packet.ogg",
                      vorbis_head + ogg_page(5, 11025, "audio") + ogg_page(5, -1, "more")),
                0.5, 22050, 1},
           Case{"a WAV with an odd-sized chunk before its data", kClips + "/beep.wav", 0.5, 22050,
                1},
           Case{"an Ogg Vorbis file", kClips + "/music/loop.ogg", 1.25, 44100, 2},
           Case{"a WAV whose data size was left open",
                write("open.wav",
                      riff(wav_fmt(1, 8000, 16000) + "data" + le32(0xffffffffu) + samples)),
                0.5, 8000, 1},
           Case{"Opus, less its pre-skip",
                write("voice.opus.ogg",
                      ogg_page(7, 0, opus_head(1, 312)) + ogg_page(7, 0, "OpusTags") +
                          ogg_page(9, 96000, "other stream") + ogg_page(7, 24000 + 312, "audio")),
                0.5, 48000, 1},
       }) {
    SCOPED_TRACE(c.name);
    hw::ClipFileInfo info;
    std::string error;
    // Stops the test at the first unreadable file, because `info` would hold nothing worth
    // comparing.
    ASSERT_TRUE(hw::read_clip_file(c.path, info, error)) << error;
    EXPECT_NEAR(info.seconds, c.seconds, 1e-3);
    EXPECT_EQ(info.sample_rate, c.rate);
    EXPECT_EQ(info.channels, c.channels);
  }
}

TEST_F(ClipFiles, NameWhatIsWrongWithABrokenFile) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  // The bytes go one after another into the same "bad.wav", Ogg pages included, so the Ogg
  // messages can appear only if the reader judges by content and not by extension.
  for (const Case& c : {
           Case{"", "too short to be a sound file"},
           Case{"ID3\x03 an mp3", "neither a WAV nor an Ogg file"},
           Case{"RIFF" + le32(4) + "AVI ", "a RIFF file that is not WAVE audio"},
           Case{riff("data" + le32(4) + "abcd"), "no \"fmt \" chunk"},
           Case{riff(wav_fmt(1, 8000, 16000)), "no \"data\" chunk"},
           Case{riff(wav_fmt(1, 8000, 0) + "data" + le32(2) + "ab"), "zero rate or channel count"},
           Case{riff("fmt " + le32(4) + "abcd"), "too short to describe the audio"},
           Case{ogg_page(1, 0, "\x01theora...........") + ogg_page(1, 10, "x"),
                "neither Vorbis nor Opus"},
           Case{ogg_page(1, 0, vorbis_id(2, 44100)), "without audio pages"},
           Case{ogg_page(1, 0, vorbis_id(0, 44100)) + ogg_page(1, 10, "x"),
                "zero rate or channel count"},
       }) {
    hw::ClipFileInfo info;
    std::string error;
    EXPECT_FALSE(hw::read_clip_file(write("bad.wav", c.bytes), info, error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos)
        << "expected \"" << c.error << "\", got \"" << error << "\"";
  }
  hw::ClipFileInfo info;
  std::string error;
  EXPECT_FALSE(hw::read_clip_file((dir / "absent.ogg").string(), info, error));
  EXPECT_EQ(error, "cannot be opened");
}

int count_lines(const hw::Log& log, const std::string& text) {
  return static_cast<int>(
      std::count_if(log.lines().begin(), log.lines().end(),
                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST(ClipLibrary, FindsFilesByNameAnywhereInTheFolder) {
  // Declared before the library, which is handed a reference to it, so that it is destroyed later.
  hw::Log log;
  log.set_echo(false);
  hw::ClipLibrary lib(log);
  lib.set_folder(kClips);
  // The file lies in the `music` subfolder; the name carries neither folder nor extension.
  const hw::AudioClip& music = lib.get("loop");
  EXPECT_FALSE(music.is_tone());
  EXPECT_NEAR(music.seconds, 1.25, 1e-3);
  EXPECT_EQ(fs::path(music.path).filename(), "loop.ogg");
  EXPECT_NEAR(lib.get("beep").seconds, 0.5, 1e-9);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_THROW(lib.get(""), std::invalid_argument);
}

TEST(ClipLibrary, NamesWithoutAFileBecomeTonesWithOneOrdinaryLineEach) {
  hw::Log log;
  log.set_echo(false);
  hw::ClipLibrary lib(log);
  lib.set_folder(kClips);
  // Three requests for one name, while the count below allows a single line.
  for (int i = 0; i < 3; ++i) {
    const hw::AudioClip& c = lib.get("lift_doors");
    EXPECT_TRUE(c.is_tone());
    EXPECT_DOUBLE_EQ(c.seconds, hw::kToneSeconds);
    EXPECT_FLOAT_EQ(c.tone_hz, hw::tone_frequency("lift_doors"));
  }
  lib.get("other");
  EXPECT_EQ(count_lines(log, "audio: no sound file for \"lift_doors\""), 1);
  EXPECT_EQ(count_lines(log, "\"other\""), 1);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("audio/clips"), std::string::npos) << log.lines()[0];
  // `rfind` with position 0 looks only at the start of the line, so this says the line is not a
  // warning: a name without a file is an ordinary event.
  EXPECT_EQ(log.lines()[0].rfind("WARNING", 0), std::string::npos) << log.lines()[0];

  // A broken file is one warning naming it, and plays as a tone.
  const hw::AudioClip& cracked = lib.get("cracked");
  lib.get("cracked");
  EXPECT_TRUE(cracked.is_tone());
  EXPECT_EQ(count_lines(log, "WARNING: audio/clips/cracked.ogg: neither a WAV nor an Ogg file"), 1)
      << log.lines().back();
  // The total also shows that the broken file did not get a "no sound file" line on top of its
  // warning.
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(ClipLibrary, TwoFilesOfOneNameAreReportedAndTheFirstInPathOrderWins) {
  hw::Log log;
  log.set_echo(false);
  hw::ClipLibrary lib(log);
  lib.set_folder(HW_TEST_DIR "/fixtures/audio/duplicates");
  EXPECT_NEAR(lib.get("same").seconds, 0.5, 1e-9);  // a/same.wav, not b/same.wav (0.25 s)
  // An assertion that ends the test, because the next check reads the first line.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("both name the sound \"same\""), std::string::npos)
      << log.lines()[0];
}

TEST(ClipLibrary, TonesAreFixedByTheNameAndStartAndEndQuietly) {
  for (const char* name : {"a", "Zvuk_lampa", "music_level_1", "click"}) {
    const float hz = hw::tone_frequency(name);
    EXPECT_EQ(hz, hw::tone_frequency(name));
    // The pitches span two octaves, 220 to 880 Hz, with a little slack for rounding.
    EXPECT_GE(hz, 219.99f);
    EXPECT_LE(hz, 880.01f);
    // Distance from 220 Hz in semitones, which must be whole: 880 Hz gives 12 * log2(4) = 24. That
    // leaves 25 pitches at most, so different names can share one; the check on "click" and
    // "clack" holds for that pair only.
    const float semitones = 12.0f * std::log2(hz / 220.0f);
    EXPECT_NEAR(semitones, std::round(semitones), 1e-3f) << name;
  }
  EXPECT_NE(hw::tone_frequency("click"), hw::tone_frequency("clack"));

  const auto s = hw::tone_samples(440.0f, 0.3, 44100, 2);
  // 0.3 s at 44100 Hz is 13230 frames, each with one sample per channel, interleaved.
  ASSERT_EQ(s.size(), 2u * 13230u);
  EXPECT_EQ(s.front(), 0);
  // The first sample of the last frame: the tone has to fade out, or its end would click.
  EXPECT_LT(std::abs(s[s.size() - 2]), 200);
  EXPECT_EQ(s[1000], s[1001]);  // both channels alike
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // The loudest sample sits at a quarter of the 16-bit range, about 8192.
  EXPECT_NEAR(peak, 0.25 * 32767, 50);
}

}  // namespace
