// A recorded session in a real window (under Xvfb: tools/xvfb-test.sh): the window hands
// the game at most one pointer or key change per frame, so that the recorder writes each
// frame as one scenario line. Skipped where there is no display.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/headless.h"
#include "engine/app/recorder.h"
#include "engine/app/windowed.h"
#include "tests/fixtures/render/render_fixture.h"

namespace {

TEST(RenderWindowRecording, OneChangePerFrameAndEachFrameOneLine) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; tools/xvfb-test.sh runs this";
  hw::render_test::FixtureScene scene;
  std::string error;
  auto window = hw::GameWindow::open(scene.engine, 640, 360, false, error);
  ASSERT_TRUE(window) << error;
  window->set_one_change_per_frame(true);
  hw::Recorder recorder(5, 0);

  // A press, a drag and a release at another point, and the back key, all waiting at once.
  auto button = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  };
  button(SDL_MOUSEBUTTONDOWN, 100, 100);
  window->simulate_mouse_move(150, 120);
  button(SDL_MOUSEBUTTONUP, 200, 140);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);

  hw::InputState& in = scene.engine.input();
  int frames_with_two = 0;
  for (int f = 0; f < 8; ++f) {
    window->pump();
    const int changes = int(in.pressed) + int(in.released) + int(in.back);
    if (changes > 1) ++frames_with_two;
    recorder.before_frame(scene.engine);
    scene.engine.run_frame(hw::kHeadlessFrameTime);
  }
  EXPECT_EQ(frames_with_two, 0);

  // press; the move; the move to where it went up; the release there; the key; idle frames.
  std::istringstream text(recorder.text());
  std::vector<std::string> words;
  for (std::string line; std::getline(text, line);)
    if (!line.empty() && line[0] != '#') words.push_back(line.substr(0, line.find(' ')));
  const std::vector<std::string> want = {"seed", "load",    "press", "move",
                                         "move", "release", "key",   "frames"};
  EXPECT_EQ(words, want) << recorder.text();
  EXPECT_NE(recorder.text().find("\nframes 3\n"), std::string::npos) << recorder.text();
}

}  // namespace
