// Broken content files: each stops the load with exactly one message naming the file,
// the place in it and the problem, and nothing crashes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"

// Loads deliberately broken content through ContentSource and compares the resulting error text
// with an expected string, word for word. The scripts declared first are registered so that
// fixtures can name their classes, fields and methods, rightly or wrongly. error_of turns a throw
// into a string, which lets the tables hold plain text. kSceneCases drives the main test, and two
// later tests pick rows out of it by position, so its order matters. The last test runs an engine
// to see what a failed load does to the current scene.
class SceneErrTarget : public hw::Script {
 public:
  int32_t hits = 0;
};
HW_SCRIPT(SceneErrTarget, HW_FIELD(hits))

class SceneErrHolder : public hw::Script {
 public:
  // An int field, so the 1.5 in scene 6 must be refused rather than rounded.
  int32_t count = 0;
  hw::Color tint;
  hw::Ref<hw::GameObject> other;
  // A reference typed by component: naming an object that exists is not enough. Scene 12 names
  // "Lift", which is there but carries no SceneErrTarget, and that is the error expected.
  hw::Ref<SceneErrTarget> target;
  hw::TemplateRef prefab;
  std::vector<hw::Ref<hw::GameObject>> items;
  // Takes no parameter, which is what makes the argument given in scene 21 an error. Adding a
  // parameter here would change that case.
  void Hit() {}
};
HW_SCRIPT(SceneErrHolder, HW_FIELD(count) HW_FIELD(tint) HW_FIELD(other) HW_FIELD(target)
                              HW_FIELD(prefab) HW_FIELD(items) HW_METHOD(Hit))

// Scripts that look up objects by name at start.
class SceneErrFinder : public hw::Script {
 public:
  hw::TemplateRef prefab;
};
// HW_FINDS declares the name this script looks up, and check_all compares it with the objects of
// the scene. The fixtures under finds/ depend on this exact name.
HW_SCRIPT(SceneErrFinder, HW_FIELD(prefab) HW_FINDS("Stol"))

class SceneErrBigFinder : public hw::Script {};
HW_SCRIPT(SceneErrBigFinder, HW_FINDS("Pers_2"))

