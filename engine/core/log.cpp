/*
 * Sends each line through put(), which stores it in memory, filters it by level for the terminal
 * and copies it unfiltered to the open file.
 */
#include "engine/core/log.h"

#include <atomic>

namespace hw {

namespace {

std::atomic<bool> g_verbose_default{false};

}  // namespace

Log::Log() : verbose_(g_verbose_default.load()) {}

void Log::set_verbose_default(bool verbose) { g_verbose_default = verbose; }
bool Log::verbose_default() { return g_verbose_default.load(); }

void Log::write(std::string_view line) {
  LogLevel level = LogLevel::Info;
  // The tag must open the line, space included: "ERROR: x" is an Error, "ERROR:x" stays Info.
  if (line.starts_with("ERROR: "))
    level = LogLevel::Error;
  else if (line.starts_with("WARNING: "))
    level = LogLevel::Warning;
  put(level, std::string(line));
}

void Log::put(LogLevel level, const std::string& line) {
  lines_.push_back(line);
  if (echo_ && terminal_ && (verbose_ || level != LogLevel::Info)) {
    std::fprintf(terminal_, "%s\n", line.c_str());
    std::fflush(terminal_);
  }
  if (file_) {
    std::fprintf(file_, "%s\n", line.c_str());
    // Flushing per line keeps earlier lines if the process dies abruptly.
    std::fflush(file_);
  }
}

void Log::open_file(const std::string& path) {
  close_file();
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "a");
  // file_ is null here, so this warning reaches only memory and the terminal.
  if (!file_) warning("cannot open the log file " + path);
}

void Log::close_file() {
  if (file_) std::fclose(file_);
  // Lets open_file() and the destructor call this again without a double fclose.
  file_ = nullptr;
}

bool Log::has(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace hw
