// A scene's clips are prepared when it loads: each clip its sound sources and its scripts'
// sound fields name is handed to the backend once, on the first audio pass of the scene.
// The SDL_mixer backend decodes them on a worker thread, streams long clips, and plays a
// file that does not decode as the name's tone with one warning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"

class Fx_sound_holder : public hw::Script {
 public:
  hw::SoundRef Zvuk;
  std::vector<hw::SoundRef> Zvuki;
};
HW_SCRIPT(Fx_sound_holder, HW_FIELD(Zvuk) HW_FIELD(Zvuki))

namespace {

namespace fs = std::filesystem;

// Counts the prepare calls per clip; plays nothing.
class PreparingBackend : public hw::AudioBackend {
 public:
  explicit PreparingBackend(std::map<std::string, int>& prepared) : prepared_(prepared) {}
  std::string name() const override { return "preparing"; }
  hw::VoiceHandle start(const hw::AudioClip&, double, bool, float) override { return ++last_; }
  void set_gain(hw::VoiceHandle, float) override {}
  void stop(hw::VoiceHandle) override {}
  void finish(hw::VoiceHandle) override {}
  void prepare(const hw::AudioClip& clip) override { ++prepared_[clip.name]; }

 private:
  std::map<std::string, int>& prepared_;
  hw::VoiceHandle last_ = 0;
};

TEST(AudioPrepare, EachSceneHandsEveryClipItNamesToTheBackendOnceWhenItLoads) {
  hw::Engine engine;
  engine.log().set_echo(false);
  hw::Audio& audio =
      hw::install_audio(engine, {.clip_folder = HW_TEST_DIR "/fixtures/audio/clips"});
  std::map<std::string, int> prepared;
  audio.use_backend(std::make_unique<PreparingBackend>(prepared));

  hw::Scene& first = engine.new_empty_scene(1);
  hw::GameObject& radio = first.create("Radio");
  hw::GameObject& knob = first.create("Knob", &radio);
  knob.add<hw::AudioSource>().set_clip("loop");
  knob.set_active(false);  // an inactive object's clip may sound later: prepared too
  auto& holder = hw::add_script<Fx_sound_holder>(first.create("Door"));
  holder.Zvuk = hw::SoundRef("beep");
  holder.Zvuki = {hw::SoundRef("beep"), hw::SoundRef("knock"), hw::SoundRef()};
  engine.begin_scene();
  EXPECT_TRUE(prepared.empty()) << "prepared on the scene's first audio pass, not before";
  engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(prepared, (std::map<std::string, int>{{"beep", 1}, {"knock", 1}, {"loop", 1}}));
  // A name without a file is reported as the scene loads, before anything plays it.
  EXPECT_TRUE(engine.log().has("no sound file for \"knock\""));
  for (int i = 0; i < 3; ++i) engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(prepared.size(), 3u);
  EXPECT_EQ(prepared["beep"], 1) << "once per scene, not once per frame";

  // The next scene prepares its own clips.
  hw::Scene& second = engine.new_empty_scene(2);
  second.create("Bell").add<hw::AudioSource>().set_clip("bell");
  engine.begin_scene();
  engine.run_frame(1.0f / 60.0f);
  EXPECT_EQ(prepared,
            (std::map<std::string, int>{{"beep", 1}, {"bell", 1}, {"knock", 1}, {"loop", 1}}));
}

std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AudioPrepare, TheDeviceDecodesPreparedClipsStreamsLongOnesAndTonesAFileThatDoesNotDecode) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir =
      fs::temp_directory_path() / ("hw_audio_prepare_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path clips = HW_TEST_DIR "/fixtures/audio/clips";
  fs::copy_file(clips / "beep.wav", dir / "beep.wav");
  fs::copy_file(clips / "music/loop.ogg", dir / "loop.ogg");
  const fs::path music = fs::path(HW_SOURCE_DIR) / "content/audio/music";
  fs::copy_file(music / "Muzyka_start.ogg", dir / "Long_a.ogg");
  fs::copy_file(music / "Muzyka_final.ogg", dir / "Long_b.ogg");
  // An Ogg file whose first page (the identification header) and length read well, but
  // whose audio is noise: its headers pass, its decoding fails.
  const std::string ogg = bytes_of(dir / "loop.ogg");
  const size_t first_page = 27 + static_cast<unsigned char>(ogg[26]) +
                            static_cast<unsigned char>(ogg[27]);  // one segment
  std::string damaged = ogg.substr(0, first_page);
  std::string last_page = ogg.substr(ogg.rfind("OggS"));
  for (size_t i = 27 + static_cast<unsigned char>(last_page[26]); i < last_page.size(); ++i)
    last_page[i] = static_cast<char>(i * 37);
  std::ofstream(dir / "Damaged.ogg", std::ios::binary) << damaged + last_page;
  {
    hw::Engine engine;
    engine.log().set_echo(false);
    hw::Audio& audio =
        hw::install_audio(engine, {.clip_folder = dir.string(), .want_device = true});
    if (audio.backend().name() == "silent") GTEST_SKIP() << "no SDL_mixer device";
    hw::AudioBackend& device = audio.backend();
    const hw::AudioClip& damaged_clip = audio.clips().get("Damaged");
    ASSERT_FALSE(damaged_clip.is_tone()) << "its headers read well";
    for (const char* name : {"beep", "loop", "Damaged", "Long_a"})
      device.prepare(audio.clips().get(name));
    // Prepared or not, streamed or decoded, every clip starts.
    for (const char* name : {"beep", "loop", "Damaged", "Long_a", "Long_b"}) {
      const hw::VoiceHandle v = device.start(audio.clips().get(name), 0.5, true, 0.5f);
      EXPECT_NE(v, 0u) << name;  // Long_b: the stream is Long_a's, so Long_b is decoded
      device.set_gain(v, 0.3f);
    }
    EXPECT_GT(audio.clips().get("Long_a").seconds, hw::kStreamSeconds);
    const hw::VoiceHandle again = device.start(audio.clips().get("Damaged"), 0.0, false, 1.0f);
    EXPECT_NE(again, 0u);
    int warnings = 0;
    for (const std::string& line : engine.log().lines())
      if (line.rfind("WARNING: ", 0) == 0 && line.find("Damaged.ogg") != std::string::npos &&
          line.find("plays as a generated tone") != std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, 1) << "one warning, however often it plays";
    // Clips handed to the worker and never played are let go cleanly at shutdown.
    device.prepare(audio.clips().get("Long_b"));
  }
  fs::remove_all(dir);
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