namespace {

// Messages start with the last folder of the path handed to the source: this one gives
// "content_bad/...", and kBad + "/names" gives "names/...". Renaming a fixture folder therefore
// changes the expected texts.
const std::string kBad = std::string(HW_TEST_DIR) + "/fixtures/content_bad";
const std::string kSchemas = std::string(HW_SOURCE_DIR) + "/content/schema";

// The message of the ContentError that fn throws, or a note that it threw none.
template <class F>
std::string error_of(F&& fn) {
  // Only ContentError is caught. An exception of another type passes through and fails the test,
  // so a wrong kind of error cannot pass as a message.
  try {
    fn();
  } catch (const hw::ContentError& e) {
    return e.what();
  }
  // Differs from every expected message, so a load that wrongly succeeds shows up as a plain text
  // mismatch.
  return "(no error)";
}

struct SceneCase {
  // Passed to build_scene, and normally the number that starts the fixture's file name. Row 13
  // reports a template file instead of the scene, and row 30 has no scene file at all.
  int build_index;
  const char* message;
};

// Build indices 1 to 26 stand in order, so the row for index n is at position n - 1:
// kSceneCases[5] is scene 6. Other tests use [0] and [5], so add new rows after these and keep the
// order.
const SceneCase kSceneCases[] = {
    {1,
     "content_bad/scenes/01_syntax.json: line 4, column 22: syntax error while parsing object - "
     "unexpected string literal; expected '}'"},
    {2,
     "content_bad/scenes/02_schema_type.json: objects[1].collider.radius: expected a number of at "
     "least 0, found \"big\""},
    {3,
     "content_bad/scenes/03_unknown_key.json: objects[0].children[0]: unknown key \"animation\""},
    {4,
     "content_bad/scenes/04_unknown_class.json: objects[0].scripts[1].class: no script class "
     "\"No_such_script\""},
    {5,
     "content_bad/scenes/05_unknown_field.json: objects[0].scripts[0].fields.Skorost: "
     "SceneErrHolder "
     "has no field \"Skorost\""},
    {6,
     "content_bad/scenes/06_wrong_type.json: objects[0].scripts[0].fields.count: expected an int, "
     "found 1.5"},
    {7,
     "content_bad/scenes/07_missing_object.json: objects[1].scripts[0].fields.other: no object "
     "\"Lift/Dver\""},
    {8,
     "content_bad/scenes/08_missing_template.json: objects[0].scripts[0].fields.prefab: no "
     "template "
     "\"Sled_pra\""},
    {9,
     "content_bad/scenes/09_bad_method.json: objects[0].pointer_events[1].method: SceneErrHolder "
     "has "
     "no method \"Otpustit\""},
    {10,
     "content_bad/scenes/10_index_mismatch.json: build_index: expected 10 as in the file name, "
     "found 11"},
    {11, "content_bad/scenes/11_duplicate_key.json: objects[1].position: duplicate key"},
    {12,
     "content_bad/scenes/12_missing_component.json: objects[0].scripts[0].fields.target: object "
     "\"Lift\" has no SceneErrTarget"},
    {13,
     "content_bad/templates/Broken_schema.json: object.scale: expected [x, y] or [x, y, z], found "
     "\"big\""},
    {14,
     "content_bad/scenes/14_unused_shape_key.json: objects[0].collider[1].radius: a box collider "
     "takes no \"radius\""},
    {15, "content_bad/scenes/15_missing_name.json: objects[0].children[1]: missing \"name\""},
    {16,
     "content_bad/scenes/16_bad_colour.json: objects[0].sprite.color: expected a colour "
     "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], found \"red\""},
    {17,
     "content_bad/scenes/17_target_without_script.json: objects[0].pointer_events[0].target: "
     "object "
     "\"Lift\" has no SceneErrHolder"},
    {18,
     "content_bad/scenes/18_short_vector.json: objects[0].position: expected [x, y] or [x, y, z], "
     "found [1]"},
    {19,
     "content_bad/scenes/19_wrong_field_colour.json: objects[0].scripts[0].fields.tint: expected a "
     "colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], found [1,0.5,2,1]"},
    {20,
     "content_bad/scenes/20_bad_list_entry.json: objects[1].scripts[0].fields.items[1]: no object "
     "\"Lift/Dver\""},
    {21,
     "content_bad/scenes/21_argument.json: objects[0].pointer_events[0].argument: "
     "SceneErrHolder.Hit "
     "takes no argument"},
    {22,
     "content_bad/scenes/22_bad_template_name.json: objects[0].scripts[0].fields.prefab: expected "
     "\"template:Name\" or null, found \"Sled_pra\""},
    {23,
     "content_bad/scenes/23_unknown_shape.json: objects[0].collider.shape: expected one of "
     "\"box\", \"circle\", \"polygon\", found \"triangle\""},
    {24,
     "content_bad/scenes/24_camera_size.json: objects[0].camera.size: expected a number above 0, "
     "found 0"},
    {25, "content_bad/scenes/25_polygon_points.json: objects[0].collider[1]: missing \"points\""},
    {26,
     "content_bad/scenes/26_bad_event.json: objects[0].pointer_events[0].event: expected one of "
     "\"down\", \"up\", \"drag\", \"begin_drag\", \"end_drag\", \"drop\", found \"click\""},
    {30, "content_bad/scenes: no scene file for build index 30"},
};

TEST(SceneErrors, EachBrokenSceneGivesItsOneMessage) {
  // One source serves the whole table, so a failure in one scene must not disturb the scenes asked
  // for after it.
  hw::ContentSource source(kBad, kSchemas);
  for (const SceneCase& c : kSceneCases) {
    hw::Engine engine;
    hw::Scene& scene = engine.new_empty_scene(c.build_index);
    EXPECT_EQ(error_of([&] { source.build_scene(c.build_index, scene); }), c.message)
        << "build index " << c.build_index;
    // Asking again gives the same answer: a failed file is not cached half-read.
    hw::Scene& again = engine.new_empty_scene(c.build_index);
    // Building into a new empty scene keeps whatever the first failed attempt left behind out of
    // the second.
    EXPECT_EQ(error_of([&] { source.build_scene(c.build_index, again); }), c.message)
        << "build index " << c.build_index << ", second time";
  }
}

TEST(SceneErrors, BrokenTemplateFilesNameTheTemplateFile) {
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"Broken_schema",
       "content_bad/templates/Broken_schema.json: object.scale: expected [x, y] or "
       "[x, y, z], found \"big\""},
      {"Misnamed",
       "content_bad/templates/Misnamed.json: template: expected \"Misnamed\" as in the file "
       "name, found \"Sled_lev\""},
      {"Bad_reference",
       "content_bad/templates/Bad_reference.json: object.scripts[0].fields.prefab: no "
       "template \"Nowhere\""},
  };
  hw::ContentSource source(kBad, kSchemas);
  for (const auto& c : cases)
    EXPECT_EQ(error_of([&] { source.find_template(c.name); }), c.message) << c.name;
  // A template without a file gives null and no exception, unlike a scene without a file, which
  // throws as in row 30. Callers have to tell "absent" from "broken".
  EXPECT_EQ(source.find_template("Not_there"), nullptr);
}

