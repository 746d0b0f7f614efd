// A good scene file builds the tree, components and fields it describes; templates copy
// with references into the copy itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_source.h"
#include "engine/scene/json_file.h"
#include "engine/scene/schema_set.h"
#include "engine/ui/pointer_events.h"

// Loads the scene_load fixtures and compares the built objects, component data and script fields
// with the values expected from them. The SceneLoad fixture fills scene 1 before each of its tests
// but does not begin it, so tests that fire events or copy templates call begin_scene first. The
// SceneLoadSource tests make their own sources to check lifetime, caching, loading through the
// engine and the full content check. SceneJson tries the parser alone on short texts. The find and
// script helpers throw when a fixture lacks something, so the tests can use plain references.
class SceneTestTarget : public hw::Script {
 public:
  int32_t hits = 0;
  int32_t hits_at_wake = -1;
  hw::GameObject* taken = nullptr;
  float speed = 0.0f;
  void on_wake() override { hits_at_wake = hits; }
  void Hit() { ++hits; }
  void Take(hw::GameObject* o) { taken = o; }
  void Speed(float s) { speed = s; }
};
HW_SCRIPT(SceneTestTarget, HW_FIELD(hits) HW_METHOD(Hit) HW_METHOD(Take) HW_METHOD(Speed))

class SceneTestHolder : public hw::Script {
 public:
  bool flag = false;
  int32_t count = 0;
  int32_t kept = 7;
  float speed = 0.0f;
  std::string text;
  hw::Vec3 where{9.0f, 9.0f, 9.0f};
  hw::Color tint;
  hw::Color shade;
  hw::Ref<hw::GameObject> other;
  hw::Ref<hw::Transform> place;
  hw::Ref<SceneTestTarget> target;
  hw::Ref<hw::GameObject> backtrack;
  hw::TemplateRef prefab;
  hw::TemplateRef local_prefab;
  hw::TemplateRef shadowed;
  std::vector<hw::Ref<hw::GameObject>> items;
  std::vector<hw::Vec3> points;
  std::vector<std::string> names;
  std::vector<int32_t> numbers;
  std::vector<hw::Ref<SceneTestTarget>> targets;
  std::shared_ptr<hw::ManagedIntList> slots;
  std::shared_ptr<hw::ManagedIntList> no_slots = std::make_shared<hw::ManagedIntList>();
};
// The class defaults are chosen to expose a field the loader skipped. For example, where starts as
// (9, 9, 9), so the expected (1, 2, 0) proves that z was written as well, and no_slots starts as a
// real list, so the expected null must come from the load.
HW_SCRIPT(SceneTestHolder,
          HW_FIELD(flag) HW_FIELD(count) HW_FIELD(kept) HW_FIELD(speed) HW_FIELD(text)
              HW_FIELD(where) HW_FIELD(tint) HW_FIELD(shade) HW_FIELD(other) HW_FIELD(place)
                  HW_FIELD(target) HW_FIELD(backtrack) HW_FIELD(prefab) HW_FIELD(local_prefab)
                      HW_FIELD(shadowed) HW_FIELD(items) HW_FIELD(points) HW_FIELD(names)
                          HW_FIELD(numbers) HW_FIELD(targets) HW_FIELD(slots) HW_FIELD(no_slots))

