// The monkey: a seeded, repeatable run of random player input over the game's scenes,
// headless, that checks after every frame that the game still holds together, and on the
// first fault writes a scenario file that reproduces it.
//
// Input: taps anywhere on screen and, more often, on objects that react to the pointer;
// drags (press, a move over several frames, release) from such objects, from anywhere and
// from the items in the inventory's slots onto the world; the back key; and pauses of a
// few frames to let walks and animations run. Everything it does goes through the
// scenario driver as scenario lines (`tap X Y`, `press X Y`, `move X Y in N`, `release`,
// `key escape`, `frames N`), so the written file replays exactly what happened.
//
// Checks after every frame:
//   - nothing threw: no frame failed and no error was logged (a script's exception is
//     logged by the engine's handler guard);
//   - the player (the object with the player tag) stands inside the scene's walkable
//     area: within his radius (and a little) of its navigation mesh, unless a script holds
//     him (his controller's freeze, as when he sits in the crane's cabin) or carries him
//     with his path agent switched off;
//   - his tap lock has not been on for more than 30 s of game time with nothing on
//     screen that explains it (the menu, a close-up, the hint, the open bag).
// Each scene runs on a fresh engine, data folder and records, as a scenario file does.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "harness/scenario.h"

namespace hw {

// The game's names the checks need beyond those of the scenario driver (the player's tag
// comes from the scenario options' GameNames), given by the game (game/main.cpp).
struct MonkeyRules {
  // The player's controller script, its tap-lock flag and its freeze flag: while the
  // freeze is set a script holds the player (seated in a cabin, carried) and may put him
  // where he cannot walk; the walkable check waits until it clears.
  std::string controller;
  std::string tap_lock;
  std::string freeze;
  double lock_limit_seconds = 30.0;
  // How far off the walkable mesh the player may stand, beyond his agent's radius.
  float walk_tolerance = 0.05f;
  // Script flags (class, bool field) that explain a tap lock while set on any active
  // holder: the menu's pause, the hint angel out, the bag open.
  std::vector<std::pair<std::string, std::string>> explaining_flags;
  // Endings of the names of close-up copies ("Gol_1_l2_big(Clone)"): an active one
  // explains a tap lock.
  std::vector<std::string> close_up_endings;
  // The inventory script and its list of item objects, whose items are dragged out.
  std::string inventory;
  std::string inventory_items;
};

struct MonkeyOptions {
  // The scene source, data root and verbosity of each scene's run; its seed is replaced.
  ScenarioOptions scenario;
  long long frames = 3000;  // per scene
  uint64_t seed = 1;
  std::vector<int> scenes;  // in turn
  // Where the reproducing scenario is written (empty: the current folder).
  std::string output_dir;
  MonkeyRules rules;
};

// What a run found.
struct MonkeyResult {
  bool failed = false;
  int scene = -1;
  long long frame = 0;      // frames into that scene's run
  std::string check;        // the check that failed, in words
  std::string scenario;     // the written file
  int last_line = 0;        // its last line, where it must fail
  bool reproduced = false;  // running the written file failed there too
};

// Runs the scenes in turn, stopping at the first fault; prints a line per scene and, on a
// fault, the check, the frame and the written file to `out`.
MonkeyResult run_monkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace hw