TEST(SceneErrors, FolderProblemsAndCheckAllStopAtTheFirst) {
  {
    hw::ContentSource source(kBad, kSchemas);
    std::string error;
    // check_all returns false and puts the message in the string, where build_scene and
    // find_template throw.
    EXPECT_FALSE(source.check_all(error));
    // Scene 1 is the lowest index in the folder, so its message shows that checking stops there
    // and does not go on to collect the others.
    EXPECT_EQ(error, kSceneCases[0].message);
  }
  {
    // Scene file names: not NN_name.json, and two files for one build index.
    hw::ContentSource source(kBad + "/names", kSchemas);
    std::string error;
    EXPECT_FALSE(source.check_all(error));
    EXPECT_EQ(error, "names/scenes/03_b.json: build index 3 is also names/scenes/03_a.json");
    hw::Engine engine;
    // The same text must come from an ordinary load: error still holds the message that check_all
    // gave, so the clash over index 3 is not found by the full check alone.
    EXPECT_EQ(error_of([&] { source.build_scene(3, engine.new_empty_scene(3)); }), error);
    // Two files claim index 3, yet it is listed once.
    EXPECT_EQ(source.build_indices(), std::vector<int>{3});
  }
  {
    hw::ContentSource source(kBad + "/names/misnamed", kSchemas);
    std::string error;
    EXPECT_FALSE(source.check_all(error));
    EXPECT_EQ(error,
              "misnamed/scenes/level.json: a scene file is named NN_name.json, NN being its "
              "build index");
  }
  {
    // A schema whose $ref leads nowhere is itself reported, before any content is read.
    hw::ContentSource source(kBad + "/names", kBad + "/schema_broken");
    std::string error;
    // The names folder has its own fault, the two files for index 3. Getting the schema message
    // instead proves which of the two is looked at first.
    EXPECT_FALSE(source.check_all(error));
    EXPECT_EQ(error,
              "schema_broken/scene.schema.json: not a usable schema: Failed to fetch referenced "
              "schema document: missing.schema.json");
  }
}

// An object that a script finds by name must be in every scene holding the script, or
// copying a template that holds it; an inactive object counts, since it is still found.
TEST(SceneErrors, ObjectsFoundByNameMustBeInTheScene) {
  const struct {
    const char* folder;
    const char* error;
  } cases[] = {
      {"ok", ""},
      {"scene",
       "scene/scenes/01_finds.json: Polka/Kran: SceneErrFinder looks for an object named "
       "\"Stol\", which the scene does not have"},
      {"template",
       "template/scenes/01_finds.json: template:Bolshoi/Bolshoi: SceneErrBigFinder looks for an "
       "object named \"Pers_2\", which the scene does not have"},
  };
  for (const auto& c : cases) {
    hw::ContentSource source(kBad + "/finds/" + c.folder, kSchemas);
    std::string error;
    // An empty expected error means the check must pass: for "" the first character is the
    // terminating zero, so the comparison is true, and for the other rows it is false.
    EXPECT_EQ(source.check_all(error), *c.error == 0) << c.folder;
    EXPECT_EQ(error, c.error) << c.folder;
  }
}

TEST(SceneErrors, ABrokenLoadLeavesTheRunningSceneAlone) {
  hw::ContentSource source(kBad, kSchemas);
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  hw::Scene& first = engine.new_empty_scene(40);
  // A marker object: finding it later shows that the old scene is still the current one.
  first.create("Still_here");
  engine.begin_scene();
  // The immediate load reports to its caller by throwing, so the caller has to handle it.
  EXPECT_THROW(engine.load_scene_now(7), hw::ContentError);
  ASSERT_NE(engine.scene(), nullptr);
  EXPECT_NE(engine.find("Still_here"), nullptr);
  // A switch requested during a frame logs the problem instead.
  engine.load_scene(6);
  engine.run_frame(1.0f / 60.0f);
  // Position 5 is the row for build index 6, the scene requested just above.
  EXPECT_TRUE(engine.log().has(kSceneCases[5].message));
  EXPECT_NE(engine.find("Still_here"), nullptr);
}

}  // namespace
