// The content check of pictures on a fixture: a named picture without a file, two SVGs of
// one name, and art files nothing names; what content strings and script literals name
// counts as used, comments do not.
#include "engine/scene/art_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kRoot = std::string(HW_TEST_DIR) + "/fixtures/art_check";

TEST(ArtCheck, NamesTheMissingTheDoubledAndTheUnusedPictures) {
  const std::vector<std::string> found = hw::check_art(kRoot + "/content", kRoot + "/Scripts");
  const std::string unused =
      "\" is used by nothing (no scene, template, animation or script names it)";
  const std::vector<std::string> expected = {
      "content/art/Also_commented.svg: picture \"Also_commented" + unused,
      "content/art/Commented.svg: picture \"Commented" + unused,
      "content/art/Orphan.svg: picture \"Orphan" + unused,
      "content/art/props/Lamp.svg: another picture is named \"Lamp\" (content/art/other/Lamp.svg);"
      " picture names are unique across folders",
      "content/templates/Crate.json: /Crate/Lid: picture \"Crate_lid\" has no file (no "
      "content/art/**/Crate_lid.svg, no content/art/Crate_lid.png)",
  };
  EXPECT_EQ(found, expected);
}

TEST(ArtCheck, EachHalfCanBeLeftOutAndUnusedNeedsTheScripts) {
  const std::string content = kRoot + "/content";
  for (const std::string& p : hw::check_art(content, kRoot + "/Scripts", {.missing = false}))
    EXPECT_EQ(p.find("has no file"), std::string::npos) << p;
  // Without the scripts, Lamp_glow (named only by code) would look unused: not judged.
  for (const std::string& p : hw::check_art(content, kRoot + "/no_such_folder"))
    EXPECT_EQ(p.find("used by nothing"), std::string::npos) << p;
  EXPECT_EQ(hw::check_art(content, kRoot + "/Scripts", {.missing = false, .unused = false}).size(),
            1u)
      << "the doubled name is always reported";
}

}  // namespace
