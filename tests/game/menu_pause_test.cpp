// The in-game menu on the real first room of level 1 (scene 3), where a scenario cannot
// look: the picture that quitting writes into the autosave, and music that plays on in
// the pause (the level's music source is not in the scene yet, so the test adds one).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Game_data_sounds.h"
#include "game/Scripts/Menu/Menu.h"
#include "game/Scripts/Menu/Save_data.h"
#include "tests/game/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Drives the in-game menu through the engine's own frame loop. The fixture resets the static game
// records, loads scene 3 and lets two frames pass; a test then opens the menu with the back input
// and acts on the Menu component or on the audio sources. Engine, content source and temporary
// data folder are shared by the steps of one test, and results are read from that folder, the quit
// request and the playing positions of the sounds.
constexpr float kDt = 1.0f / 60.0f;

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The records are static and outlive a test's engine, so they are reset before anything is set
    // or loaded; a reset placed later would wipe L1_pervyi_zapusk again.
    Game_data::reset();
    Game_data_sounds::reset();
    Game_data::L1_pervyi_zapusk = 1;
    engine.log().set_echo(false);
    engine.set_source(&source);
    engine.set_data_dir(dir_);
    engine.load_scene_now(3);
    frames(2);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(kDt);
  }
  // Escape, and the frame in which the menu starts.
  Menu& open_menu() {
    engine.input().back = true;
    engine.run_frame(kDt);
    frames(1);
    hw::GameObject* copy = engine.find("Menu(Clone)");
    // An exception, because the gtest ASSERT macros work only in functions returning void and this
    // one returns a reference.
    if (!copy) throw std::runtime_error("no menu copy after Escape");
    return *copy->get_component<Menu>();
  }
  hw::GameObject& player() { return *engine.find("Player"); }

  hw::ContentSource source{hw::default_content_dir()};
  // Declared after source, so it is destroyed first, while the source it points to still exists.
  hw::Engine engine;
  TempDir tmp_{"hw-menu-test"};
  std::string dir_ = tmp_.path();
};

TEST_F(MenuTest, QuittingWritesTheAutosaveWithThePictureTakenWhenTheMenuOpened) {
  player().transform().set_position({-4.0f, -3.0f, 0.0f});
  Menu& menu = open_menu();
  ASSERT_TRUE(menu.texture);
  const hw::TexturePtr opened = menu.texture;
  EXPECT_EQ(opened->width, 1280);
  EXPECT_EQ(opened->height, 720);

  // The scene changes under the menu; a new picture would show the player elsewhere.
  player().transform().set_position({4.0f, -3.0f, 0.0f});
  const hw::TexturePtr now = menu.Screen_Shot();
  // This guards the test itself: if both pictures were equal, the comparison after quitting would
  // pass whichever of them was written.
  ASSERT_NE(now->rgba, opened->rgba) << "moving the player changes nothing in the picture";
  menu.texture = opened;
  // Changed while the menu is already open, so the autosave has to take the game state at quitting
  // although its picture dates from the opening.
  Game_data::L1_Gol_1 = 3;

  menu.Menu_end();
  EXPECT_TRUE(engine.quit_requested());
  const hw::Pixels written = hw::read_png_file(dir_ + "/Screenshot_autosave.png");
  EXPECT_EQ(written.width, opened->width);
  EXPECT_EQ(written.height, opened->height);
  EXPECT_TRUE(written.rgba == opened->rgba) << "the autosave's picture is not the opening one";
  const Save_data save = Save_data::read_file(dir_ + "/save autosave.txt");
  EXPECT_EQ(save.Scene, 3);
  EXPECT_EQ(save.L1_Gol_1, 3);
  EXPECT_TRUE(fs::exists(dir_ + "/save sound_levels.txt"));
}

TEST_F(MenuTest, QuittingQuitsEvenWhenTheAutosaveCannotBeWritten) {
  Menu& menu = open_menu();
  const std::string gone = dir_ + "/no such folder";
  menu.url = gone;
  engine.set_data_dir(gone);
  menu.Menu_end();
  EXPECT_TRUE(engine.quit_requested());
  EXPECT_FALSE(fs::exists(gone));
}

TEST_F(MenuTest, MusicThatIgnoresTheListenerPausePlaysOnWhileOtherSoundsHold) {
  hw::GameObject* vedro = engine.find("Vedro");
  ASSERT_NE(vedro, nullptr);
  hw::AudioSource& effect = *vedro->get_component<hw::AudioSource>();
  effect.set_clip("Muzyka_level_2");
  effect.set_loop(true);
  effect.play();

  auto music_object = std::make_unique<hw::GameObject>(*engine.scene(), "Muzyka");
  hw::AudioSource& music = music_object->add<hw::AudioSource>();
  music.set_clip("Muzyka_level_1");
  music.set_loop(true);
  music.set_group("Music");
  music.set_ignore_listener_pause(true);
  // Moving the unique_ptr hands the object to the scene but leaves it at its address, so the
  // reference music stays valid.
  engine.scene()->adopt(std::move(music_object), nullptr);
  music.play();
  frames(10);

  open_menu();
  ASSERT_TRUE(engine.service<hw::Audio>().paused());
  const float music_at = music.time();
  const float effect_at = effect.time();
  // 60 frames of 1/60 s make one second: the music must gain about 1.0, the effect exactly
  // nothing.
  frames(60);
  EXPECT_NEAR(music.time() - music_at, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(effect.time(), effect_at);
  EXPECT_TRUE(music.playing());

  engine.input().back = true;
  frames(1);
  EXPECT_FALSE(engine.service<hw::Audio>().paused());
  frames(30);
  EXPECT_GT(effect.time(), effect_at + 0.4f);
}

}  // namespace
