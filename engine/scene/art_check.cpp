/*
 * Builds a table of the pictures below the art folder, gathers the names that content JSON and
 * script sources mention, and reports where the two disagree. check_art drives it: content_files
 * lists the files, walk collects strings and picture references from the parsed JSON into one
 * Found, and literals adds the string literals of scripts. The picture table has to be full before
 * either comparison runs. Messages gather in one list, sorted at the end.
 */
#include "engine/scene/art_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "engine/scene/content_files.h"

namespace hw {

namespace fs = std::filesystem;

namespace {

// A picture named somewhere: the file, the object's path in it, the name.
struct Use {
  std::string file;
  std::string where;
  std::string name;
};

struct Found {
  std::vector<Use> named;         // "picture" values and "sprite:" references: must exist
  std::set<std::string> strings;  // every string, for telling what is used
};

void walk(const nlohmann::json& j, const std::string& file, const std::string& path, Found& found) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    found.strings.insert(s);
    // The prefix is 7 characters, so a bare "sprite:" is not recorded as a reference.
    // "sprite:ui/coin" goes into strings both whole and as "ui/coin", which lets the unused check
    // match the picture's own name.
    if (s.rfind("sprite:", 0) == 0 && s.size() > 7) {
      found.strings.insert(s.substr(7));
      found.named.push_back({file, path.empty() ? "/" : path, s.substr(7)});
    }
    return;
  }
  if (j.is_array()) {
    for (const auto& e : j) walk(e, file, path, found);
    return;
  }
  if (!j.is_object()) return;
  std::string here = path;
  auto name = j.find("name");
  // Only objects with a string name lengthen the path: "Button" somewhere inside "Menu" is shown
  // as "/Menu/Button", whatever arrays or keys lie between.
  if (name != j.end() && name->is_string()) here += "/" + name->get<std::string>();
  auto picture = j.find("picture");
  // An empty "picture" is no reference, so it is not reported as missing. The loop below visits
  // the value again, which is how it also reaches strings.
  if (picture != j.end() && picture->is_string() && !picture->get_ref<const std::string&>().empty())
    found.named.push_back({file, here.empty() ? "/" : here, picture->get<std::string>()});
  for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), file, here, found);
}

// The string literals of a C++ file (escapes are kept as written: names have none).
void literals(const fs::path& p, std::set<std::string>& out) {
  std::ifstream in(p, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = text.find('\n', i);
      if (i == std::string::npos) return;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) return;
      // i stands on the '*' here; this moves it to the '/', and the loop's own increment goes past
      // that. Otherwise the '/' could pair with a following '/' or '*' and open a false comment.
      ++i;
    } else if (c == '\'') {
      // A character literal: skip it, so '"' does not open a string.
      size_t j = i + 1;
      while (j < text.size() && text[j] != '\'' && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      i = j;
    } else if (c == '"') {
      std::string s;
      size_t j = i + 1;
      while (j < text.size() && text[j] != '"' && text[j] != '\n') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal.
        if (text[j] == '\\' && j + 1 < text.size()) s += text[j++];
        s += text[j++];
      }
      out.insert(s);
      i = j;
    }
  }
}

}  // namespace

std::vector<std::string> check_art(const std::string& content_dir, const std::string& scripts_dir,
                                   ArtCheckOptions options) {
  const fs::path content = fs::path(content_dir).lexically_normal();
  const fs::path base = content_base(content);
  auto shown = [&](const fs::path& p) { return shown_content_path(base, p); };
  std::vector<std::string> out;

  // The pictures there are, by name.
  const fs::path art = content / "art";
  std::map<std::string, fs::path> pictures;
  for (const fs::path& svg : content_files(art, true, {".svg"})) {
    const std::string name = svg.stem().string();
    // content_files returns sorted paths, so the first in order keeps the name and later ones are
    // reported against it.
    auto [it, fresh] = pictures.emplace(name, svg);
    if (!fresh)
      out.push_back(shown(svg) + ": another picture is named \"" + name + "\" (" +
                    shown(it->second) + "); picture names are unique across folders");
  }
  for (const fs::path& png : content_files(art, true, {".png"})) {
    fs::path rel = png.lexically_relative(art);
    rel.replace_extension();
    // art/ui/coin.png is entered as "ui/coin". If an SVG already has that name, emplace leaves its
    // entry alone and no message is written.
    pictures.emplace(rel.generic_string(), png);
  }

  // What the content files name.
  Found found;
  for (const char* folder : {"scenes", "templates", "anim"}) {
    for (const fs::path& f : content_files(content / folder, true, {".json"})) {
      std::ifstream in(f, std::ios::binary);
      const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      if (j.is_discarded()) continue;  // the schema check names files that do not parse
      walk(j, shown(f), "", found);
    }
  }
  if (options.missing) {
    for (const Use& u : found.named) {
      if (pictures.count(u.name)) continue;
      out.push_back(u.file + ": " + u.where + ": picture \"" + u.name + "\" has no file (no " +
                    shown(art) + "/**/" + u.name + ".svg, no " + shown(art) + "/" + u.name +
                    ".png)");
    }
  }

  std::error_code ec;
  if (options.unused && !scripts_dir.empty() && fs::is_directory(scripts_dir, ec)) {
    std::set<std::string> used = found.strings;
    for (const fs::path& f : content_files(scripts_dir, true, {".cpp", ".h"})) literals(f, used);
    for (const auto& [name, file] : pictures) {
      if (used.count(name)) continue;
      out.push_back(shown(file) + ": picture \"" + name +
                    "\" is used by nothing (no scene, template, animation or script names it)");
    }
  }
  // Each message starts with its file, so sorting the text groups the messages by file.
  std::stable_sort(out.begin(), out.end());
  return out;
}

}  // namespace hw
