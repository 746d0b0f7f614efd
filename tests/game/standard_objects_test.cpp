// The objects every playable scene carries, written once as templates and placed by each
// scene's "instances" list: the real level-1 scenes, and the list's own rules on small
// content folders made for each test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Global_Light_2D.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/Menu/Menu_start.h"
#include "game/Scripts/Menu/Steam_Achiev.h"

// A script whose field refers into its own template copy, for the fixture templates.
class Fx_instance_ref : public hw::Script {
 public:
  // Filled from a path in the content. In the Kit template "Kid" means the child of that same
  // copy, while a scene object writes the path from a root name, as in "Kit object/Kid".
  hw::Ref<hw::GameObject> kid;
};
HW_SCRIPT(Fx_instance_ref, HW_FIELD(kid))

namespace fs = std::filesystem;

namespace {

// Keeps the order of the scene's roots, so a position in the result is also a position in roots().
std::vector<std::string> root_names(const hw::Scene& s) {
  std::vector<std::string> out;
  for (const auto& r : s.roots()) out.push_back(r->name());
  return out;
}

// Gives the first match when a name repeats, and names.size() when it is absent, so a result below
// size() means the name was found.
size_t index_of(const std::vector<std::string>& names, const std::string& n) {
  return static_cast<size_t>(std::find(names.begin(), names.end(), n) - names.begin());
}

TEST(StandardObjects, TheTutorialAndEveryLevel1SceneCarryThemFirst) {
  hw::ContentSource source(hw::default_content_dir());
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  const std::vector<std::string> standard = {"Player",          "Menu_start", "Main Camera",
                                             "Global Light 2D", "Inventar",   "Help"};
  // Index 2 marks the start of its own objects with "Ini_education"; 3 to 6 use "Ini_scene".
  for (int index = 2; index <= 6; ++index) {
    SCOPED_TRACE("build index " + std::to_string(index));
    hw::Scene& scene = engine.new_empty_scene(index);
    // No frame runs after this, so the checks below see the objects and references just as the
    // content built them.
    source.build_scene(index, scene);
    const std::vector<std::string> names = root_names(scene);
    const size_t ini = index_of(names, index == 2 ? "Ini_education" : "Ini_scene");
    // Must stop the test here: a missing marker would make ini equal names.size(), and the order
    // check below would then pass for a standard object at any place.
    ASSERT_LT(ini, names.size());
    for (const std::string& n : standard) {
      EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n;
      // An absent name fails here too, because its index is names.size(), which is never below
      // ini.
      EXPECT_LT(index_of(names, n), ini) << n << " comes after the scene's own objects";
    }

    auto root = [&](const std::string& n) -> hw::GameObject& {
      return *scene.roots()[index_of(names, n)];
    };
    hw::GameObject& player = root("Player");
    EXPECT_EQ(player.tag(), "Player");
    EXPECT_NE(player.get_component<hw::NavAgent>(), nullptr);
    EXPECT_NE(player.get_component<hw::Animator>(), nullptr);
    EXPECT_NE(player.get_component<hw::AudioSource>(), nullptr);
    EXPECT_NE(player.find_child("Telo/Golova"), nullptr);
    const AgentScript* ag = player.get_component<AgentScript>();
    ASSERT_NE(ag, nullptr);
    EXPECT_EQ(ag->Sled_pra.name(), "Sled_pra");
    EXPECT_EQ(ag->Sled_lev.name(), "Sled_lev");
    // Comparing pointers, not names, proves that the reference leads into this very Player and not
    // to another object of the same name.
    EXPECT_EQ(ag->sled_0.get(), player.find_child("sled_0"));
    EXPECT_EQ(ag->sled_1.get(), player.find_child("sled_1"));
    EXPECT_EQ(ag->Telo.get(), player.find_child("Telo"));
    EXPECT_EQ(ag->myFx.get(), player.get_component<hw::AudioSource>());

    EXPECT_NE(root("Menu_start").get_component<Game_data>(), nullptr);
    EXPECT_NE(root("Menu_start").get_component<Menu_start>(), nullptr);
    EXPECT_NE(root("Menu_start").get_component<Steam_Achiev>(), nullptr);
    EXPECT_EQ(root("Main Camera").tag(), "MainCamera");
    EXPECT_NE(root("Main Camera").get_component<hw::Camera>(), nullptr);
    const hw::Light2D* light = root("Global Light 2D").get_component<hw::Light2D>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, hw::LightType::Global);
    EXPECT_NE(root("Global Light 2D").get_component<Global_Light_2D>(), nullptr);
    EXPECT_EQ(root("Inventar").tag(), "Inventar");
    EXPECT_EQ(root("Help").tag(), "Help");
  }
}

