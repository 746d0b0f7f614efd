// The pictures of content/art, loaded from NAME.png on first use and kept for the
// engine's life. A missing or broken file is reported once, in one log line naming the
// file and the problem, and its sprites draw their placeholder from then on.
#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace hw {

class Engine;

class Pictures {
 public:
  explicit Pictures(Engine& engine);

  // The folder holding the pictures (default: the repository's content/art).
  void set_folder(std::string folder);
  const std::string& folder() const { return folder_; }

  // The picture of that name, or null when it cannot be had (logged the first time).
  TexturePtr find(const std::string& name);

 private:
  Engine* engine_;
  std::string folder_;
  std::map<std::string, TexturePtr, std::less<>> cache_;  // null: known to be missing
};

}  // namespace hw