namespace {

namespace fs = std::filesystem;

const std::string kGood = std::string(HW_TEST_DIR) + "/fixtures/scene_load";
const std::string kSchemas = std::string(HW_SOURCE_DIR) + "/content/schema";

// Looks a path up in the scene's roots without using the loader's own lookup. Throws when nothing
// matches, so the returned reference is valid.
hw::GameObject& find(hw::Scene& scene, const std::string& path) {
  hw::GameObject* o = nullptr;
  // "Inventar/Molnia" has its slash at 8, giving the root "Inventar" and the child path "Molnia".
  // Without a slash this is npos, and substr(0, npos) is the whole name.
  const size_t slash = path.find('/');
  for (const auto& r : scene.roots())
    if (r->name() == path.substr(0, slash)) {
      o = slash == std::string::npos ? r.get() : r->find_child(path.substr(slash + 1));
      // Stops at the first root of that name even if the rest of the path is not below it. The
      // fixture has two roots called "Inventar", so this helper reaches only the first; the second
      // is taken by its position in roots().
      break;
    }
  if (!o) throw std::runtime_error("test fixture has no " + path);
  return *o;
}

template <class T>
T& script(hw::GameObject& o) {
  T* s = o.get_component<T>();
  // Throwing ends the test with a readable reason where a null dereference would crash the whole
  // run.
  if (!s) throw std::runtime_error("no script on " + o.name());
  return *s;
}

class SceneLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().set_echo(false);
    engine.set_source(&source);
    scene = &engine.new_empty_scene(1);
    // The scene is filled but not begun, so tests see the data as loaded, before scripts wake.
    source.build_scene(1, *scene);
  }
  // Declared before the engine because members are destroyed in reverse order: the engine is given
  // a pointer to this source, so the source has to go last.
  hw::ContentSource source{kGood, kSchemas};
  hw::Engine engine;
  hw::Scene* scene = nullptr;
};

TEST_F(SceneLoad, BuildsTheTreeInFileOrder) {
  std::vector<std::string> roots;
  for (const auto& r : scene->roots()) roots.push_back(r->name());
  // Both roots named "Inventar" must survive, in file order; a loader that keyed objects by name
  // would lose one. Later checks also rely on roots()[3] being the second of them.
  EXPECT_EQ(roots,
            (std::vector<std::string>{"Main Camera", "Player", "Inventar", "Inventar", "Noga"}));

  hw::GameObject& player = find(*scene, "Player");
  EXPECT_EQ(player.tag(), "Player");
  EXPECT_EQ(player.transform().local_position(), hw::Vec3(1.5f, -2.0f, 0.0f));
  EXPECT_FLOAT_EQ(player.transform().local_rotation(), 90.0f);
  EXPECT_EQ(player.transform().local_scale(), hw::Vec3(-1.0f, 2.0f, 1.0f));
  EXPECT_EQ(find(*scene, "Main Camera").transform().local_position(), hw::Vec3(0.0f, 0.0f, -10.0f));

  hw::GameObject& molnia = find(*scene, "Inventar/Molnia");
  EXPECT_FALSE(molnia.active_self());
  EXPECT_EQ(molnia.tag(), "Untagged");
  EXPECT_EQ(molnia.parent(), &find(*scene, "Inventar"));
  EXPECT_EQ(molnia.transform().local_position(), hw::Vec3(1.0f, 0.0f, 0.0f));
  ASSERT_EQ(molnia.children().size(), 1u);
  EXPECT_EQ(molnia.children()[0]->name(), "Molnia_beg");
  // active_self is the object's own flag, so the child stays true although its parent is switched
  // off.
  EXPECT_TRUE(molnia.children()[0]->active_self());
}

