// The mixer's decibel parameters and group tree, and the driver's Mixer and Listener
// properties.
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/properties.h"

namespace {

// Converts decibels to gain, sets mixer parameters and reads the resulting group gains, then
// reaches the same settings by name through the property registry. The parameter tests use a bare
// hw::AudioMixer, where a refused write returns false. The last test needs an hw::Engine, because
// the driver's properties act on the hw::Audio service that the engine holds, and there a refusal
// is an hw::PropertyError.
TEST(AudioMixer, DecibelsBecomeGainAndMinus80IsSilence) {
  struct Case {
    float db;
    float gain;
  };
  for (Case c :
       {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-11.5f, 0.266073f},
        Case{-79.9f, 1.0116e-4f}, Case{-80.0f, 0.0f}, Case{-120.0f, 0.0f}, Case{6.0206f, 2.0f}}) {
    // The margin shrinks with the gain, so the case at -79.9 dB is still told apart from silence;
    // the constant part covers rounding where the gain is 0.
    EXPECT_NEAR(hw::decibels_to_gain(c.db), c.gain, c.gain * 1e-4f + 1e-7f) << c.db;
  }
  EXPECT_EQ(hw::decibels_to_gain(-80.0f), 0.0f);  // exactly silent, not merely quiet
}

TEST(AudioMixer, ParametersDriveTheirGroupsAndEverythingBelow) {
  struct Case {
    const char* parameter;
    float db;
    float sound, music, pause, master;
  };
  // A fresh mixer for each case shows what one parameter does alone. Sound_and_music lies above
  // both Sound and Music but leaves Pause as it was, and the empty group name stands for the
  // master.
  for (Case c : {Case{"Sound_level", -20.0f, 0.1f, 1.0f, 1.0f, 1.0f},
                 Case{"Music_level", -80.0f, 1.0f, 0.0f, 1.0f, 1.0f},
                 Case{"Pause_level", -6.0206f, 1.0f, 1.0f, 0.5f, 1.0f},
                 Case{"Sound_and_music", -6.0206f, 0.5f, 0.5f, 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.parameter);
    hw::AudioMixer m;
    ASSERT_TRUE(m.set_float(c.parameter, c.db));
    EXPECT_FLOAT_EQ(*m.get_float(c.parameter), c.db);
    EXPECT_NEAR(m.group_gain("Sound"), c.sound, 1e-4f);
    EXPECT_NEAR(m.group_gain("Music"), c.music, 1e-4f);
    EXPECT_NEAR(m.group_gain("Pause"), c.pause, 1e-4f);
    EXPECT_NEAR(m.group_gain(""), c.master, 1e-4f);
  }
  hw::AudioMixer m;
  m.set_float("Sound_and_music", -6.0206f);
  m.set_float("Sound_level", -6.0206f);
  EXPECT_NEAR(m.group_gain("Sound"), 0.25f, 1e-4f);  // gains multiply down the tree
}

TEST(AudioMixer, RefusesUnknownParametersAndValuesThatAreNotNumbers) {
  hw::AudioMixer m;
  // A known level goes in first, so a refused write that changed it anyway would show in the last
  // check.
  m.set_float("Sound_level", -11.5f);
  EXPECT_FALSE(m.set_float("Master_level", 0.0f));
  EXPECT_FALSE(m.get_float("Master_level").has_value());
  EXPECT_FALSE(m.set_float("Sound_level", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(m.set_float("Sound_level", std::numeric_limits<float>::infinity()));
  EXPECT_FLOAT_EQ(*m.get_float("Sound_level"), -11.5f);
}

TEST(AudioMixer, DriverPropertiesReadAndWriteTheEnginesMixerAndListener) {
  hw::Engine engine;
  engine.log().set_echo(false);
  const auto& reg = hw::PropertyRegistry::instance();
  const hw::EngineGroup* mixer = reg.find_engine_group("Mixer");
  const hw::EngineGroup* listener = reg.find_engine_group("Listener");
  ASSERT_NE(mixer, nullptr);
  ASSERT_NE(listener, nullptr);

  // Written through the property and read from the service, then read back through the property,
  // so both directions are covered.
  mixer->property("Music_level")->set(engine, "Music_level", hw::Value::of(-80.0));
  EXPECT_FLOAT_EQ(*engine.service<hw::Audio>().mixer().get_float("Music_level"), -80.0f);
  EXPECT_TRUE(
      mixer->property("Music_level")->get(engine, "Music_level").equals(hw::Value::of(-80.0)));
  EXPECT_THROW(mixer->property("Volume")->get(engine, "Volume"), hw::PropertyError);
  EXPECT_THROW(mixer->property("Volume")->set(engine, "Volume", hw::Value::of(0.0)),
               hw::PropertyError);
  // A bool is not taken for 0 or 1 dB.
  EXPECT_THROW(mixer->property("Sound_level")->set(engine, "Sound_level", hw::Value::of(true)),
               hw::PropertyError);

  listener->property("paused")->set(engine, "paused", hw::Value::of(true));
  listener->property("volume")->set(engine, "volume", hw::Value::of(1.5));
  EXPECT_TRUE(engine.service<hw::Audio>().paused());
  // The 1.5 written above was clamped to 1.
  EXPECT_TRUE(listener->property("volume")->get(engine, "volume").equals(hw::Value::of(1.0)));
}

}  // namespace
