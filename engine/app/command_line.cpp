/*
 * Turns the program's arguments into one run and returns its exit status. The options are first
 * gathered into a HeadlessOptions and a few local flags, whatever the run will be, and a wrong one
 * ends the program there. After parsing, the first mode asked for wins, in the order content
 * check, monkey, gallery, scenarios, then play in a window or headless. The save tools are split
 * off before any option is read. Monkey, scenarios and save are reached through the Harness
 * callbacks, each tested for being empty before it is called.
 */
#include "engine/app/command_line.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/app/data_folder.h"
#include "engine/app/gallery.h"
#include "engine/app/headless.h"
#include "engine/app/windowed.h"
#include "engine/audio/clip_use_check.h"
#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/art_check.h"
#include "engine/scene/content_source.h"
#include "engine/app/media_check.h"

namespace hw {

namespace {

// The parser below does not read this text: an option or a limit that changes there must be
// changed here by hand too.
constexpr const char* kHelp =
    "usage: hellworks [options]\n"
    "  (no options)              play in a window, from the start screen (build index 0)\n"
    "  --scene N                 start at build index N\n"
    "  --data-dir DIR            persistent data folder (default: $XDG_DATA_HOME/hellworks,\n"
    "                            or ~/.local/share/hellworks)\n"
    "  --headless [--frames N]   run without a window at a fixed frame time of 1/60 s,\n"
    "                            N frames or until the game quits\n"
    "  --seed N                  seed of the random source (default 1)\n"
    "  --scenario FILE...        run scenario files headless\n"
    "    --keep-data             keep each file's data folder and log, and say where\n"
    "  --monkey N [--seed S] [--scene K]\n"
    "                            random taps, drags and back keys, headless and\n"
    "                            repeatable: N frames on scene K or on every scene in turn,\n"
    "                            checked after every frame (no error, the player on his\n"
    "                            walkable area, no tap lock held 30 s without a reason);\n"
    "                            a fault writes a scenario file that reproduces it and\n"
    "                            exits with status 1\n"
    "  --screenshot OUT.png      with --headless: render the last frame to a PNG\n"
    "  --record FILE.scn         play in the window and write what the player does as a\n"
    "                            scenario file that replays the session headless\n"
    "  --check-content           validate every content file\n"
    "  --art-dir DIR             the built pictures' folder (default: art beside the\n"
    "                            program, where the build rasterizes content/art)\n"
    "  --labels                  show the developer labels of placeholder sprites (F3 in\n"
    "                            the window switches them on and off)\n"
    "  --gallery OUT.png         render every scene and close-up headless into one\n"
    "                            captioned contact sheet\n"
    "  --verbose                 show every log line in the terminal, not only warnings\n"
    "                            and errors (all of them go to hellworks.log in the data\n"
    "                            folder); with --scenario and --monkey too\n"
    "  save dump FILE            print a save or settings file as NAME=VALUE lines\n"
    "  save write OUT [--class NAME]\n"
    "                            write a save or settings file from NAME=VALUE lines on\n"
    "                            standard input (class from --class or a '# class=' line)\n"
    "  --help, --version\n";

// The content folder: beside the program when installed, else the source tree's.
std::string content_dir() {
  // The link names the running program itself, so the result does not depend on the folder it was
  // started from. The "scenes" subfolder is tested, so that some other folder called content
  // beside the program is not taken for the game's.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto beside = exe.parent_path() / "content";
    if (std::filesystem::is_directory(beside / "scenes", ec)) return beside.string();
  }
  return std::string(HW_SOURCE_DIR) + "/content";
}

// The game's scripts beside the content folder (the source tree's game/Scripts).
std::string scripts_beside(const std::string& content) {
  // This counts on a path without a slash at the end, as content_dir returns it: "/a/content"
  // gives "/a/game/Scripts", while "/a/content/" would have "/a/content" as its parent.
  return (std::filesystem::path(content).parent_path() / "game" / "Scripts").string();
}

// Reads a whole decimal number within [lo, hi]; out is written only on success.
bool parse_int(const char* s, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  // strtoll reports overflow through errno and leaves it alone on success, so an older error must
  // be cleared first.
  errno = 0;
  const long long v = std::strtoll(s, &end, 10);
  // `*end` refuses trailing text such as "12x", and `end == s` refuses a string without digits,
  // the empty one included.
  if (errno || !end || *end || end == s || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Status 2 marks a wrong command line, apart from the 1 that a failed content check returns.
int usage_error(const std::string& message) {
  std::cerr << "hellworks: " << message << "\n(see hellworks --help)\n";
  return 2;
}

}  // namespace

int run_command_line(int argc, char** argv, const Harness& harness) {
  // Under a file-size limit a write past it must fail with EFBIG like a full disk, so the
  // save's error path runs (message, old file kept), instead of the signal killing us.
  std::signal(SIGXFSZ, SIG_IGN);

  // `hellworks save dump|write ...`: the save-file tools.
  if (argc >= 2 && std::string(argv[1]) == "save") {
    // The tool gets what follows the word "save": for `save dump FILE` its argc is 2 and its
    // argv[0] is "dump". The word must come first; after another option it would be refused as an
    // unknown option.
    if (!harness.save) return usage_error("this program has no save tool");
    return harness.save(argc - 2, argv + 2);
  }

  // Holds the shared settings for every mode, not only the headless one; the branches further down
  // copy out what their run needs.
  HeadlessOptions run;
  run.content_dir = content_dir();
  run.data_dir = default_data_dir();
  bool headless = false;
  bool frames_given = false;
  bool check = false;
  bool verbose = false;
  bool keep_data = false;
  bool scene_given = false;
  // -1 means no monkey was asked for. The parser accepts 1 or more, so the tests for `> 0` below
  // tell the two apart.
  long long monkey_frames = -1;
  std::string record;
  std::vector<std::string> scenarios;
  std::string gallery;  // the contact sheet's file

  // Options act in the order given: a repeated one overrides the earlier value, while --scenario
  // adds to its list. --help and --version return at once, so arguments after them are not
  // checked.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option's value; a following option is refused rather than taken as the value
    // (`--data-dir --headless` must not make a folder named --headless).
    std::string refused;
    // Steps i onto the value it returns, so the loop goes on behind it. On nullptr i stays put,
    // and `refused` says why unless the arguments had simply run out.
    auto value = [&](const char* what, bool is_path) -> const char* {
      if (i + 1 >= argc) return nullptr;
      const std::string next = argv[i + 1];
      if (next.rfind("--", 0) == 0) {
        refused = a + " needs " + what + ", not the option " + next;
        if (is_path) refused += " (write ./" + next + " for a name that starts with --)";
        return nullptr;
      }
      return argv[++i];
    };
    // Prefers the more exact message about a following option, if value() left one, to the
    // option's general one.
    auto missing = [&](const char* message) {
      return usage_error(refused.empty() ? message : refused);
    };
    long long n = 0;
    if (a == "--help" || a == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--version") {
      std::cout << "hellworks " << HW_VERSION << "\n";
      return 0;
    } else if (a == "--check-content") {
      check = true;
    } else if (a == "--verbose") {
      verbose = true;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--keep-data") {
      keep_data = true;
    } else if (a == "--monkey") {
      const char* v = value("a number of frames", false);
      if (!v || !parse_int(v, 1, 1LL << 40, n))
        return missing("--monkey needs a number of frames per scene");
      monkey_frames = n;
    } else if (a == "--scene") {
      const char* v = value("a build index", false);
      // A single dash is not taken for an option, so "--scene -1" gets as far as the range check
      // and is refused there, just as 14 is.
      if (!v || !parse_int(v, 0, 13, n)) return missing("--scene needs a build index from 0 to 13");
      run.build_index = static_cast<int>(n);
      scene_given = true;
    } else if (a == "--frames") {
      const char* v = value("a number of frames", false);
      if (!v || !parse_int(v, 0, 1LL << 40, n)) return missing("--frames needs a number of frames");
      run.frames = n;
      // Remembered separately because run.frames alone can't tell the window loop whether a limit
      // was asked for.
      frames_given = true;
    } else if (a == "--seed") {
      const char* v = value("a non-negative number", false);
      if (!v || !parse_int(v, 0, INT64_MAX, n))
        return missing("--seed needs a non-negative number");
      // The cast loses nothing, as parse_int has already refused negative numbers.
      run.seed = static_cast<uint64_t>(n);
    } else if (a == "--data-dir") {
      const char* v = value("a folder", true);
      // An empty argument, such as a quoted shell variable that is not set, counts as a missing
      // folder.
      if (!v || !*v) return missing("--data-dir needs a folder");
      run.data_dir = v;
    } else if (a == "--gallery") {
      const char* v = value("a file name", true);
      if (!v || !*v) return missing("--gallery needs a file name");
      gallery = v;
    } else if (a == "--labels") {
      // This and --art-dir set defaults outside `run` during parsing, before any engine is made
      // below.
      LabelOverlay::default_shown() = true;
    } else if (a == "--art-dir") {
      const char* v = value("a folder", true);
      if (!v || !*v) return missing("--art-dir needs a folder");
      Pictures::set_default_built_folder(v);
    } else if (a == "--screenshot") {
      const char* v = value("a file name", true);
      if (!v || !*v) return missing("--screenshot needs a file name");
      run.screenshot = v;
    } else if (a == "--record") {
      const char* v = value("a file name", true);
      if (!v || !*v) return missing("--record needs a scenario file name");
      record = v;
    } else if (a == "--scenario") {
      // Takes every argument up to the next one that starts with "--" and leaves i on the last
      // file. For `--scenario a b --seed 2` the list is a and b, and the loop goes on with --seed.
      while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
        scenarios.emplace_back(argv[++i]);
      if (scenarios.empty()) return usage_error("--scenario needs at least one file");
    } else {
      return usage_error("unknown option " + a);
    }
  }

  // Every engine made from here on (the game's, each scenario's) logs at this verbosity.
  Log::set_verbose_default(verbose);

  if (check) {
    std::string error;
    ContentSource source(run.content_dir);
    AnimationLibrary animations(run.content_dir);
    // The animations are checked only when the source passes, so `error` holds the message of the
    // first of the two to fail. The media, clip and art checks below run either way, so one run
    // can report problems of both kinds.
    const bool built = source.check_all(error) && animations.check_all(error);
    if (!built) std::cerr << error << "\n";
    // Every picture and sound file is decoded too, and each broken one named.
    std::vector<std::string> media = check_media(run.content_dir);
    // ... and every clip content names has its file, and every sound file is played.
    for (std::string& p : check_clip_use(run.content_dir)) media.push_back(std::move(p));
    // ... and every picture content names has its file, and every art file is named (by
    // content or by a script: the game's scripts beside the content folder).
    for (std::string& p : check_art(run.content_dir, scripts_beside(run.content_dir)))
      media.push_back(std::move(p));
    for (const std::string& problem : media) std::cerr << problem << "\n";
    // Both results count: the checks gathered in `media` can fail while the content files
    // themselves are fine.
    if (!built || !media.empty()) return 1;
    std::cout << "content ok: " << run.content_dir << "\n";
    return 0;
  }

  // These combinations are tested after the content check has returned, so --check-content ignores
  // them.
  if (keep_data && scenarios.empty()) return usage_error("--keep-data needs --scenario");
  if (monkey_frames > 0 && !scenarios.empty())
    return usage_error("--monkey and --scenario are separate runs");

  if (monkey_frames > 0) {
    if (!harness.monkey) return usage_error("this program has no monkey");
    HarnessRun monkey;
    monkey.content_dir = run.content_dir;
    monkey.seed = run.seed;
    monkey.verbose = verbose;
    monkey.frames = monkey_frames;
    // scene_given is needed because build index 0 is both the default and a valid choice: `--scene
    // 0` runs that scene alone, no --scene runs every build index of the content.
    if (scene_given)
      monkey.scenes = {run.build_index};
    else
      monkey.scenes = ContentSource(run.content_dir).build_indices();
    return harness.monkey(monkey);
  }

  // The data folder is not passed on, as the gallery makes a temporary one of its own.
  if (!gallery.empty()) return run_gallery(run.content_dir, gallery, std::cerr);

  if (!scenarios.empty()) {
    if (!harness.scenarios) return usage_error("this program has no scenario driver");
    // A HarnessRun has no data folder, so --data-dir has no effect on scenario or monkey runs.
    HarnessRun files;
    files.content_dir = run.content_dir;
    files.seed = run.seed;
    files.verbose = verbose;
    files.keep_data = keep_data;
    return harness.scenarios(scenarios, files);
  }

  // From here on the game itself is played, in a window or headless, and the options that fit only
  // one of the two are refused before the data folder is touched.
  if (!run.screenshot.empty() && !headless) return usage_error("--screenshot needs --headless");
  if (!record.empty() && headless)
    return usage_error("--record plays in the window, not --headless");
  // Writes killed half-way leave their temporary files behind; nothing else ever removes them.
  remove_leftover_temp_files(run.data_dir);
  if (!headless) {
    WindowedOptions window;
    window.content_dir = run.content_dir;
    window.data_dir = run.data_dir;
    window.build_index = run.build_index;
    window.seed = run.seed;
    window.record = record;
    // Without --frames the window keeps its own default, rather than being given the headless
    // loop's -1.
    if (frames_given) window.frames = run.frames;
    return run_windowed(window);
  }
  return run_headless(run);
}

}  // namespace hw
