// The parts that the animation clips move exist where the clips play: every track of every
// state of an animator's controller names an object below an animated object that plays it
// (a character's arm, head or wing), in some scene or template, and a sprite track names
// an object with a sprite.
// A track whose path misses (an arm moved to another parent, a renamed rig part) is only
// logged while the game runs, and the character then stands still in that state.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/controller.h"
#include "engine/app/headless.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_source.h"
#include "tests/game/temp_dir.h"

namespace {

// For every track of every controller (by controller, state and target): whether some
// object playing that controller has the part it moves, and where it was first seen.
// One controller may serve the same machine in several scenes, each scene holding only
// its own floor's parts (the lift), so a track counts as soon as one of them has it.
struct TrackUse {
  bool found = false;
  std::string first_seen;
};
using TrackUses = std::map<std::string, TrackUse>;

void check_animator(const hw::GameObject& o, const std::string& where, TrackUses& uses,
                    std::vector<std::string>& problems) {
  const auto* a = o.get_component<hw::Animator>();
  if (!a) return;
  if (!a->controller()) {
    problems.push_back(where + ": " + o.name() + " has no controller \"" + a->controller_name() +
                       "\"");
    return;
  }
  for (const hw::AnimLayer& layer : a->controller()->layers())
    for (const hw::AnimState& state : layer.states) {
      if (!state.clip) continue;
      for (const hw::AnimationTrack& t : state.clip->tracks) {
        const hw::GameObject* target = t.target.empty() ? &o : o.find_child(t.target);
        const bool sprite_track = t.property == hw::TrackProperty::SpritePicture ||
                                  t.property == hw::TrackProperty::SpriteColor;
        const std::string key = a->controller()->name() + ", state \"" + state.name +
                                "\", track \"" + t.target + "\"" +
                                (sprite_track ? " (a sprite)" : "");
        TrackUse& use = uses[key];
        if (use.first_seen.empty()) use.first_seen = where + ", " + o.name();
        if (target && (!sprite_track || target->get_component<hw::Sprite>())) use.found = true;
      }
    }
}

void check_tree(const hw::GameObject& o, const std::string& where, TrackUses& uses,
                std::vector<std::string>& problems, int& animators) {
  if (o.get_component<hw::Animator>()) ++animators;
  check_animator(o, where, uses, problems);
  for (const auto& c : o.children()) check_tree(*c, where, uses, problems, animators);
}

TEST(AnimTargets, EveryTrackOfEverySceneAndTemplateMovesAnExistingPart) {
  TempDir dir("hw-anim-targets");
  hw::ContentSource source(hw::default_content_dir());
  TrackUses uses;
  std::vector<std::string> problems;
  int animators = 0;

  for (int index : source.build_indices()) {
    hw::Engine engine;
    std::string error;
    ASSERT_TRUE(
        hw::set_up_engine(engine, source, hw::default_content_dir(), dir.path(), 1, false, error))
        << error;
    engine.log().set_echo(false);
    engine.load_scene_now(index);
    ASSERT_NE(engine.scene(), nullptr) << "scene " << index;
    engine.scene()->visit([&](hw::GameObject& o) {
      if (o.get_component<hw::Animator>()) ++animators;
      check_animator(o, "scene " + std::to_string(index), uses, problems);
      return true;
    });
  }

  // Templates are built, not woken: their scripts do not run.
  hw::Engine engine;
  std::string error;
  ASSERT_TRUE(
      hw::set_up_engine(engine, source, hw::default_content_dir(), dir.path(), 1, false, error))
      << error;
  engine.log().set_echo(false);
  engine.load_scene_now(source.build_indices().front());
  ASSERT_NE(engine.scene(), nullptr);
  for (const std::string& name : source.template_names()) {
    std::shared_ptr<const hw::ObjectTemplate> t = source.find_template(name);
    ASSERT_NE(t, nullptr) << name;
    std::unique_ptr<hw::GameObject> tree = t->build(*engine.scene());
    ASSERT_NE(tree, nullptr) << name;
    check_tree(*tree, "template " + name, uses, problems, animators);
  }

  EXPECT_GE(animators, 30) << "the player, the angels, the devils and the machines animate";
  for (const auto& [key, use] : uses)
    if (!use.found)
      ADD_FAILURE() << key << ": no object playing it has that part (first seen on "
                    << use.first_seen << ")";
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
