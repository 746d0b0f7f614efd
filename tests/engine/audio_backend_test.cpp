// The device backend: SDL_mixer opens with the dummy driver (or the engine falls back to
// silent), plays files, tones and mid-clip starts, and closes without trouble.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace {

TEST(AudioBackend, HeadlessEnginesAreSilentWithoutAnyCall) {
  hw::Engine engine;
  EXPECT_EQ(engine.service<hw::Audio>().backend().name(), "silent");
}

TEST(AudioBackend, SdlMixerOpensWithTheDummyDriverOrFallsBackToSilent) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    hw::Engine engine;
    engine.log().set_echo(false);
    hw::Audio& audio = hw::install_audio(
        engine, {.clip_folder = HW_TEST_DIR "/fixtures/audio/clips", .want_device = true});
    const std::string name = audio.backend().name();
    if (name == "silent") {
      EXPECT_TRUE(engine.log().has("no sound device could be opened")) << name;
    } else {
      EXPECT_EQ(name, "SDL_mixer (dummy)");
      // Every kind of clip reaches a mixer channel: a WAV, an Ogg file, a generated tone,
      // and a looping start in the middle of a clip.
      for (const char* clip : {"beep", "loop", "no_such_file"}) {
        hw::AudioClip c = audio.clips().get(clip);
        const hw::VoiceHandle v = audio.backend().start(c, 0.0, false, 0.5f);
        EXPECT_NE(v, 0u) << clip;
        audio.backend().set_gain(v, 0.2f);
        audio.backend().stop(v);
      }
      const hw::VoiceHandle mid = audio.backend().start(audio.clips().get("loop"), 0.6, true, 1.0f);
      const hw::VoiceHandle tail =
          audio.backend().start(audio.clips().get("beep"), 0.25, false, 1.0f);
      EXPECT_NE(mid, 0u);
      EXPECT_NE(tail, 0u);
      audio.backend().finish(tail);
      // More voices than the first channels, and a source left playing at shutdown.
      for (int i = 0; i < 40; ++i)
        EXPECT_NE(audio.backend().start(audio.clips().get("beep"), 0.0, true, 0.1f), 0u);
    }
    hw::Scene& scene = engine.new_empty_scene(0);
    engine.begin_scene();
    auto& s = scene.create("Music").add<hw::AudioSource>();
    s.set_clip("loop");
    s.set_loop(true);
    s.set_time(1.0f);
    s.play();
    s.play_one_shot("beep");
    for (int i = 0; i < 5; ++i) engine.run_frame(1.0f / 60.0f);
    EXPECT_NEAR(s.time(), 1.0f + 5.0f / 60.0f, 1e-4f);
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
