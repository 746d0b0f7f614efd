/*
 * Compares two sets of clip names: those the JSON under scenes and templates mentions, and the
 * stems of the .ogg and .wav files under audio. Collector walks one parsed document at a time and
 * fills a map that check_clip_use owns, so both folders must be read before the comparison starts.
 * Names without a file become messages first, and files whose name is not in the map follow.
 */
#include "engine/audio/clip_use_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/scene/content_files.h"

namespace hw {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSoundPrefix = "sound:";

struct Use {
  std::string where;  // the first place: "content/scenes/x.json: objects[3].audio.clip"
  // Counts the first place too, so the message reports count - 1 further ones.
  int count = 0;
};

class Collector {
 public:
  explicit Collector(std::map<std::string, Use>& uses) : uses_(uses) {}

  void file(const nlohmann::json& j, const std::string& shown) {
    shown_ = shown;
    walk(j, "");
  }

 private:
  void add(const std::string& name, const std::string& path) {
    if (name.empty()) return;
    Use& u = uses_[name];
    if (u.count++ == 0) u.where = shown_ + ": " + path;
  }

  void walk(const nlohmann::json& j, const std::string& path) {
    if (j.is_object()) {
      // Here the clip name counts with or without the prefix, while strings elsewhere need it. For
      // example {"objects":[{"audio":{"clip":"sound:Lift"}}]} records "Lift" at
      // objects[0].audio.clip.
      if (auto a = j.find("audio"); a != j.end() && a->is_object()) {
        if (auto c = a->find("clip"); c != a->end() && c->is_string()) {
          std::string name = c->get<std::string>();
          if (name.rfind(kSoundPrefix, 0) == 0) name.erase(0, kSoundPrefix.size());
          add(name, join(join(path, "audio"), "clip"));
        }
      }
      for (auto it = j.begin(); it != j.end(); ++it) {
        // The clip was recorded above; walking into it again would count a prefixed name twice.
        if (it.key() == "audio") continue;
        walk(it.value(), join(path, it.key()));
      }
    } else if (j.is_array()) {
      for (size_t i = 0; i < j.size(); ++i) walk(j[i], path + "[" + std::to_string(i) + "]");
    } else if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      if (s.rfind(kSoundPrefix, 0) == 0) add(s.substr(kSoundPrefix.size()), path);
    }
  }

  static std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }

  std::map<std::string, Use>& uses_;
  std::string shown_;
};

}  // namespace

std::vector<std::string> check_clip_use(const std::string& content_dir) {
  const fs::path content = fs::path(content_dir).lexically_normal();
  const fs::path base = content_base(content);
  auto shown = [&](const fs::path& p) { return shown_content_path(base, p); };

  // The clips content plays, with the first place naming each.
  std::map<std::string, Use> uses;
  Collector collect(uses);
  for (const char* folder : {"scenes", "templates"}) {
    for (const fs::path& p : content_files(content / folder, false, {".json"})) {
      std::ifstream in(p, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
      const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
      if (!j.is_discarded()) collect.file(j, shown(p));
    }
  }

  // The sound files by clip name (the file name without its extension).
  const fs::path audio = content / "audio";
  std::map<std::string, std::vector<fs::path>> files;
  for (const fs::path& p : content_files(audio, true, {".ogg", ".wav"}))
    files[p.stem().string()].push_back(p);

  std::vector<std::pair<std::string, std::string>> missing;  // (where, message)
  for (const auto& [name, use] : uses) {
    if (files.count(name)) continue;
    std::string line = use.where + ": no sound file for the clip \"" + name +
                       "\" (.ogg or .wav) under " + shown(audio);
    // A count of 2 gives "(and 1 more place)", a count of 4 "(and 3 more places)".
    if (use.count > 1)
      line += " (and " + std::to_string(use.count - 1) + " more place" +
              (use.count > 2 ? "s" : "") + ")";
    missing.emplace_back(use.where, std::move(line));
  }
  std::sort(missing.begin(), missing.end());

  std::vector<std::string> out;
  // Moves only the message texts out; missing keeps its size, which marks below where the unused
  // files begin.
  for (auto& m : missing) out.push_back(std::move(m.second));
  for (const auto& [name, paths] : files) {
    if (uses.count(name)) continue;
    for (const fs::path& p : paths)
      out.push_back(shown(p) + ": no scene or template plays the sound \"" + name + "\"");
  }
  // The loop above ran in clip name order. These messages start with the path, so sorting this
  // tail alone puts them in path order and leaves the missing clips in place.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(missing.size()), out.end());
  return out;
}

}  // namespace hw
