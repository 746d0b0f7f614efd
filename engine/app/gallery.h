// The contact sheet: every scene and every close-up of the content rendered headless into
// one PNG, each picture captioned with what it is, so that all the art can be seen at once.
// Scenes are shown after a second of play; close-ups are the big templates (named "..._big",
// "Help...", "Info...", "Podskazka..." or a puzzle's "Gol_..." board) instantiated at the
// main camera of a scene that names them, and the objects named "..._big" inside scenes
// switched on in place. Runs in a temporary data folder: no save or setting is touched.
#pragma once

#include <iosfwd>
#include <string>

namespace hw {

// Writes the sheet to out_png; the exit status (non-zero when nothing could be drawn or the
// file cannot be written). Progress and problems go to `log`.
int run_gallery(const std::string& content_dir, const std::string& out_png, std::ostream& log);

}  // namespace hw
