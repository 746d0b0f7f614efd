#include "engine/render/pictures.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/scene/content_source.h"

#ifndef HW_ART_BUILD_DIR
#define HW_ART_BUILD_DIR ""
#endif

namespace hw {

namespace {

// Picture names are paths below the art folder: no absolute paths, no "..".
bool safe_name(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string& default_built_override() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string Pictures::default_built_folder() {
  if (!default_built_override().empty()) return default_built_override();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto beside = exe.parent_path() / "art";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
  }
  return HW_ART_BUILD_DIR;
}

void Pictures::set_default_built_folder(std::string folder) {
  default_built_override() = std::move(folder);
}

Pictures::Pictures(Engine& engine)
    : engine_(&engine),
      folder_(default_content_dir() + "/art"),
      built_folder_(default_built_folder()) {}

void Pictures::set_folder(std::string folder) {
  if (folder == folder_) return;
  folder_ = std::move(folder);
  cache_.clear();
}

void Pictures::set_built_folder(std::string folder) {
  if (folder == built_folder_) return;
  built_folder_ = std::move(folder);
  cache_.clear();
}

TexturePtr Pictures::find(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  TexturePtr picture;
  if (!safe_name(name)) {
    engine_->log().error("picture \"" + name +
                         "\": not a picture name (a path below the art folder); drawing its "
                         "placeholder instead");
  } else {
    // The built picture when there is one, else the PNG kept in content/art.
    std::string path = built_folder_.empty() ? "" : built_folder_ + "/" + name + ".png";
    int density = kBuiltPictureDensity;
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
      path = folder_ + "/" + name + ".png";
      density = 1;
    }
    try {
      auto t = std::make_shared<Texture>(read_png_file(path));
      t->name = name;
      t->density = density;
      bleed_edges(*t);
      picture = std::move(t);
    } catch (const PngError& e) {
      engine_->log().error(std::string(e.what()) + "; drawing its placeholder instead");
    }
  }
  cache_.emplace(name, picture);
  return picture;
}

void bleed_edges(Texture& t) {
  const int w = t.width, h = t.height;
  if (w <= 0 || h <= 0 || t.rgba.size() < static_cast<size_t>(w) * h * 4) return;
  // Only pixels of alpha 0 change, and only visible ones are read: one pass in place.
  uint8_t* px = t.rgba.data();
  auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y)[3] != 0) continue;
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= w) continue;
          const uint8_t* p = at(xx, yy);
          if (p[3] == 0) continue;
          r += p[0], g += p[1], b += p[2], ++n;
        }
      }
      if (n == 0) continue;
      uint8_t* d = at(x, y);
      d[0] = static_cast<uint8_t>(r / n);
      d[1] = static_cast<uint8_t>(g / n);
      d[2] = static_cast<uint8_t>(b / n);
    }
  }
}

}  // namespace hw
