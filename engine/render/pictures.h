// The game's pictures, loaded on first use and kept for the engine's life. Two folders are
// searched in turn: the build's art folder, where the build rasterizes every
// content/art/**/NAME.svg at twice the 720p layout's density (drawn at the same world size,
// scaled down) into NAME.png and packs it into NAME.hwpx (picture_file.h: read first), then
// content/art itself for pictures kept as NAME.png (at the layout's density). A missing or broken
// file is reported once, in one log line naming the file and the problem, and its sprites draw
// their placeholder from then on.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/picture_file.h"
#include "engine/render/texture.h"

namespace hw {

class Engine;

// The density of the pictures in the build's art folder (pixels per layout pixel). The
// browser build's are drawn at half that, to keep the page's download small.
#ifdef __EMSCRIPTEN__
constexpr int kBuiltPictureDensity = 1;
#else
constexpr int kBuiltPictureDensity = 2;
#endif

class Pictures {
 public:
  explicit Pictures(Engine& engine);

  // The folder of content/art (default: the repository's), for pictures kept as PNG.
  void set_folder(std::string folder);
  const std::string& folder() const { return folder_; }

  // The folder the build rasterizes content/art's SVGs into (default: default_built_folder).
  void set_built_folder(std::string folder);
  const std::string& built_folder() const { return built_folder_; }

  // The built folder new Pictures start with: one set by set_default_built_folder (the
  // command line's --art-dir), else "art" beside the program when that folder exists (a
  // build folder, or an installed game), else the build's own, compiled in.
  static std::string default_built_folder();
  static void set_default_built_folder(std::string folder);

  // The picture of that name, or null when it cannot be had (logged the first time).
  TexturePtr find(const std::string& name);

  // How many pictures are held now (loaded, not let go).
  size_t held() const;

  // Frames a picture stays held after it was last drawn (10 s at 60 frames a second).
  static constexpr uint64_t kKeepFrames = 600;

 private:
  struct Entry {
    TexturePtr picture;  // null: known to be missing
    uint64_t last_used = 0;
  };
  // Lets go of the pictures not drawn for kKeepFrames frames that nobody else holds.
  void let_go_of_unused(uint64_t frame);

  Engine* engine_;
  std::string folder_;
  std::string built_folder_;
  std::map<std::string, Entry, std::less<>> cache_;
  uint64_t last_sweep_ = 0;
};

}  // namespace hw
