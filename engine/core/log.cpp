/*
 * Keeps each line in memory, then echoes it and appends it to the open file.
 */
#include "engine/core/log.h"

namespace hw {

void Log::write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (file_) {
    std::fprintf(file_, "%.*s\n", static_cast<int>(line.size()), line.data());
    // Flushed per line, so what was logged stays in the file if the process crashes.
    std::fflush(file_);
  }
}

void Log::open_file(const std::string& path) {
  close_file();
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "a");
  // file_ is null here, so the warning skips the file.
  if (!file_) write("WARNING: cannot open the log file " + path);
}

void Log::close_file() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool Log::has(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace hw
