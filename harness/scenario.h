// The scenario driver: runs text files of commands headless against the game's scenes,
// taps, drags and waits, and checks fields, positions and files. It is how game
// behaviour is tested and how bugs are reproduced.
//
// Each file runs on a fresh Engine, with a fresh empty data folder (its log in
// "hellworks.log" there), every process-wide record reset to its start values, the random
// source seeded, and a fixed frame time of 1/60 s. The file is parsed whole first: an
// unknown command or a malformed line fails it with its line number before anything
// runs. It then stops at its first failure. The output is one line per file, "PASS FILE"
// or "FAIL FILE", the failure before it as `FILE:LINE: command: expected ..., found ...`,
// and a last line "N passed, N failed". A quit asked for by the game does not end a
// scenario; a `call` whose method throws is logged and the scenario goes on.
//
// Commands (one a line; `#` starts a comment line):
//   seed N                         the random seed from here on
//   copy FIXTURE AS NAME           copies a file (relative to the scenario file) into the
//                                  data folder; NAME is a plain file name
//   remove NAME                    deletes a data-folder file (no error if missing)
//   load N                         loads build index N now: wake and start run, no frame
//   frames N                       runs N frames
//   wait SECONDS                   runs round(SECONDS x 60) frames; counted in frames, so it
//                                  passes at time scale 0 too
//   until CONDITION [within S]     checks, then runs a frame and checks again, until the
//                                  condition holds; fails after S x 60 frames (default 10 s).
//                                  The last `within` of the line is the timeout: in
//                                  `until pos P near 1 2 within 3` the 3 is the timeout.
//   press TARGET | press X Y       pointer down there, one frame (the down frame); it stays
//                                  held afterwards
//   move TARGET | move X Y | move by DX DY [in N]
//                                  moves the held pointer there (or by that much, in world
//                                  units), linearly over N frames (default 10)
//   release                        pointer up, one frame
//   tap TARGET | tap X Y           press one frame, release one frame
//   drag TARGET|X Y to TARGET|X Y [in N]
//                                  press (one frame), move in N frames (default 10),
//                                  release (one frame)
//   key escape                     the back key goes down; exactly one frame
//   input TARGET VALUE             changes the target's slider, toggle or drop-down as the
//                                  player would (its change event fires); no frame
//   walk TARGET | walk X Y         a tap there that no object receives (as on open ground),
//                                  then frames until the object with the player's tag
//                                  (GameNames) has not moved for 20 frames in a row;
//                                  fails after 30 s
//   set FIELD VALUE                writes a field or property
//   let NAME FIELD [+|- NUMBER]    remembers a field's value now (plus an offset) as $NAME
//   call TARGET.Class.Method [ARG] calls a script method through its table, inside the
//                                  engine's handler guard; ARG is a scene object (TARGET)
//                                  for methods taking one (none: null), a value for number
//                                  or bool ones
//   expect CONDITION               fails unless the condition holds
//   screenshot FILE.png            renders the current frame into FILE.png (relative to
//                                  ScenarioOptions::output_dir), through
//                                  ScenarioOptions::screenshot
//
// Pointer commands fail when the pointer is in the wrong state (press or tap while held,
// move or release while not held). World points become pointer pixels through
// Engine::world_to_screen. A target is pressed at the world centre of its first collider,
// else at its position. Frame-running commands and targets need a loaded scene.
//
// Targets:
//   Name            first active object of that name in scene order; "quoted name"
//   A/B/C           by path: an object named A (at any depth), its child B, its child C
//   @Class          first active object carrying a script of that class
//   @Class.field    the object that reference field of the first active @Class holds,
//   @Class.field[k] active or not; for a list field, its k-th entry. Its matches are those
//                   of every active holder in order (empty references skipped).
//   bound:Method    first active object with a bound pointer event calling Method
//   T[k]            the k-th match (from 0) of any form above; k may be $NAME
// In `active`, `inactive`, `exists` and `missing`, targets match inactive objects too.
// Destroyed objects never match.
//
// Fields: Record.field (Game_data.Name, Game_data_sounds.Name, any registered record),
// Group.name (engine properties: Screen.width, App.quit_requested, Mixer.NAME, ...),
// TARGET.Class.field (a script field, or a component property from properties.h when
// Class is a component type: Transform.x, Sprite.order, ...), and a list entry
// FIELD[k]. The last two dot-separated parts are the class and the field; the rest is the
// target. Fields resolve their target as taps do (active objects). Writing a list entry
// writes the whole list back. Classes, fields and methods are checked when the file is
// parsed.
//
// Values: numbers, true, false, "quoted strings" (with \" and \\; `{TARGET}` stands for
// that target's object name, `{{` and `}}` for braces), lists [a, b], $NAME, or another
// field. Vector and colour fields read as lists ([x, y, z], [r, g, b, a]) and are written
// from lists; template fields read as the template's name and are written from a name.
// Numbers compare equal when equal as doubles or, when one is not whole, as float32 (so
// `Transform.x == 2.1` holds for the float 2.1). Kinds are strict: true is not 1.
//
// Conditions:
//   FIELD == VALUE   also !=, <, <=, >, >=; FIELD ~= VALUE within D (numbers, or lists of
//                    numbers entry by entry); $NAME in place of FIELD compares a value
//                    remembered by `let`
//   not CONDITION
//   scene == N, timescale == V (any comparison operator)
//   active T, inactive T (the effective flag), exists T, missing T
//   pos T near X Y [within D], pos T near T2 [within D]   (x and y only; default 0.05)
//   anim T == "State" (any layer; also !=)
//   inventory == [0, 5], inventory == absent (the GameNames' progress record and inventory
//                    field, Game_data.Inventar_spisok_N in the game; also !=)
//   log has "text"
//   file "NAME" exists, file "NAME" missing   (in the data folder)
//   achievement "ID" [N], played "CLIP" [N]   (Engine::event_count: at least once, or
//                                              exactly N times)
// A condition whose target or field cannot be resolved yet (no such object, an index out
// of range) does not hold: `until` keeps waiting and reports the reason at its timeout.
//
// Seams for modules that come later: `anim` asks the ComponentType::states hook of the
// property registry, `input` its player_input hook, and `screenshot` the
// ScenarioOptions::screenshot function. Until a module fills them in, the command fails
// with a message saying so.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness/game_names.h"

