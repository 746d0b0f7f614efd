/*
 * Lists files by extension in a fixed order and shortens their paths for messages, using the
 * error-code forms of the filesystem calls so that an unreadable folder ends the listing instead
 * of throwing.
 */
#include "engine/scene/content_files.h"

#include <algorithm>
#include <string>

namespace hw {

namespace fs = std::filesystem;

std::vector<fs::path> content_files(const fs::path& dir, bool deep,
                                    std::initializer_list<const char*> extensions) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
    std::error_code e2;
    if (e.is_directory(e2)) return;
    const std::string ext = e.path().extension().string();
    for (const char* x : extensions)
      if (ext == x) out.push_back(e.path());
  };
  if (deep) {
    // An error while stepping ends the loop, and the files found until then are still returned.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      take(*it);
  } else {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) take(*it);
  }
  std::sort(out.begin(), out.end());
  return out;
}

fs::path content_base(const fs::path& content_dir) {
  const fs::path content = content_dir.lexically_normal();
  // "game/content/" keeps its trailing slash when normalised and so has an empty filename; the
  // first parent_path only drops the slash, the second gives "game".
  return content.filename().empty() ? content.parent_path().parent_path() : content.parent_path();
}

std::string shown_content_path(const fs::path& base, const fs::path& p) {
  const fs::path rel = p.lexically_normal().lexically_relative(base);
  return (rel.empty() ? p : rel).generic_string();
}

}  // namespace hw
