// Sound sources against a recording backend: what plays, from where, for how long, and
// what the listener's pause, the master volume and the mixer make of it.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "tests/fixtures/audio/recording_backend.h"

// These tests drive sound sources through an engine whose audio backend records the calls it gets
// instead of sounding them. The fixture's helpers create a source in the running scene and step
// the engine by fixed frames. A test then compares two views: the source's own voices and
// positions, and the voices the backend holds live. The two can differ, since a voice held by the
// listener's pause stays with its source but leaves the backend. State passes from one loop case
// to the next through the shared engine and record, so the cases stop their source before the next
// one starts.
class AudioWakePlayer : public hw::Script {
 public:
  void on_wake() override {
    // The parent needs a first child that carries an AudioSource, because neither the child list
    // nor the returned pointer is checked here.
    game_object().children().front()->get_component<hw::AudioSource>()->play_one_shot("beep");
  }
};
HW_SCRIPT(AudioWakePlayer, )

namespace {

// A fixed step lets frame counts stand for seconds: 6 frames are 0.1 s and 30 frames are 0.5 s,
// the length of beep.wav.
constexpr float kFrame = 1.0f / 60.0f;
// beep.wav lasts 0.5 s; a clip without a file is a tone of hw::kToneSeconds.
constexpr double kBeep = 0.5;

class AudioSources : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    // The clip folder must be the fixture folder, because the positions expected below depend on
    // beep.wav being found and lasting 0.5 s.
    audio = &hw::install_audio(engine, {.clip_folder = HW_TEST_DIR "/fixtures/audio/clips"});
    // Replaces the backend that install_audio chose. The fixture and the new backend share the
    // record, so tests read from it what was started, changed or ended.
    audio->use_backend(std::make_unique<hw::test::RecordingBackend>(record));
    scene = &engine.new_empty_scene(1);
    // The scene begins while still empty, so the sources that tests add afterwards join a scene
    // that is already running.
    engine.begin_scene();
  }

  // Makes a new object on each call, even for a name used before, so loops over cases get a fresh
  // source with default settings.
  hw::AudioSource& source(const std::string& name, const std::string& clip = "beep") {
    hw::GameObject& o = scene->create(name);
    auto& s = o.add<hw::AudioSource>();
    s.set_clip(clip);
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(kFrame);
  }
  // The voices the backend is sounding, by clip name.
  int sounding(const std::string& clip) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& [h, s] : record.live) n += s.clip == clip;
    return n;
  }

  // Members are destroyed in reverse order of declaration, so this must stay above the engine: the
  // backend may still write to the record while the engine shuts down.
  hw::test::RecordingBackend::Record record;  // outlives the engine's backend
  hw::Engine engine;
  hw::Audio* audio = nullptr;
  hw::Scene* scene = nullptr;
};

TEST_F(AudioSources, OneShotsOverlapEndOnTheirOwnAndEachCountsAsPlayed) {
  hw::AudioSource& s = source("Lamp");
  s.play_one_shot("beep");
  frames(12);  // 0.2 s
  s.play_one_shot("beep");
  // An ASSERT, because the next lines index both voices.
  ASSERT_EQ(s.voices().size(), 2u);
  EXPECT_NEAR(s.voices()[0].position, 0.2, 1e-5);
  EXPECT_DOUBLE_EQ(s.voices()[1].position, 0.0);
  EXPECT_EQ(sounding("beep"), 2);
  EXPECT_EQ(engine.event_count("played", "beep"), 2);

  // 12 + 18 frames make 30, exactly the clip's 0.5 s. The second one-shot began 12 frames later
  // and has had only 18, or 0.3 s.
  frames(18);  // 0.5 s: the first has played to its end, the second is at 0.3 s
  ASSERT_EQ(s.voices().size(), 1u);
  EXPECT_NEAR(s.voices()[0].position, 0.3, 1e-5);
  EXPECT_EQ(record.events.back(), "finish beep");  // ended by itself, not cut
  // The second voice goes from 0.3 s to 0.5 s and ends, which leaves the source with nothing
  // playing.
  frames(12);
  EXPECT_FALSE(s.playing());
  EXPECT_TRUE(record.live.empty());
}

