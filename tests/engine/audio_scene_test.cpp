// Sound in scene files: the "audio" component, "sound:NAME" script fields, the driver's
// Audio properties, and the audio state that outlives a scene load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/core/script.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"

// Writes small scene files, loads them into a real hw::Engine and checks the audio sources, script
// fields and properties that come out. This script supplies the sound fields: a single one, one
// with a default and a list. The AudioScenes fixture installs the audio service once per test; its
// load() writes a scene and loads it at once, and audio_of() then finds a source by object name.
// Sources belong to the loaded scene, while the service and its mixer stay with the engine.
class AudioFieldProbe : public hw::Script {
 public:
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2{"kept"};
  std::vector<hw::SoundRef> track_mp3;
};
HW_SCRIPT(AudioFieldProbe, HW_FIELD(Zvuk) HW_FIELD(Zvuk_2) HW_FIELD(track_mp3))

namespace {

namespace fs = std::filesystem;

class AudioScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hw_audio_scene_" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    engine.log().set_echo(false);
    hw::install_audio(engine, {.clip_folder = HW_TEST_DIR "/fixtures/audio/clips"});
  }
  // The engine was given a plain pointer to the source and outlives it, so it has to let go before
  // the source is freed.
  void TearDown() override {
    engine.set_source(nullptr);
    source.reset();
    fs::remove_all(dir);
  }
  // Writes scene `index` with these objects; returns "" when it loads, else the message.
  std::string load(int index, const std::string& objects) {
    // Index 0 gives "00_audio.json", the name that the error messages are checked for.
    char file[32];
    std::snprintf(file, sizeof file, "%02d_audio.json", index);
    // The stream closes at the end of this statement, so the file is complete before the content
    // source is made.
    std::ofstream(dir / "scenes" / file)
        << R"({"build_index": )" << index << R"(, "objects": [)" << objects << "]}";
    source = std::make_unique<hw::ContentSource>(dir.string(), HW_SOURCE_DIR "/content/schema");
    engine.set_source(source.get());
    try {
      // The load has finished when this returns, so tests can look up objects straight away. Only
      // a ContentError becomes a message; another exception fails the test.
      engine.load_scene_now(index);
    } catch (const hw::ContentError& e) {
      return e.what();
    }
    return "";
  }
  // Throws with the object's name, so a missing source fails the test instead of crashing it. Call
  // it again after a load, since the reference belongs to the scene it was found in.
  hw::AudioSource& audio_of(const std::string& name) {
    hw::GameObject* o = engine.find(name);
    if (!o || !o->get_component<hw::AudioSource>())
      throw std::runtime_error("no source on " + name);
    return *o->get_component<hw::AudioSource>();
  }

  fs::path dir;
  hw::Engine engine;
  std::unique_ptr<hw::ContentSource> source;
};

TEST_F(AudioScenes, TheAudioKeyBuildsASourceWithItsSettings) {
  ASSERT_EQ(load(0, R"({"name": "Music", "audio": {"clip": "loop", "loop": true, "volume": 0.5,
                        "group": "Music", "ignore_listener_pause": true, "ignore_listener_volume": true}},
                      {"name": "Zvuk_lampa", "audio": {"clip": "sound:beep", "play_on_active": true}},
                      {"name": "Quiet", "audio": {}})"),
            "");
  const hw::AudioSource& music = audio_of("Music");
  EXPECT_EQ(music.clip(), "loop");
  EXPECT_TRUE(music.loop());
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);
  EXPECT_EQ(music.group(), "Music");
  EXPECT_TRUE(music.ignore_listener_pause());
  EXPECT_TRUE(music.ignore_listener_volume());
  // Without "play_on_active" a loaded source waits for a play, even when it has a clip and loops.
  EXPECT_FALSE(music.playing());
  // The emitter plays from the moment its object is active in the loaded scene.
  EXPECT_EQ(audio_of("Zvuk_lampa").clip(), "beep");
  EXPECT_TRUE(audio_of("Zvuk_lampa").playing());
  EXPECT_EQ(engine.event_count("played", "beep"), 1);
  // Leaving the clip out is allowed and gives an empty name, while writing "" is refused, as the
  // next test shows.
  EXPECT_EQ(audio_of("Quiet").clip(), "");
  EXPECT_EQ(audio_of("Quiet").group(), "");
}

TEST_F(AudioScenes, BadAudioSettingsStopTheLoadWithTheirPath) {
  struct Case {
    const char* audio;
    const char* message;
  };
  for (Case c :
       {Case{R"({"group": "Effects"})", "objects[0].audio.group: no mixer group \"Effects\""},
        Case{R"({"clip": ""})", "objects[0].audio.clip: a clip needs a name"},
        Case{R"({"clip": "sound:"})", "objects[0].audio.clip: a clip needs a name"},
        Case{R"({"volume": 2})", "objects[0].audio.volume"},
        Case{R"({"looping": true})", "objects[0].audio: unknown key \"looping\""}}) {
    // The cases all rewrite scene 0, so a failed load must not keep the next one from being tried.
    const std::string message = load(0, std::string(R"({"name": "S", "audio": )") + c.audio + "}");
    EXPECT_NE(message.find(c.message), std::string::npos) << c.audio << " gave: " << message;
    // The message names the file as well as the path inside it.
    EXPECT_NE(message.find("00_audio.json"), std::string::npos) << message;
  }
}

