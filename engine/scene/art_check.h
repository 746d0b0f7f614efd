// The pictures of a content folder against what names them. A picture is an SVG anywhere
// under DIR/art (named by its file name: the build rasterizes it) or a PNG kept there
// (named by its path below DIR/art, without ".png"). Found, each with one message naming
// the file (relative to the folder that holds DIR) and the object:
// - a "picture" of a scene, template or animation file (a sprite's, a UI image's) or a
//   "sprite:NAME" reference that no picture answers to;
// - two SVGs of one name in different folders;
// - a picture nothing uses: no string of a scene, template or animation file and no string
//   literal of the game's scripts (the `scripts_dir` tree of .cpp and .h files) is its name.
//   Scripts that make a picture name at run time write the names they may make as literals
//   (a list beside the code that builds them). Without a scripts folder this is not judged.
#pragma once

#include <string>
#include <vector>

namespace hw {

struct ArtCheckOptions {
  bool missing = true;  // report pictures that are named but have no file
  bool unused = true;   // report pictures that nothing names
};

// The problems found, sorted by file; empty when every picture is in order.
std::vector<std::string> check_art(const std::string& content_dir, const std::string& scripts_dir,
                                   ArtCheckOptions options = {});

}  // namespace hw
