// Listing the content folders' files for the content checks (pictures, sounds, scenes).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace hw {

// The files of the folder (and of the folders below it, when `deep`) whose extension is one
// of `extensions` (".svg", ".ogg": compared as written, as the game's own lookups do),
// sorted. Anything but a folder counts, a link whose target is gone too, so that a check
// reports it. A folder that does not exist has none.
std::vector<std::filesystem::path> content_files(const std::filesystem::path& dir, bool deep,
                                                 std::initializer_list<const char*> extensions);

// How a content check names a file in its messages: relative to the folder that holds the
// content folder (so "content/audio/x.ogg"), or as given when it lies elsewhere.
std::filesystem::path content_base(const std::filesystem::path& content_dir);
std::string shown_content_path(const std::filesystem::path& base, const std::filesystem::path& p);

}  // namespace hw