TEST_F(AudioScenes, SoundFieldsReadSoundNamesAndRefuseOtherForms) {
  ASSERT_EQ(load(0, R"({"name": "P", "scripts": [{"class": "AudioFieldProbe", "fields": {
              "Zvuk": "sound:lift_doors", "Zvuk_2": null, "track_mp3": ["sound:loop", "sound:beep"]}}]})"),
            "");
  auto* p = engine.find("P")->get_component<AudioFieldProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Zvuk, hw::SoundRef("lift_doors"));
  // The field starts as "kept", so this shows that null clears a default and does not merely leave
  // the field alone.
  EXPECT_TRUE(p->Zvuk_2.empty());
  ASSERT_EQ(p->track_mp3.size(), 2u);
  EXPECT_EQ(p->track_mp3[1].name(), "beep");

  // The field table reads and writes sounds as names.
  const hw::FieldInfo* f = hw::ClassRegistry::instance().script("AudioFieldProbe")->field("Zvuk");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->kind, hw::FieldKind::Sound);
  // Here the name stands without the "sound:" that the scene file needs.
  EXPECT_TRUE(f->get(p).equals(hw::Value::of("lift_doors")));
  f->set(p, hw::Value::of("click"));
  EXPECT_EQ(p->Zvuk.name(), "click");
  EXPECT_THROW(f->set(p, hw::Value::of(3)), hw::FieldError);

  // These are pieces of JSON, so the first three carry their own quotes. A bare "lift_doors" is
  // refused here, although the "clip" key of an audio component takes a name without the prefix.
  for (const char* bad : {R"("lift_doors")", R"("sound:")", R"("template:lift")", "3"}) {
    const std::string message =
        load(0, std::string(R"({"name": "P", "scripts": [{"class": "AudioFieldProbe",
                                                      "fields": {"Zvuk": )") +
                    bad + "}}]}");
    EXPECT_NE(message.find("objects[0].scripts[0].fields.Zvuk: expected \"sound:Name\" or null"),
              std::string::npos)
        << bad << " gave: " << message;
  }
}

TEST_F(AudioScenes, DriverPropertiesPlayStopAndMoveASource) {
  ASSERT_EQ(load(0, R"({"name": "Music", "audio": {"clip": "loop", "loop": true}})"), "");
  const hw::ComponentType* t = hw::PropertyRegistry::instance().find_component_type("Audio");
  ASSERT_NE(t, nullptr);
  hw::Component* c = t->find(*engine.find("Music"));
  ASSERT_NE(c, nullptr);
  // Set while the source is stopped, so it is where the next play starts: 2.0 wraps to 2.0 - 1.25
  // = 0.75.
  t->property("time")->set(*c, hw::Value::of(2.0));  // 2 s of a 1.25 s clip
  t->property("playing")->set(*c, hw::Value::of(true));
  EXPECT_TRUE(t->property("playing")->get(*c).equals(hw::Value::of(true)));
  // No frame has run since the play, so the position has not moved on.
  EXPECT_NEAR(t->property("time")->get(*c).number, 0.75, 1e-3);
  t->property("clip")->set(*c, hw::Value::of("beep"));
  EXPECT_TRUE(t->property("clip")->get(*c).equals(hw::Value::of("beep")));
  EXPECT_TRUE(t->property("playing")->get(*c).equals(hw::Value::of(false)));  // a new clip stops
  t->property("playing")->set(*c, hw::Value::of(true));
  t->property("playing")->set(*c, hw::Value::of(false));
  // Setting the clip and writing false to "playing" count as no play; the one event comes from
  // writing true.
  EXPECT_EQ(engine.event_count("played", "beep"), 1);
  EXPECT_THROW(t->property("time")->set(*c, hw::Value::of("soon")), hw::PropertyError);
}

TEST_F(AudioScenes, MixerListenerAndPositionsOutliveASceneLoad) {
  ASSERT_EQ(
      load(4, R"({"name": "Music", "audio": {"clip": "loop", "loop": true, "group": "Music"}})"),
      "");
  // This reference is kept across the second load on purpose; its address is compared afterwards
  // to show that the service was not replaced.
  hw::Audio& audio = engine.service<hw::Audio>();
  audio.mixer().set_float("Music_level", -80.0f);
  audio.mixer().set_float("Sound_level", -11.5f);
  audio.set_paused(true);
  audio.set_volume(0.25f);
  // Playing before the load matters: without it, the silent source at the end would prove nothing.
  audio_of("Music").play();

  ASSERT_EQ(
      load(5, R"({"name": "Music", "audio": {"clip": "loop", "loop": true, "group": "Music"}})"),
      "");
  EXPECT_EQ(&engine.service<hw::Audio>(), &audio);
  EXPECT_FLOAT_EQ(*audio.mixer().get_float("Music_level"), -80.0f);
  // No source here uses the Sound group, so its level must last without one.
  EXPECT_FLOAT_EQ(*audio.mixer().get_float("Sound_level"), -11.5f);
  EXPECT_TRUE(audio.paused());
  EXPECT_FLOAT_EQ(audio.volume(), 0.25f);
  // The new scene's source is its own: nothing of the old one plays on.
  ASSERT_EQ(audio.sources().size(), 1u);
  EXPECT_FALSE(audio_of("Music").playing());
  EXPECT_FLOAT_EQ(audio_of("Music").gain(), 0.0f);  // Music_level is at -80
}

}  // namespace
