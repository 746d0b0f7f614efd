/*
 * Turns picture names into shared textures through a cache keyed by name, in which a null picture
 * records a failed load. A lookup first sweeps out stale entries when a sweep is due, then answers
 * from the cache, and only then goes to disk, trying the built folder before the content folder.
 * Changing either folder empties the cache, since its keys do not say where a picture came from.
 */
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
  // The <= lets a trailing slash yield one last empty part, which is refused: for "ui/" the second
  // round starts at 3, equal to the size. "ui/heart" gives "ui" and "heart", then start is 9, past
  // the size of 8, and the loop ends.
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
  // The error_code overloads do not throw on a file system error, so a system without /proc just
  // falls through to the compiled-in folder.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto beside = exe.parent_path() / "art";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
  }
  return HW_ART_BUILD_DIR;
}

// Affects only Pictures constructed afterwards, because the constructor copies the folder. Setting
// an empty string removes the override.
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
  // Names known as missing are forgotten too, so they are tried again in the new folder. Textures
  // held elsewhere live on through their shared pointers.
  cache_.clear();
}

void Pictures::set_built_folder(std::string folder) {
  if (folder == built_folder_) return;
  built_folder_ = std::move(folder);
  cache_.clear();
}

size_t Pictures::held() const {
  size_t n = 0;
  for (const auto& [name, entry] : cache_)
    if (entry.picture) ++n;
  return n;
}

void Pictures::let_go_of_unused(uint64_t frame) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Entry& e = it->second;
    // A missing picture stays known as missing (it is reported once); one that a capture or
    // a backend still holds stays too.
    if (e.picture && frame - e.last_used > kKeepFrames && e.picture.use_count() == 1)
      it = cache_.erase(it);
    else
      ++it;
  }
}

TexturePtr Pictures::find(const std::string& name) {
  const uint64_t frame = engine_->time().frame;
  // Sweeps at most once per 60 frames. The second test covers a frame counter that went back: with
  // a last sweep at 500 and the frame now 10, the first test alone would wait until 560.
  if (frame >= last_sweep_ + 60 || frame < last_sweep_) {
    let_go_of_unused(frame);
    last_sweep_ = frame;
  }
  auto it = cache_.find(name);
  if (it != cache_.end()) {
    it->second.last_used = frame;
    return it->second.picture;
  }
  TexturePtr picture;
  if (!safe_name(name)) {
    engine_->log().error("picture \"" + name +
                         "\": not a picture name (a path below the art folder); drawing its "
                         "placeholder instead");
  } else {
    // The built picture when there is one (its pixels as drawn, else its PNG), else the
    // PNG kept in content/art.
    std::error_code ec;
    // Stays empty when there is no built folder, which switches off both built lookups below.
    const std::string built = built_folder_.empty() ? "" : built_folder_ + "/" + name;
    try {
      // (The pixels are assigned, not passed to make_shared: clang before 16 cannot
      // initialise an aggregate from parentheses.)
      auto t = std::make_shared<Texture>();
      if (!built.empty() && std::filesystem::exists(built + ".hwpx", ec)) {
        // The cast assigns only the pixel part of the texture; density and name are set
        // separately. An existing .hwpx that fails to read goes to the catch, not on to the PNG.
        static_cast<Pixels&>(*t) = read_picture_file(built + ".hwpx");
        t->density = kBuiltPictureDensity;
      } else {
        const bool is_built = !built.empty() && std::filesystem::exists(built + ".png", ec);
        static_cast<Pixels&>(*t) =
            read_png_file(is_built ? built + ".png" : folder_ + "/" + name + ".png");
        t->density = is_built ? kBuiltPictureDensity : 1;
        bleed_edges(*t);
      }
      t->name = name;
      picture = std::move(t);
    } catch (const PngError& e) {
      engine_->log().error(std::string(e.what()) + "; drawing its placeholder instead");
    }
  }
  // Failures are stored as well, so later lookups return null without touching the disk or logging
  // again.
  cache_.emplace(name, Entry{picture, frame});
  return picture;
}

}  // namespace hw