namespace hw {

class Engine;
class SceneSource;

namespace scenario {
struct Command;
}

struct ScenarioOptions {
  // Makes the scenes' source for one file (for the game: its content folder).
  std::function<std::unique_ptr<SceneSource>()> make_source;
  uint64_t seed = 1;
  GameNames names;
  // Where each file's fresh data folder is made (empty: the system's temporary folder).
  std::string data_root;
  // Keep each file's data folder instead of deleting it after the run.
  bool keep_data = false;
  // Told of each kept folder, after its file ran (the command line prints where it is).
  std::function<void(const std::string& file, const std::string& folder)> on_kept;
  // Echo the engine log to standard error.
  bool verbose = false;
  // Where screenshot files go (empty: the current folder).
  std::string output_dir;
  // Renders the engine's current frame into a PNG file. Empty: screenshots fail.
  std::function<void(Engine& engine, const std::string& png_path)> screenshot;
};

// A scenario run driven from code, command by command, on the same fresh engine, records
// and data folder a file gets: the monkey runs its random input through it, so that what it
// did replays exactly from a written file.
class ScenarioSession {
 public:
  // `fixture_dir`: where `copy` finds its files. Throws when the data folder cannot be made.
  ScenarioSession(const ScenarioOptions& options, const std::string& fixture_dir);
  // Deletes the data folder unless the options keep it.
  ~ScenarioSession();
  ScenarioSession(const ScenarioSession&) = delete;
  ScenarioSession& operator=(const ScenarioSession&) = delete;

  Engine& engine();
  const std::string& data_dir() const;
  // Called after every frame a command runs (its input edges cleared). What it throws ends
  // the command there and comes out of run() and execute() as it is.
  void set_after_frame(std::function<void()> hook);
  // Parses the lines and runs them; the first bad or failing line throws ScenarioError.
  void run(std::string_view lines);
  // Runs one parsed command; a failing one throws its message (a std::runtime_error).
  void execute(const scenario::Command& c);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A line of a ScenarioSession that failed: "LINE: command: what was expected, what was found".
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& message)
      : std::runtime_error(std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Runs the files in order and prints their results to `out`. Returns the process exit
// status: 0 only if every file passed (and there was at least one file).
int run_scenarios(const std::vector<std::string>& files, const ScenarioOptions& options,
                  std::ostream& out);

}  // namespace hw