TEST_F(AudioSources, PlayRestartsTheOwnClipAndLeavesOneShotsAlone) {
  hw::AudioSource& s = source("Music", "music_level_1");  // a tone
  s.set_loop(true);
  s.play();
  s.play_one_shot("beep");
  frames(6);
  // time() follows the source's own clip. The one-shot started beside it does not affect the
  // value.
  EXPECT_NEAR(s.time(), 0.1f, 1e-5f);
  s.play();
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  EXPECT_EQ(sounding("music_level_1"), 1);
  EXPECT_EQ(sounding("beep"), 1);
  // The restart counts as a second play, although only one voice of the clip is left sounding.
  EXPECT_EQ(engine.event_count("played", "music_level_1"), 2);
  ASSERT_EQ(s.voices().size(), 2u);
  EXPECT_FALSE(s.voices()[0].one_shot);
}

TEST_F(AudioSources, StopCutsEveryOneShotAndWhatFollowsTheStopPlays) {
  // The motor pattern: motor and click as one-shots, then "stop the sound source", then
  // the end-of-travel sound.
  struct Case {
    const char* name;
    bool own_clip;
    int frames_before_stop;
  };
  // With 0 frames before the stop, both one-shots start and are cut with no frame between, so
  // stop() has to reach voices that no audio pass has seen yet.
  for (Case c : {Case{"one-shots only", false, 10}, Case{"with the own clip", true, 10},
                 Case{"a click started in the same frame", false, 0}}) {
    SCOPED_TRACE(c.name);
    hw::AudioSource& s = source(c.name, "motor");
    if (c.own_clip) s.play();
    s.play_one_shot("motor");
    frames(c.frames_before_stop);
    s.play_one_shot("click");
    s.stop();
    EXPECT_FALSE(s.playing());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    EXPECT_EQ(sounding("motor") + sounding("click"), 0);
    // Started in the same frame as the stop. The frame that follows would expose a stop that was
    // put off and then cut this sound as well.
    s.play_one_shot("stop_3");
    frames(1);
    EXPECT_TRUE(s.playing());
    EXPECT_EQ(sounding("stop_3"), 1);
    s.stop();
  }
}

