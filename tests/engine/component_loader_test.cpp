// A module's own component kind in scene files: read, checked against the schema the
// module gives, built onto the object, and linked once every object exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/scene/component_loader.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"

namespace {

// Registers a test component kind and a top-level scene key, then drives both through real scene
// files written to a temporary directory. For the component, read turns JSON into a BeaconSpec,
// build copies the strength onto a new FxBeacon, and link resolves the partner's path to an
// object. Link needs the finished scene, because a partner may be any object in it. The tests look
// at the resulting components, or at the text of the ContentError that load catches.
class FxBeacon : public hw::Component {
 public:
  std::string_view type_name() const override { return "FxBeacon"; }
  float strength = 0.0f;
  hw::GameObject* partner = nullptr;
};

struct BeaconSpec {
  float strength;
  std::string partner;
};

// Registration happens while the program's statics are initialised, so the kind is known before
// the first test runs. The parsed form travels as shared_ptr<const void>, which means build and
// link must cast back to exactly the type that read created.
const bool kBeaconLoader = hw::register_component_loader({
    .key = "fx_beacon",
    .schema = nlohmann::json::parse(R"({
      "type": "object", "additionalProperties": false, "required": ["strength"],
      "properties": { "strength": {"type": "number"}, "partner": {"$ref": "#/definitions/path"} }
    })"),
    .read =
        [](const nlohmann::json& j, const hw::ComponentReadContext& where) {
          auto form = std::make_shared<BeaconSpec>();
          // The schema lists strength as required, and a const json may not be indexed with a
          // missing key, so this line depends on the schema check having run first.
          form->strength = j["strength"].get<float>();
          if (form->strength > 10.0f) where.fail_at("strength", "at most 10");
          form->partner = j.value("partner", "");
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, hw::GameObject& o) {
          o.add<FxBeacon>().strength = static_cast<const BeaconSpec*>(parsed)->strength;
        },
    .link =
        [](const void* parsed, hw::GameObject& o, const hw::PathFinder& find,
           const hw::ComponentReadContext& where) {
          const auto& form = *static_cast<const BeaconSpec*>(parsed);
          // partner is optional and read stores an empty string when it is absent, so empty means
          // no link and partner stays null.
          if (form.partner.empty()) return;
          hw::GameObject* p = find(form.partner);
          if (!p) where.fail_at("partner", "no object \"" + form.partner + "\"");
          o.get_component<FxBeacon>()->partner = p;
        },
});

// A key of the scene file itself, built once the scene's objects exist.
int g_weather_objects = -1;
// The parsed rain value is ignored on purpose. Build only records how many root objects exist at
// that moment, which shows when it ran.
const bool kWeatherLoader = hw::register_scene_key_loader({
    .key = "fx_weather",
    .schema = nlohmann::json::parse(R"({"type": "object", "required": ["rain"]})"),
    .read = [](const nlohmann::json& j, const hw::ComponentReadContext&) {
      return std::shared_ptr<const void>(std::make_shared<bool>(j["rain"].get<bool>()));
    },
    .build = [](const void*, hw::Scene& scene) {
      g_weather_objects = static_cast<int>(scene.roots().size());
    },
});

class ComponentLoaders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    dir = std::filesystem::temp_directory_path() / ("hw_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The message of loading a scene whose second object carries `beacon`, or "" when it loads.
  std::string load(const std::string& beacon, hw::Engine& engine, const std::string& scene_keys = "") {
    // scene_keys is pasted in front of "objects", so a non-empty value must end with a comma. The
    // stream is a temporary that closes at the end of the statement, so the file is complete
    // before the source reads it.
    std::ofstream(dir / "scenes" / "00_beacon.json")
        << R"({"build_index": 0, )" << scene_keys
        << R"("objects": [{"name": "Later"}, {"name": "Lamp", "fx_beacon": )" << beacon << "}]}";
    hw::ContentSource source(dir.string(), std::string(HW_SOURCE_DIR) + "/content/schema");
    engine.set_source(&source);
    try {
      engine.load_scene_now(0);
    } catch (const hw::ContentError& e) {
      return e.what();
    }
    engine.set_source(nullptr);
    return "";
  }
  std::filesystem::path dir;
};

TEST_F(ComponentLoaders, BuildsAndLinksTheModuleComponent) {
  hw::Engine engine;
  ASSERT_EQ(load(R"({"strength": 2.5, "partner": "Later"})", engine), "");
  auto* beacon = engine.find("Lamp")->get_component<FxBeacon>();
  ASSERT_NE(beacon, nullptr);
  EXPECT_FLOAT_EQ(beacon->strength, 2.5f);
  EXPECT_EQ(beacon->partner, engine.find("Later"));
}

TEST_F(ComponentLoaders, ReportsSchemaReadAndLinkProblemsWithTheirPath) {
  struct Case {
    const char* value;
    const char* message_end;
  };
  // The cases fail in turn in the schema, in read, in link and in the schema's ban on extra keys.
  // Lamp is the second object, hence objects[1] in each path.
  for (Case c : {Case{R"({"strength": "x"})", "objects[1].fx_beacon.strength: expected a number, found \"x\""},
                 Case{R"({"strength": 11})", "objects[1].fx_beacon.strength: at most 10"},
                 Case{R"({"strength": 1, "partner": "Nobody"})", "objects[1].fx_beacon.partner: no object \"Nobody\""},
                 Case{R"({"strength": 1, "glow": 2})", "objects[1].fx_beacon: unknown key \"glow\""}}) {
    hw::Engine engine;
    const std::string message = load(c.value, engine);
    EXPECT_NE(message.find(c.message_end), std::string::npos) << c.value << " gave: " << message;
    EXPECT_NE(message.find("00_beacon.json"), std::string::npos) << message;
  }
}

TEST_F(ComponentLoaders, SceneKeysAreCheckedAndBuiltAfterTheObjects) {
  hw::Engine engine;
  g_weather_objects = -1;
  ASSERT_EQ(load(R"({"strength": 1})", engine, R"("fx_weather": {"rain": true}, )"), "");
  // Later and Lamp are both roots, so 2 means the key was built after the objects; -1 would mean
  // it was never built.
  EXPECT_EQ(g_weather_objects, 2);
  hw::Engine other;
  EXPECT_NE(load(R"({"strength": 1})", other, R"("fx_weather": {"snow": 1}, )").find("fx_weather: missing \"rain\""),
            std::string::npos);
}

}  // namespace