// Gives each test its own temporary content folder holding one template, Kit. A test writes a
// scene file with write(), then calls build() and checks either the roots or the returned message.
class InstancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hw-instances-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the XXXXXX in place, so it needs the string's
    // writable buffer.
    dir_ = mkdtemp(pattern.data());
    fs::create_directories(dir_ / "content" / "scenes");
    fs::create_directories(dir_ / "content" / "templates");
    // The z of -2 is there so that a position override with two numbers can be told from one with
    // three.
    write("templates/Kit.json", R"({"template": "Kit", "object": {
      "name": "Kit object", "position": [0, 0, -2],
      "scripts": [{"class": "Fx_instance_ref", "fields": {"kid": "Kid"}}],
      "children": [{"name": "Kid"}]}})");
    engine.log().set_echo(false);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    fs::remove_all(dir_, ec);
  }
  // Replaces any earlier text of the file. The stream is a temporary that closes at the end of the
  // statement, so the text is on disk before build() reads it.
  void write(const std::string& file, const std::string& text) {
    std::ofstream(dir_ / "content" / file) << text;
  }
  // Builds scene 1 from the folder; the message of the content error, or "".
  std::string build(hw::Scene*& out) {
    // Scenes and templates come from the temporary folder, but the schema is the one in the source
    // tree, so the test content is held to the real rules.
    source = std::make_unique<hw::ContentSource>((dir_ / "content").string(),
                                                 std::string(HW_SOURCE_DIR) + "/content/schema");
    // The engine gets a plain pointer while the fixture keeps ownership, so each new source has to
    // be handed over before the engine is used again.
    engine.set_source(source.get());
    // Set before building, so the caller has the scene even when build_scene throws part way.
    out = &engine.new_empty_scene(1);
    try {
      source->build_scene(1, *out);
    } catch (const hw::ContentError& e) {
      return e.what();
    }
    return "";
  }

  fs::path dir_;
  hw::Engine engine;
  std::unique_ptr<hw::ContentSource> source;
};

TEST_F(InstancesTest, CopiesComeFirstUnderTheTemplatesRootNameAndSceneReferencesReachThem) {
  // Copies are roots of their own, placed right after the object that lists them and before the
  // next one. That gives 0 Standard, 1 and 2 its copies, 3 User, 4 Last, 5 its copy.
  write("scenes/01_a.json", R"({"build_index": 1, "objects": [
    {"name": "Standard", "instances": ["Kit", {"template": "Kit", "position": [4, 5]}]},
    {"name": "User", "scripts": [{"class": "Fx_instance_ref", "fields": {"kid": "Kit object/Kid"}}]},
    {"name": "Last", "instances": [{"template": "Kit", "position": [1, 2, 3]}]}]})");
  hw::Scene* scene = nullptr;
  ASSERT_EQ(build(scene), "");
  EXPECT_EQ(root_names(*scene), (std::vector<std::string>{"Standard", "Kit object", "Kit object",
                                                          "User", "Last", "Kit object"}));
  const auto& roots = scene->roots();
  EXPECT_EQ(roots[1]->transform().position(), hw::Vec3(0, 0, -2));
  // The override [4, 5] has no third number, so z stays at the template's -2; [1, 2, 3] below
  // replaces all three.
  EXPECT_EQ(roots[2]->transform().position(), hw::Vec3(4, 5, -2));
  EXPECT_EQ(roots[5]->transform().position(), hw::Vec3(1, 2, 3));
  // Each copy's reference leads into that copy; the scene's leads to the first copy.
  for (size_t i : {1u, 2u, 5u})
    EXPECT_EQ(roots[i]->get_component<Fx_instance_ref>()->kid.get(), roots[i]->find_child("Kid"));
  // Three roots are called "Kit object", and the path settles on the earliest, roots[1].
  EXPECT_EQ(roots[3]->get_component<Fx_instance_ref>()->kid.get(), roots[1]->find_child("Kid"));
}

TEST_F(InstancesTest, PartsListedAsInactiveStartSwitchedOffInThatCopyOnly) {
  // The plain copy comes second on purpose: had the first entry changed the shared template, its
  // Kid would be off as well.
  write("scenes/01_a.json", R"({"build_index": 1, "objects": [
    {"name": "Standard", "instances": [{"template": "Kit", "inactive": ["Kid"]}, "Kit"]}]})");
  hw::Scene* scene = nullptr;
  ASSERT_EQ(build(scene), "");
  const auto& roots = scene->roots();
  // Only the listed part is switched off; the copy's root stays on.
  EXPECT_TRUE(roots[1]->active_self());
  EXPECT_FALSE(roots[1]->find_child("Kid")->active_self());
  EXPECT_TRUE(roots[2]->find_child("Kid")->active_self());
}

// Places count from zero, so "Nope", the second entry after a valid "Kit", is reported as
// instances[1], and "Kid/Nope" as inactive[1].
TEST_F(InstancesTest, ProblemsNameTheFileAndThePlace) {
  struct Case {
    // The JSON array put into the scene file as its "objects" value.
    const char* objects;
    // Text the error must contain. Where only the place is given, the wording of the reason is
    // left open.
    const char* message;
  } cases[] = {
      {R"([{"name": "S", "instances": ["Kit", "Nope"]}])",
       R"(scenes/01_a.json: objects[0].instances[1]: no template "Nope")"},
      {R"([{"name": "S", "children": [{"name": "C", "instances": ["Kit"]}]}])",
       "scenes/01_a.json: objects[0].children[0].instances: template instances are placed only "
       "by a top-level object of a scene"},
      {R"([{"name": "S", "instances": [{"template": "Kit", "place": [1, 2]}]}])",
       "scenes/01_a.json: objects[0].instances[0]"},
      {R"([{"name": "S", "instances": "Kit"}])", "scenes/01_a.json: objects[0].instances"},
      {R"([{"name": "S", "instances": [{"template": "Kit", "inactive": ["Kid", "Kid/Nope"]}]}])",
       R"(scenes/01_a.json: objects[0].instances[0].inactive[1]: no object "Kid/Nope" in template "Kit")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objects);
    // Every case reuses the same file name, so the folder holds just one scene with build index 1
    // at a time.
    write("scenes/01_a.json", std::string(R"({"build_index": 1, "objects": )") + c.objects + "}");
    hw::Scene* scene = nullptr;
    const std::string message = build(scene);
    // A scene that builds without an error returns "", in which no expected text is found, so
    // wrongly accepted content fails here.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

}  // namespace