TEST_F(AudioSources, PositionWrapsPastTheEndAndNeverFails) {
  struct Case {
    float set;
    double expect;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (bool playing : {false, true}) {
    // Positions are taken modulo the 0.5 s length: 1.2 leaves 0.2, exactly 0.5 becomes 0, and -0.1
    // counts back from the end to 0.4. NaN and infinity have no remainder and give 0.
    for (Case c : {Case{0.2f, 0.2}, Case{1.2f, 0.2}, Case{0.5f, 0.0}, Case{-0.1f, 0.4},
                   Case{100.25f, 0.25}, Case{static_cast<float>(nan), 0.0}, Case{inf, 0.0}}) {
      SCOPED_TRACE(std::to_string(c.set) + (playing ? " while playing" : " while stopped"));
      hw::AudioSource& s = source("Src");
      s.set_loop(true);
      if (playing) s.play();
      s.set_time(c.set);
      EXPECT_NEAR(s.time(), c.expect, 1e-5);
      if (!playing) s.play();  // a position set while stopped is where play starts
      EXPECT_NEAR(s.time(), c.expect, 1e-5);
      // The backend sounds it from there.
      ASSERT_EQ(sounding("beep"), 1);
      // Exactly one voice is live here, as asserted above, so the last entry is the one this case
      // started.
      EXPECT_NEAR(record.live.rbegin()->second.offset, c.expect, 1e-5);
      s.stop();
    }
  }
}

TEST_F(AudioSources, LoopsWrapAndOneTimeClipsEndAtTheirLength) {
  hw::AudioSource& looping = source("Leak");
  looping.set_loop(true);
  hw::AudioSource& once = source("Door");
  looping.play();
  once.play();
  // The looping source has run 0.6 s, so it wraps to 0.6 - 0.5 = 0.1 s. The other one ended at 0.5
  // s and its time reads 0 again.
  frames(36);  // 0.6 s of a 0.5 s clip
  EXPECT_TRUE(looping.playing());
  EXPECT_NEAR(looping.time(), 0.1f, 1e-4f);
  EXPECT_FALSE(once.playing());
  EXPECT_FLOAT_EQ(once.time(), 0.0f);
  // A stop forgets the position; the next play starts at 0.
  looping.stop();
  looping.play();
  EXPECT_FLOAT_EQ(looping.time(), 0.0f);
}

TEST_F(AudioSources, PositionsRunOnRealTimeAtTimeScaleZero) {
  hw::AudioSource& s = source("Music");
  s.set_loop(true);
  s.play();
  // Set after play(), so the position has to keep moving by real frame time: 6 frames still add
  // 0.1 s.
  engine.set_time_scale(0.0f);
  frames(6);
  EXPECT_NEAR(s.time(), 0.1f, 1e-5f);
}

TEST_F(AudioSources, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  struct Case {
    const char* name;
    bool ignore_pause;
    bool start_during_pause;
    bool one_shot;
  };
  for (Case c :
       {Case{"effect", false, false, false}, Case{"effect started paused", false, true, false},
        Case{"one-shot started paused", false, true, true}, Case{"music", true, false, false},
        Case{"menu click", true, true, true}}) {
    SCOPED_TRACE(c.name);
    record.events.clear();
    audio->set_paused(false);
    hw::AudioSource& s = source(c.name);
    // Looping keeps the source's own clip from ending during the case.
    s.set_loop(true);
    s.set_ignore_listener_pause(c.ignore_pause);
    auto start = [&] { c.one_shot ? s.play_one_shot("beep") : s.play(); };
    if (!c.start_during_pause) start();
    frames(3);
    audio->set_paused(true);
    if (c.start_during_pause) start();
    frames(6);
    // Three frames before the pause give 0.05 s. A sound started during the pause has not
    // advanced, so it is held at 0.
    const double before = c.start_during_pause ? 0.0 : 0.05;
    ASSERT_TRUE(s.playing());  // held, not stopped
    if (c.ignore_pause) {
      EXPECT_EQ(sounding("beep"), 1);
      // A source that ignores the pause moves on through its 6 frames, from 0.05 s to 0.15 s or
      // from 0 to 0.1 s.
      EXPECT_NEAR(s.voices()[0].position, before + 0.1, 1e-5);
    } else {
      // The source still lists the held voice, but the backend no longer sounds it.
      EXPECT_EQ(sounding("beep"), 0);
      EXPECT_NEAR(s.voices()[0].position, before, 1e-5);
    }
    audio->set_paused(false);
    // The frame after the pause hands the voice back to the backend at the held offset and then
    // advances it by one frame.
    frames(1);
    EXPECT_EQ(sounding("beep"), 1);
    if (!c.ignore_pause) {
      // It goes on from where the pause held it.
      EXPECT_NEAR(record.live.rbegin()->second.offset, before, 1e-5);
      EXPECT_NEAR(s.voices()[0].position, before + kFrame, 1e-5);
    }
    s.stop();
  }
}

TEST_F(AudioSources, GainIsVolumeTimesMixerTimesMasterUnlessIgnored) {
  struct Case {
    const char* group;
    float volume;
    float master;
    bool ignore_master;
    float sound_db;
    float expect;
  };
  // Decibels become a factor of 10^(dB/20), so -20 dB gives 0.1, and the ignored master of 0.5
  // leaves it there. At -80 dB the formula gives 0.0001, which is outside the tolerance of
  // 0.00001, so that level has to count as silence.
  for (Case c :
       {Case{"", 1.0f, 1.0f, false, 0.0f, 1.0f}, Case{"Sound", 0.8f, 0.5f, false, 0.0f, 0.4f},
        Case{"Sound", 1.0f, 0.5f, true, -20.0f, 0.1f},
        Case{"Sound", 1.0f, 1.0f, false, -80.0f, 0.0f},
        Case{"Music", 1.0f, 0.25f, false, -80.0f, 0.25f},  // not the effects group
        Case{"Sound", 2.0f, 1.0f, false, 0.0f, 1.0f}}) {   // volume clamps to 1
    SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.expect));
    // Each case sets the master and the mixer level again, because the previous one left the
    // master at 0.
    audio->set_volume(c.master);
    audio->mixer().set_float("Sound_level", c.sound_db);
    hw::AudioSource& s = source("Src");
    s.set_group(c.group);
    s.set_volume(c.volume);
    s.set_ignore_listener_volume(c.ignore_master);
    s.play();
    EXPECT_NEAR(s.gain(), c.expect, 1e-5f);
    EXPECT_NEAR(record.live.rbegin()->second.gain, c.expect, 1e-5f);
    // A change reaches the backend at the next frame.
    audio->set_volume(0.0f);
    frames(1);
    EXPECT_NEAR(record.live.rbegin()->second.gain, c.ignore_master ? c.expect : 0.0f, 1e-5f);
    s.stop();
  }
  // An unknown group name is refused with an exception rather than played without a group.
  EXPECT_THROW(source("Bad").set_group("Effects"), std::invalid_argument);
}

