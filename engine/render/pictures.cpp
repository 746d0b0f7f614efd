/*
 * Loads pictures by name and remembers each outcome, failures included. A lookup tries the cache
 * first, then checks the name, then reads the PNG; either failure is logged and stored as null, so
 * it is neither retried nor logged again.
 */
#include "engine/render/pictures.h"

#include "engine/core/engine.h"
#include "engine/io/png.h"
#include "engine/scene/content_source.h"

namespace hw {

namespace {

// Picture names are paths below the art folder: no absolute paths, no "..".
bool safe_name(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The `<=` lets a trailing slash produce one last empty part, so "ui/" is refused just like
  // "a//b".
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

Pictures::Pictures(Engine& engine) : engine_(&engine), folder_(default_content_dir() + "/art") {}

void Pictures::set_folder(std::string folder) {
  if (folder == folder_) return;
  folder_ = std::move(folder);
  // Cached results belong to the old folder, remembered failures among them. Textures already
  // handed out live on through their shared pointers.
  cache_.clear();
}

TexturePtr Pictures::find(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  TexturePtr picture;
  const std::string path = folder_ + "/" + name + ".png";
  if (!safe_name(name)) {
    engine_->log().error("picture \"" + name +
                         "\": not a picture name (a path below the art folder); drawing its "
                         "placeholder instead");
  } else {
    try {
      auto t = std::make_shared<Texture>(read_png_file(path));
      t->name = name;
      picture = std::move(t);
    } catch (const PngError& e) {
      engine_->log().error(std::string(e.what()) + "; drawing its placeholder instead");
    }
  }
  cache_.emplace(name, picture);
  return picture;
}

}  // namespace hw