TEST_F(SceneLoad, ComponentsCarryTheirData) {
  auto* cam = find(*scene, "Main Camera").get_component<hw::Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->orthographic_size, 5.4f);
  EXPECT_EQ(cam->pixel_width, 1280);
  EXPECT_EQ(cam->pixel_height, 720);
  // A colour channel is a byte divided by 255, so 0x10 is 16 / 255, about 0.063. The comparison is
  // exact, so the expected values are worked out by the same division.
  EXPECT_EQ(cam->background, (hw::Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1.0f}));

  hw::GameObject& player = find(*scene, "Player");
  auto* sprite = player.get_component<hw::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->shape, hw::PlaceholderShape::Polygon);
  // Ends the test here on a wrong count, since the next line indexes the third point.
  ASSERT_EQ(sprite->points.size(), 3u);
  EXPECT_FLOAT_EQ(sprite->points[2].y, 1.0f);
  EXPECT_EQ(sprite->color, (hw::Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
  EXPECT_EQ(sprite->material_color, (hw::Color{0.5f, 0.25f, 0.0f, 1.0f}));
  EXPECT_EQ(sprite->label, "Pers");
  EXPECT_EQ(sprite->order, 3);
  EXPECT_EQ(sprite->mask, hw::MaskInteraction::VisibleInside);

  auto colliders = player.get_components<hw::Collider>();
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_EQ(colliders[0]->shape, hw::ShapeKind::Circle);
  EXPECT_FLOAT_EQ(colliders[0]->radius, 0.25f);
  EXPECT_FLOAT_EQ(colliders[0]->offset.y, 0.5f);
  EXPECT_FALSE(colliders[0]->trigger);

  auto* body = player.get_component<hw::Body>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->velocity, hw::Vec3(0.0f, 10.0f, 0.0f));
  EXPECT_FLOAT_EQ(body->gravity_scale, 2.0f);
  EXPECT_TRUE(body->kinematic);

  hw::GameObject& inventar = find(*scene, "Inventar");
  auto list = inventar.get_components<hw::Collider>();
  // Two colliders on one object come out as two components in order: the box at 0, the polygon at
  // 1.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->shape, hw::ShapeKind::Box);
  EXPECT_EQ(list[0]->size.x, 2.0f);
  EXPECT_TRUE(list[0]->trigger);
  EXPECT_EQ(list[1]->shape, hw::ShapeKind::Polygon);
  EXPECT_EQ(list[1]->points.size(), 4u);

  auto* events = inventar.get_component<hw::PointerEvents>();
  ASSERT_NE(events, nullptr);
  ASSERT_EQ(events->bindings.size(), 3u);
  EXPECT_EQ(events->bindings[0].event, hw::PointerEvent::Down);
  EXPECT_EQ(events->bindings[0].target.get(), &inventar);
  EXPECT_EQ(events->bindings[0].method, "Hit");
  EXPECT_EQ(events->bindings[1].event, hw::PointerEvent::Drop);
  // An argument is either an object or a number: the Drop binding passes the player to Take, and
  // the Drag binding passes 2.5 to Speed.
  EXPECT_EQ(events->bindings[1].argument.object.get(), &player);
  EXPECT_EQ(events->bindings[2].event, hw::PointerEvent::Drag);
  EXPECT_EQ(events->bindings[2].argument.number, 2.5);

  // The bindings call what they name once the scene runs.
  engine.begin_scene();
  // Each event is fired once, so one call to Hit takes hits from 0 to 1. A binding that ran for
  // the wrong event would spoil that count or one of the two values after it.
  events->fire(hw::PointerEvent::Down);
  events->fire(hw::PointerEvent::Drop);
  events->fire(hw::PointerEvent::Drag);
  auto& t = script<SceneTestTarget>(inventar);
  EXPECT_EQ(t.hits, 1);
  EXPECT_EQ(t.taken, &player);
  EXPECT_FLOAT_EQ(t.speed, 2.5f);
}

