/*
 * Picks the per-user data folder from the environment and creates folders on request, reporting
 * failure through a message instead of an exception.
 */
#include "engine/app/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace hw {

std::string default_data_dir() {
  // An empty variable counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hellworks";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hellworks";
  return "hellworks-data";
}

bool ensure_dir(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create the data folder " + dir + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace hw
