// The engine log. Every line is kept in memory (so that tests can ask whether a line was
// written) and appended to the log file in the data folder. The terminal (standard error)
// shows only what may need the player's attention: warnings and errors. Ordinary lines,
// such as the game's own "Ошибка загрузки" on a first start without a settings file, reach
// the terminal only in verbose mode (`hellworks --verbose`).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  Log();

  // An ordinary line. A line written whole with its tag ("WARNING: ...", "ERROR: ...")
  // counts as a warning or an error.
  void write(std::string_view line);
  void error(std::string_view line) {
    put(LogLevel::Error, std::string("ERROR: ") + std::string(line));
  }
  void warning(std::string_view line) {
    put(LogLevel::Warning, std::string("WARNING: ") + std::string(line));
  }

  // Also append every line to this file (empty path: none).
  void open_file(const std::string& path);
  void close_file();

  // Terminal output: off shows nothing at all; verbose shows ordinary lines too.
  void set_echo(bool echo) { echo_ = echo; }
  void set_verbose(bool verbose) { verbose_ = verbose; }
  bool verbose() const { return verbose_; }
  // Where terminal output goes (standard error unless a test redirects it).
  void set_terminal(std::FILE* terminal) { terminal_ = terminal; }

  // Whether logs made from now on start verbose: the command line's --verbose, set before
  // the engine is made.
  static void set_verbose_default(bool verbose);
  static bool verbose_default();

  bool has(std::string_view text) const;
  const std::vector<std::string>& lines() const { return lines_; }
  void clear_memory() { lines_.clear(); }

  ~Log() { close_file(); }

 private:
  void put(LogLevel level, const std::string& line);

  std::vector<std::string> lines_;
  std::FILE* file_ = nullptr;
  std::FILE* terminal_ = stderr;
  bool echo_ = true;
  bool verbose_ = false;
};

}  // namespace hw