TEST_F(AudioSources, EmittersPlayWhileActiveAndEverySourceStopsWhenSwitchedOff) {
  hw::AudioSource& emitter = source("Zvuk_lampa", "lamp_hum");
  emitter.set_loop(true);
  // The object is already active, and setting the flag does not start the clip: the count is still
  // 0 below. Only a switch from inactive to active does.
  emitter.set_play_on_active(true);
  hw::AudioSource& plain = source("Door");
  hw::GameObject& lamp = emitter.game_object();
  lamp.set_active(false);
  EXPECT_EQ(engine.event_count("played", "lamp_hum"), 0);

  lamp.set_active(true);
  EXPECT_TRUE(emitter.playing());
  EXPECT_EQ(engine.event_count("played", "lamp_hum"), 1);
  emitter.play_one_shot("beep");
  plain.play();
  frames(6);

  lamp.set_active(false);
  plain.game_object().set_active(false);
  EXPECT_FALSE(emitter.playing());
  EXPECT_FALSE(plain.playing());
  EXPECT_TRUE(record.live.empty());
  // Inactive sources stay silent and count nothing.
  plain.play();
  plain.play_one_shot("beep");
  EXPECT_FALSE(plain.playing());
  // The two plays counted are the one-shot on the emitter and the play() before the switch-off.
  // The two calls on the inactive source add nothing.
  EXPECT_EQ(engine.event_count("played", "beep"), 2);

  lamp.set_active(true);  // the emitter starts over; the plain source stays quiet
  plain.game_object().set_active(true);
  EXPECT_FLOAT_EQ(emitter.time(), 0.0f);
  EXPECT_EQ(engine.event_count("played", "lamp_hum"), 2);
  EXPECT_FALSE(plain.playing());
  // A disabled source is off too.
  emitter.set_enabled(false);
  EXPECT_FALSE(emitter.playing());
}

TEST_F(AudioSources, AScriptWokenWithItsParentCanPlayAChildSourceAtOnce) {
  hw::GameObject& parent = scene->create("Korpus");
  parent.set_active(false);
  scene->create("Zvuk", &parent).add<hw::AudioSource>();
  // The parent is inactive, so the script does not wake here but inside set_active(true) below.
  hw::add_script<AudioWakePlayer>(parent);
  parent.set_active(true);  // the parent's script wakes before the child hears of it
  EXPECT_EQ(sounding("beep"), 1);
  frames(3);
  // The early play and the later activation must register the source once between them, and the
  // activation must not cut or restart the sound.
  EXPECT_EQ(audio->sources().size(), 1u);
  EXPECT_NEAR(engine.find("Zvuk")->get_component<hw::AudioSource>()->voices()[0].position, 0.05,
              1e-5);
}

TEST_F(AudioSources, DestroyedAndUnloadedSourcesLeaveNothingSounding) {
  hw::AudioSource& s = source("Gone");
  s.set_loop(true);
  s.play();
  s.play_one_shot("beep");
  engine.destroy(s.game_object());
  // Checked before a frame runs: destroy() silences the source at once, though the object is freed
  // later.
  EXPECT_TRUE(record.live.empty());
  frames(2);  // freed at the end of the frame; the pass must not touch it
  source("Stays").play();
  engine.new_empty_scene(2);  // the old scene goes without a deactivation
  EXPECT_TRUE(record.live.empty());
  EXPECT_TRUE(audio->sources().empty());
}

TEST_F(AudioSources, ASoundWithoutAFileIsLoggedOnceWhateverPlaysItAndStaysOffTheTerminal) {
  std::FILE* terminal = std::tmpfile();
  ASSERT_NE(terminal, nullptr);
  engine.log().set_echo(true);
  // With echo on, a temporary file stands in for the terminal, so its size shows whether anything
  // was printed.
  engine.log().set_terminal(terminal);
  hw::AudioSource& a = source("Door", "lift_doors");
  hw::AudioSource& b = source("Other door");
  for (int i = 0; i < 4; ++i) {
    a.play();
    b.play_one_shot("lift_doors");
    frames(30);  // each play has ended before the next
  }
  hw::Scene& next = engine.new_empty_scene(2);
  engine.begin_scene();
  hw::GameObject& o = next.create("Next scene's door");
  o.add<hw::AudioSource>().play_one_shot("lift_doors");
  frames(2);
  // Four rounds of two plays plus one in the next scene make 9, while the missing file is logged
  // once across both sources and both scenes.
  EXPECT_EQ(engine.event_count("played", "lift_doors"), 9);

  int lines = 0;
  for (const std::string& l : engine.log().lines())
    lines += l.find("no sound file for \"lift_doors\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  std::fseek(terminal, 0, SEEK_END);
  EXPECT_EQ(std::ftell(terminal), 0L) << "a missing sound is not shown as a failure";
  // The log must let go of the temporary file before it is closed.
  engine.log().set_terminal(stderr);
  std::fclose(terminal);
}

}  // namespace