TEST_F(SceneLoad, FieldsOfEveryKindAreFilled) {
  auto& h = script<SceneTestHolder>(find(*scene, "Player"));
  EXPECT_TRUE(h.flag);
  EXPECT_EQ(h.count, -3);
  EXPECT_EQ(h.kept, 7);  // not in the file: the class's own value
  EXPECT_FLOAT_EQ(h.speed, 2.0f);
  EXPECT_EQ(h.text, "Привет");
  EXPECT_EQ(h.where, hw::Vec3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(h.tint, (hw::Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(h.shade, (hw::Color{0.1f, 0.2f, 0.3f, 0.4f}));

  // References: forward, to inactive objects, and to components of the field's type.
  EXPECT_EQ(h.other.get(), &find(*scene, "Inventar/Molnia/Molnia_beg"));
  // A field typed as a component receives that component of the named object, here the Transform
  // of "Inventar/Molnia", not the object itself.
  EXPECT_EQ(h.place.get(), &find(*scene, "Inventar/Molnia").transform());
  EXPECT_EQ(h.target.get(), find(*scene, "Inventar").get_component<SceneTestTarget>());
  // The first "Inventar" has no "Second": the path goes on in the next one of that name.
  ASSERT_NE(h.backtrack.get(), nullptr);
  EXPECT_EQ(h.backtrack->name(), "Second");
  // Checking the parent as well as the name makes sure that "Second" was found under the later
  // "Inventar", at position 3.
  EXPECT_EQ(h.backtrack->parent(), scene->roots()[3].get());

  EXPECT_EQ(h.prefab.name(), "Sled");
  EXPECT_EQ(h.local_prefab.name(), "Puzyr");
  ASSERT_TRUE(h.shadowed);
  // Building the template and reading the root's name shows which template the reference resolved
  // to, which the reference's own name could not tell.
  EXPECT_EQ(h.shadowed.get()->build(*scene)->name(), "Local_iskra");  // the scene's own first

  ASSERT_EQ(h.items.size(), 3u);
  EXPECT_EQ(h.items[0].get(), &find(*scene, "Player"));
  EXPECT_EQ(h.items[1].get(), &find(*scene, "Inventar/Molnia"));
  // A null entry keeps its place in the list, so the size stays 3 and positions match the file.
  EXPECT_EQ(h.items[2].get(), nullptr);
  EXPECT_EQ(h.points, (std::vector<hw::Vec3>{{1, 2, 0}, {3, 4, 5}}));
  EXPECT_EQ(h.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(h.numbers, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(h.targets.size(), 1u);
  EXPECT_EQ(h.targets[0].get(), h.target.get());
  ASSERT_NE(h.slots, nullptr);
  EXPECT_EQ(h.slots->items(), (std::vector<int32_t>{4, 5}));
  // Starts as an empty list in the class, so null here means the loader replaced it.
  EXPECT_EQ(h.no_slots, nullptr);
}

TEST_F(SceneLoad, TemplateCopiesReferToThemselves) {
  hw::GameObject& player = find(*scene, "Player");
  engine.begin_scene();
  auto& h = script<SceneTestHolder>(player);

  // Two copies of one template are made so that a reference leading from one copy into the other,
  // or back into the template, would be noticed.
  hw::GameObject* a = engine.instantiate(h.prefab, {1.0f, 1.0f, 0.0f});
  hw::GameObject* b = engine.instantiate(h.prefab, {2.0f, 2.0f, 0.0f});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // instantiate adds "(Clone)" to the template's name; building the template directly, as a later
  // test does, leaves the name plain.
  EXPECT_EQ(a->name(), "Sled(Clone)");
  EXPECT_EQ(a->tag(), "Sled");
  for (hw::GameObject* copy : {a, b}) {
    auto& ch = script<SceneTestHolder>(*copy);
    hw::GameObject* noga = copy->find_child("Noga");
    ASSERT_NE(noga, nullptr);
    // The path "." stands for the root of the copy.
    EXPECT_EQ(ch.other.get(), copy);  // "."
    EXPECT_EQ(ch.place.get(), &copy->find_child("Noga/Palec")->transform());
    // The copy's own "Noga" wins over the scene's.
    EXPECT_EQ(ch.target.get(), noga->get_component<SceneTestTarget>());
    ASSERT_EQ(ch.items.size(), 4u);
    EXPECT_EQ(ch.items[0].get(), copy);
    EXPECT_EQ(ch.items[1].get(), copy->find_child("Noga/Palec"));
    EXPECT_EQ(ch.items[2].get(), &player);  // not in the copy: found in the scene
    // A template may name an object that is not there: the entry is left empty, keeps its place
    // and is logged. In a scene file the same mistake stops the load with a ContentError.
    EXPECT_EQ(ch.items[3].get(), nullptr);  // nowhere: left empty
    EXPECT_EQ(ch.backtrack.get(), nullptr);
    EXPECT_EQ(ch.prefab.name(), "Iskra");
    auto* events = copy->get_component<hw::PointerEvents>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->bindings[0].target.get(), noga);
    // Fields were filled before the copy woke.
    EXPECT_EQ(script<SceneTestTarget>(*noga).hits_at_wake, 2);
  }
  // The log line names the template file and the place in it, because the copy itself is made
  // without complaint.
  EXPECT_TRUE(
      engine.log().has("scene_load/templates/Sled.json: object.scripts[0].fields.items[3]: no "
                       "object \"Nowhere\" in the copy or the scene; left empty"));
  EXPECT_TRUE(
      engine.log().has("scene_load/templates/Sled.json: object.scripts[0].fields.backtrack: no "
                       "object \"Nowhere/Else\" in the copy or the scene; left empty"));

  // A scene's own template copies too, and reaches the content folder's templates.
  hw::GameObject* puzyr = engine.instantiate(h.local_prefab, {0.0f, 0.0f, 0.0f});
  ASSERT_NE(puzyr, nullptr);
  EXPECT_EQ(puzyr->name(), "Puzyr(Clone)");
  // "Player" is not part of this copy, so the reference goes on to the scene that the copy is made
  // in.
  EXPECT_EQ(script<SceneTestHolder>(*puzyr).other.get(), &player);
  EXPECT_EQ(script<SceneTestHolder>(*puzyr).prefab.name(), "Sled");
}

TEST(SceneLoadSource, ATemplateOutlivingItsSourceStillBuilds) {
  // Templates do not keep the content alive: once it is gone their own template
  // references go empty, with a log line, and the copy is still made.
  auto source = std::make_unique<hw::ContentSource>(kGood, kSchemas);
  // The shared pointer keeps the template alive after the source that made it is destroyed below.
  std::shared_ptr<const hw::ObjectTemplate> sled = source->find_template("Sled");
  ASSERT_NE(sled, nullptr);
  source.reset();
  hw::Engine engine;
  engine.log().set_echo(false);
  auto tree = sled->build(engine.new_empty_scene(0));
  EXPECT_EQ(tree->name(), "Sled");
  // "Iskra" can no longer be looked up, so the reference tests as false instead of pointing at
  // something destroyed.
  EXPECT_FALSE(script<SceneTestHolder>(*tree).prefab);
  EXPECT_TRUE(engine.log().has("fields.prefab: no template \"Iskra\"; left empty"));
}

TEST(SceneLoadSource, ParsedFilesAreKept) {
  // A copy of the fixture folder whose scene file is spoilt after the first load: the
  // second load builds from what was read the first time.
  const fs::path dir = fs::temp_directory_path() / ("hw_scene_cache_" + std::to_string(::getpid()));
  struct Scratch {
    fs::path dir;
    ~Scratch() { fs::remove_all(dir); }  // also when an assertion ends the test early
  } scratch{dir};
  // Clears what an earlier run with the same process id may have left, since copying over existing
  // files is an error by default.
  fs::remove_all(dir);
  fs::copy(kGood, dir, fs::copy_options::recursive);
  {
    hw::ContentSource source(dir.string(), kSchemas);
    hw::Engine engine;
    source.build_scene(1, engine.new_empty_scene(1));
    // The stream is a temporary: it empties the file, writes, and closes at the end of this
    // statement, so the spoilt text is on disk before the next load.
    std::ofstream(dir / "scenes" / "01_good.json") << "{ broken";
    hw::Scene& again = engine.new_empty_scene(1);
    EXPECT_NO_THROW(source.build_scene(1, again));
    // Five roots, the same number as in the tree test, so the second build is complete and not
    // merely free of errors.
    EXPECT_EQ(again.roots().size(), 5u);
    // A new source reads the file anew and finds it broken.
    hw::ContentSource fresh(dir.string(), kSchemas);
    EXPECT_THROW(fresh.build_scene(1, engine.new_empty_scene(1)), hw::ContentError);
  }
}

TEST(SceneLoadSource, EngineLoadsWakesAndStartsThroughTheSource) {
  hw::ContentSource source(kGood, kSchemas);
  hw::Engine engine;
  engine.log().set_echo(false);
  engine.set_source(&source);
  engine.load_scene_now(1);
  EXPECT_EQ(engine.build_index(), 1);
  auto& t = script<SceneTestTarget>(*engine.find("Inventar"));
  // Both are already true without a frame having been run, so load_scene_now itself wakes and
  // starts the scripts.
  EXPECT_TRUE(t.woken());
  EXPECT_TRUE(t.started());
  EXPECT_EQ(engine.find("Molnia"), nullptr);  // inactive: not found by the engine's lookups
  EXPECT_EQ(hw::main_camera(engine), engine.find("Main Camera")->get_component<hw::Camera>());
}

TEST(SceneLoadSource, CheckAllPassesGoodContentAndTheRealSchemas) {
  hw::ContentSource source(kGood, kSchemas);
  // Begins as something other than empty, so the later check proves that check_all clears the
  // string on success.
  std::string error = "not run";
  EXPECT_TRUE(source.check_all(error)) << error;
  EXPECT_EQ(error, "");
  EXPECT_EQ(source.build_indices(), std::vector<int>{1});
  // Only templates from the content folder are listed; "Puzyr" belongs to the scene file and does
  // not appear.
  EXPECT_EQ(source.template_names(), (std::vector<std::string>{"Iskra", "Sled"}));

  hw::SchemaSet schemas(kSchemas, "content/schema");
  EXPECT_TRUE(schemas.has("scene.schema.json"));
  EXPECT_TRUE(schemas.has("template.schema.json"));
  hw::Log log;
  log.set_echo(false);
  EXPECT_TRUE(hw::check_content(kGood, log));
  EXPECT_TRUE(log.has("content checked: 1 scenes, 2 templates"));
}

TEST(SceneJson, SyntaxErrorsAndRepeatedKeysAreLocated) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"",
       "f.json: line 1, column 1: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      // Columns count characters, not bytes.
      {"{\"имя\": 1 2}",
       "f.json: line 1, column 11: syntax error while parsing object - unexpected "
       "number literal; expected '}'"},
      {"{\n  \"a\": [1,\n  2,]\n}",
       "f.json: line 3, column 5: syntax error while parsing value - "
       "unexpected ']'; expected '[', '{', or a literal"},
      {"{\"objects\": [{}, {\"children\": [{\"name\": 1, \"name\": 2}]}]}",
       "f.json: objects[1].children[0].name: duplicate key"},
      {"{\"a\": 1, \"a\": 1}", "f.json: a: duplicate key"},
      {"[1] x",
       "f.json: line 1, column 5: syntax error while parsing value - invalid literal; last "
       "read: '1] x'; expected end of input"},
      {"{\"a\": \"x\\\"y\" \"b\"}",
       "f.json: line 1, column 14: syntax error while parsing object - "
       "unexpected string literal; expected '}'"},
      {"{\"a\": tru}",
       "f.json: line 1, column 7: syntax error while parsing value - invalid literal; "
       "last read: '\"a\": tru}'"},
  };
  for (const auto& c : cases) {
    // Stays in place if nothing is thrown, so a text that is wrongly accepted fails the comparison
    // below.
    std::string got = "(no error)";
    try {
      hw::parse_json_text(c.text, "f.json");
    } catch (const hw::ContentError& e) {
      got = e.what();
    }
    EXPECT_EQ(got, c.message) << c.text;
  }
  // Valid text must give the same value as the JSON library's own parser, so the added checks for
  // position and repeated keys leave the result unchanged.
  EXPECT_EQ(hw::parse_json_text("{\"a\": [1, {\"b\": null}]}", "f.json"),
            nlohmann::json::parse("{\"a\": [1, {\"b\": null}]}"));
}

}  // namespace
