// The engine log: every line goes to standard error and to the log file in the data
// folder, and is kept in memory so that tests can ask whether a line was written.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Log {
 public:
  void write(std::string_view line);
  void error(std::string_view line) { write(std::string("ERROR: ") + std::string(line)); }
  void warning(std::string_view line) { write(std::string("WARNING: ") + std::string(line)); }

  // Also append every line to this file (empty path: none).
  void open_file(const std::string& path);
  void close_file();
  void set_echo(bool echo) { echo_ = echo; }

  bool has(std::string_view text) const;
  const std::vector<std::string>& lines() const { return lines_; }
  void clear_memory() { lines_.clear(); }

  ~Log() { close_file(); }

 private:
  std::vector<std::string> lines_;
  std::FILE* file_ = nullptr;
  bool echo_ = true;
};

}  // namespace hw
