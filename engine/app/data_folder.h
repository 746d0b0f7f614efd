// The persistent data folder: $XDG_DATA_HOME/hellworks, or ~/.local/share/hellworks.
#pragma once

#include <string>

namespace hw {

std::string default_data_dir();
// Creates the folder (and its parents) if needed; false with a message when it cannot.
bool ensure_dir(const std::string& dir, std::string& error);

}  // namespace hw
