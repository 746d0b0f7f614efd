// The path agent, driven as the player controller drives it: the destination re-sent every
// frame, the stopped flag, the enabled flag, direct transform writes. What the controller
// relies on most is an exact standstill once the agent has arrived or is blocked, so the
// tests compare positions for equality, never within a tolerance, wherever it stands.
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/navigation.h"

namespace {

using hw::GameObject;
using hw::NavAgent;
using hw::NavObstacle;
using hw::Vec2;
using hw::Vec3;

using Poly = std::vector<Vec2>;

constexpr float kDt = 1.0f / 60.0f;

Poly rect(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

float dist(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class NavAgentTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.log().set_echo(false); }

  // A scene with the given areas and a "Player" with an agent at `start`; begin() wakes it.
  void make_scene(std::vector<Poly> areas, Vec3 start, float agent_radius = 0.0f) {
    hw::Scene& s = engine.new_empty_scene(1);
    player = &s.create("Player");
    player->transform().set_position(start);
    agent = &player->add<NavAgent>();
    scene = &s;
    areas_ = {std::move(areas), agent_radius, 0.05f, "test scene"};
  }
  GameObject& add_wall(Vec3 at, Vec2 size) {
    GameObject& w = scene->create("Wall");
    w.transform().set_position(at);
    w.add<NavObstacle>().set_box(size);
    return w;
  }
  void begin() {
    hw::Navigation::of(engine).set_areas(*scene, areas_);
    engine.begin_scene();
  }

  Vec3 pos() const { return player->transform().position(); }
  void frame() { engine.run_frame(kDt); }

  // Sends the destination every frame, as the controller does while walking, until the
  // player has not moved for 30 frames. Returns the frames it took to come to rest, or -1.
  // Each frame's step is checked against the speed.
  int walk(Vec3 target, int limit = 3000) {
    Vec3 last = pos();
    int still = 0;
    for (int f = 0; f < limit; ++f) {
      agent->set_destination(target);
      frame();
      const Vec3 now = pos();
      EXPECT_LE(dist(now, last), agent->speed * kDt * 1.0001f + 1e-6f) << "frame " << f;
      if (now == last) {
        if (++still == 30) return f - 29;
      } else {
        still = 0;
      }
      last = now;
    }
    return -1;
  }
  // Runs frames re-sending the destination and expects the position never to change by a
  // single bit.
  void expect_stands_still(Vec3 target, int frames = 120) {
    const Vec3 at = pos();
    for (int f = 0; f < frames; ++f) {
      agent->set_destination(target);
      frame();
      ASSERT_EQ(pos().x, at.x) << "frame " << f;
      ASSERT_EQ(pos().y, at.y) << "frame " << f;
      ASSERT_EQ(agent->velocity(), Vec3()) << "frame " << f;
    }
    EXPECT_FALSE(agent->has_path());
    EXPECT_EQ(agent->remaining_distance(), 0.0f);
  }

  hw::Engine engine;
  hw::Scene* scene = nullptr;
  GameObject* player = nullptr;
  NavAgent* agent = nullptr;
  hw::NavAreas areas_;
};

const Poly kRoom = rect(-8, -4, 8, 4);

TEST_F(NavAgentTest, WalksToAPointAndStandsExactlyStill) {
  struct Case {
    const char* name;
    float speed, acceleration, stopping_distance;
  };
  for (Case c :
       {Case{"accelerating, exact stop", 3.5f, 8.0f, 0.0f},
        Case{"stopping distance 0.01", 3.5f, 8.0f, 0.01f},
        Case{"full speed at once", 3.5f, 0.0f, 0.0f}, Case{"slow and gentle", 1.0f, 2.0f, 0.0f}}) {
    SCOPED_TRACE(c.name);
    make_scene({kRoom}, {-6.0f, -3.0f, 0.0f});
    agent->speed = c.speed;
    agent->acceleration = c.acceleration;
    agent->stopping_distance = c.stopping_distance;
    begin();
    const Vec3 target{5.5f, 2.25f, 0.0f};
    const float length = dist(pos(), target);
    const int frames = walk(target);
    ASSERT_GE(frames, 0);
    // Straight across the open room at about its speed, braking at the end.
    EXPECT_GE(frames, static_cast<int>(length / c.speed * 60.0f));
    EXPECT_LE(frames, static_cast<int>(length / c.speed * 60.0f) + 80);
    if (c.stopping_distance == 0.0f) {
      EXPECT_EQ(pos().x, target.x);
      EXPECT_EQ(pos().y, target.y);
    } else {
      EXPECT_LE(dist(pos(), target), c.stopping_distance);
    }
    expect_stands_still(target);
  }
}

TEST_F(NavAgentTest, DestinationOffTheMeshGoesToTheNearestReachablePoint) {
  struct Case {
    Vec3 target, expected;
  };
  for (Case c : {Case{{12.0f, 0.0f}, {8.0f, 0.0f}}, Case{{0.0f, -9.0f}, {0.0f, -4.0f}},
                 Case{{20.0f, 20.0f}, {8.0f, 4.0f}}}) {
    make_scene({kRoom}, {-2.0f, 1.0f, 0.0f});
    begin();
    ASSERT_GE(walk(c.target), 0);
    EXPECT_LT(dist(pos(), c.expected), 0.08f) << pos().x << ", " << pos().y;
    expect_stands_still(c.target);
  }
}

TEST_F(NavAgentTest, AWallOfObstaclesBlocksUntilItIsSwitchedOff) {
  struct Case {
    const char* name;
    void (*off)(GameObject& wall);
    void (*on)(GameObject& wall);
  };
  const Case cases[] = {
      {"enabled flag", [](GameObject& w) { w.get_component<NavObstacle>()->set_enabled(false); },
       [](GameObject& w) { w.get_component<NavObstacle>()->set_enabled(true); }},
      {"active flag", [](GameObject& w) { w.set_active(false); },
       [](GameObject& w) { w.set_active(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make_scene({kRoom}, {-6.0f, 0.0f, 0.0f});
    GameObject& wall = add_wall({0.0f, 0.0f, 0.0f}, {0.4f, 10.0f});
    begin();
    const Vec3 east{6.0f, 0.0f, 0.0f};
    ASSERT_GE(walk(east), 0);
    // Blocked: at the wall, on this side of it, and not one bit of drift.
    EXPECT_LT(pos().x, -0.2f);
    EXPECT_GT(pos().x, -0.4f);
    expect_stands_still(east);

    c.off(wall);
    ASSERT_GE(walk(east), 0);
    EXPECT_EQ(pos(), east);

    // Switched on again mid-walk: the agent plans again and stops at the wall's far side.
    const Vec3 west{-6.0f, 0.0f, 0.0f};
    for (int f = 0; f < 20; ++f) {
      agent->set_destination(west);
      frame();
    }
    c.on(wall);
    ASSERT_GE(walk(west), 0);
    EXPECT_GT(pos().x, 0.2f);
    EXPECT_LT(pos().x, 0.4f);
    expect_stands_still(west);
  }
}

TEST_F(NavAgentTest, AnObstacleMovedAwayOpensThePath) {
  make_scene({kRoom}, {-6.0f, 0.0f, 0.0f});
  GameObject& wall = add_wall({0.0f, 0.0f, 0.0f}, {0.4f, 10.0f});
  begin();
  const Vec3 east{6.0f, 0.0f, 0.0f};
  ASSERT_GE(walk(east), 0);
  ASSERT_LT(pos().x, 0.0f);
  wall.transform().set_rotation(90.0f);  // now a bar along the x axis, the room open above it
  ASSERT_GE(walk(east), 0);
  EXPECT_EQ(pos(), east);
}

TEST_F(NavAgentTest, TheMeshIsRebuiltOnceForChangesThatMatter) {
  make_scene({kRoom}, {-6.0f, 0.0f, 0.0f});
  GameObject& wall = add_wall({0.0f, 0.0f, 0.0f}, {0.4f, 10.0f});
  begin();
  hw::Navigation& nav = hw::Navigation::of(engine);
  ASSERT_NE(nav.mesh(), nullptr);
  const auto builds = nav.mesh_build();
  // Switched back and forth before the mesh is next used: one build.
  for (int i = 0; i < 5; ++i) {
    wall.set_active(false);
    wall.set_active(true);
  }
  nav.mesh();
  EXPECT_EQ(nav.mesh_build(), builds + 1);
  // A shift well inside a cell (0.05) changes nothing; once the shifts add up it does.
  wall.transform().set_position({0.005f, 0.0f, 0.0f});
  nav.mesh();
  EXPECT_EQ(nav.mesh_build(), builds + 1);
  wall.transform().set_position({0.015f, 0.0f, 0.0f});
  nav.mesh();
  EXPECT_EQ(nav.mesh_build(), builds + 2);
  nav.mesh();
  EXPECT_EQ(nav.mesh_build(), builds + 2);
}

TEST_F(NavAgentTest, StoppedFreezesTheAgentAndClearingItResumes) {
  make_scene({kRoom}, {-6.0f, -3.0f, 0.0f});
  begin();
  const Vec3 target{6.0f, 3.0f, 0.0f};
  for (int f = 0; f < 40; ++f) {
    agent->set_destination(target);
    frame();
  }
  agent->set_stopped(true);
  const Vec3 at = pos();
  for (int f = 0; f < 60; ++f) {
    agent->set_destination(target);
    frame();
    ASSERT_EQ(pos(), at) << "frame " << f;
    ASSERT_EQ(agent->velocity(), Vec3());
  }
  EXPECT_TRUE(agent->has_path());
  agent->set_stopped(false);
  frame();
  // It starts again from a standstill.
  EXPECT_GT(dist(pos(), at), 0.0f);
  EXPECT_LE(dist(pos(), at), agent->acceleration * kDt * kDt * 1.001f);
  ASSERT_GE(walk(target), 0);
  EXPECT_EQ(pos(), target);
}

TEST_F(NavAgentTest, ResetPathForgetsTheWalk) {
  make_scene({kRoom}, {-6.0f, -3.0f, 0.0f});
  begin();
  agent->set_destination({6.0f, 3.0f, 0.0f});
  for (int f = 0; f < 30; ++f) frame();
  agent->reset_path();
  EXPECT_FALSE(agent->has_path());
  const Vec3 at = pos();
  for (int f = 0; f < 30; ++f) frame();
  EXPECT_EQ(pos(), at);
}

TEST_F(NavAgentTest, ATransformWriteWhileEnabledIsATeleport) {
  make_scene({kRoom}, {-6.0f, -3.0f, 0.0f});
  begin();
  const Vec3 target{6.0f, 3.0f, 0.0f};
  for (int f = 0; f < 30; ++f) {
    agent->set_destination(target);
    frame();
  }
  // Mid-walk: it carries on from the new place, towards the same destination.
  const Vec3 jump{2.0f, -3.5f, 0.0f};
  player->transform().set_position(jump);
  agent->set_destination(target);
  frame();
  EXPECT_GT(dist(pos(), jump), 0.0f);
  EXPECT_LE(dist(pos(), jump), agent->speed * kDt * 1.0001f);
  EXPECT_LT(dist(pos(), target), dist(jump, target));
  ASSERT_GE(walk(target), 0);
  EXPECT_EQ(pos(), target);

  // At rest: it stays where it was put, on the mesh or off it.
  for (Vec3 put : {Vec3{-1.0f, 1.0f, 0.0f}, Vec3{11.0f, 1.0f, 0.0f}}) {
    player->transform().set_position(put);
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_EQ(pos(), put);
  }
  // Walking from off the mesh, it first walks onto it.
  ASSERT_GE(walk({0.0f, 0.0f, 0.0f}), 0);
  EXPECT_EQ(pos(), Vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(NavAgentTest, TheControllersNudgeStartsAWalkThatEndsAtAStandstill) {
  // The controller moves the player by 0.01 in x and y in the late frame that starts a
  // walk, so that frame never reads as a standstill; the agent takes it as a teleport.
  make_scene({kRoom}, {0.0f, 0.0f, 0.0f});
  begin();
  frame();
  for (Vec3 target : {Vec3{0.0f, 0.0f, 0.0f}, Vec3{-3.0f, 2.0f, 0.0f}}) {
    const Vec3 before = pos();
    player->transform().set_position({before.x + 0.01f, before.y + 0.01f, before.z});
    agent->set_destination(target);
    EXPECT_NE(pos(), before);
    ASSERT_GE(walk(target), 0);
    EXPECT_EQ(pos(), target);
    expect_stands_still(target);
  }
}

TEST_F(NavAgentTest, DisabledItLeavesTheTransformAloneAndReEnabledItSnapsToTheMesh) {
  make_scene({kRoom}, {-6.0f, -3.0f, 0.0f});
  begin();
  const Vec3 target{6.0f, 3.0f, 0.0f};
  for (int f = 0; f < 30; ++f) {
    agent->set_destination(target);
    frame();
  }
  agent->set_enabled(false);
  EXPECT_FALSE(agent->set_destination(target));
  // Moved by hand, off the mesh and back: every write stays exactly as written.
  for (int f = 0; f < 40; ++f) {
    const Vec3 put{9.0f + 0.05f * static_cast<float>(f), 6.0f, 1.5f};
    player->transform().set_position(put);
    frame();
    ASSERT_EQ(pos(), put) << "frame " << f;
  }
  agent->set_enabled(true);
  frame();
  // On the mesh's corner nearest to (10.95, 6), z as the object had it, and at rest.
  EXPECT_LT(dist(pos(), {8.0f, 4.0f, 0.0f}), 0.08f);
  EXPECT_EQ(pos().z, 1.5f);
  EXPECT_FALSE(agent->has_path());
  const Vec3 snapped = pos();
  for (int f = 0; f < 30; ++f) frame();
  EXPECT_EQ(pos(), snapped);
  ASSERT_GE(walk(target), 0);
  EXPECT_EQ(pos().x, target.x);
  EXPECT_EQ(pos().y, target.y);
}

TEST_F(NavAgentTest, TimeScaleZeroFreezesItAndOneResumes) {
  make_scene({kRoom}, {-6.0f, -3.0f, 0.0f});
  begin();
  const Vec3 target{6.0f, 3.0f, 0.0f};
  for (int f = 0; f < 30; ++f) {
    agent->set_destination(target);
    frame();
  }
  engine.set_time_scale(0.0f);
  const Vec3 at = pos();
  for (int f = 0; f < 60; ++f) {
    agent->set_destination(target);
    frame();
    ASSERT_EQ(pos(), at) << "frame " << f;
  }
  engine.set_time_scale(1.0f);
  ASSERT_GE(walk(target), 0);
  EXPECT_EQ(pos(), target);
}

TEST_F(NavAgentTest, ItMovesOnlyXAndY) {
  make_scene({kRoom}, {-6.0f, -3.0f, -2.5f});
  player->transform().set_rotation(30.0f);
  player->transform().set_local_scale({-1.0f, 1.5f, 1.0f});
  begin();
  ASSERT_GE(walk({4.0f, 1.0f, 7.0f}), 0);
  EXPECT_EQ(pos(), Vec3(4.0f, 1.0f, -2.5f));
  EXPECT_EQ(player->transform().rotation(), 30.0f);
  EXPECT_EQ(player->transform().local_scale(), Vec3(-1.0f, 1.5f, 1.0f));
}

TEST_F(NavAgentTest, UnderAParentItWalksInWorldCoordinates) {
  make_scene({kRoom}, {0.0f, 0.0f, 0.0f});
  GameObject& holder = scene->create("Holder");
  holder.transform().set_position({1.0f, 0.5f, 0.0f});
  holder.transform().set_rotation(20.0f);
  holder.transform().set_local_scale({2.0f, 2.0f, 1.0f});
  player->set_parent(&holder);
  begin();
  const Vec3 target{-5.0f, 2.0f, 0.0f};
  ASSERT_GE(walk(target), 0);
  EXPECT_LT(dist(pos(), target), 1e-5f);
  expect_stands_still(target);
}

TEST_F(NavAgentTest, AConcaveRoomOfConvexAreasIsWalkedThroughWithoutCuttingCorners) {
  // A U: two rooms joined by a corridor along the bottom.
  const std::vector<Poly> areas = {rect(-8, -4, -4, 4), rect(-4, -4, 4, -2), rect(4, -4, 8, 4)};
  make_scene(areas, {-6.0f, 3.0f, 0.0f}, 0.3f);
  begin();
  const Vec3 target{6.0f, 3.0f, 0.0f};
  int frames = 0;
  for (; frames < 2000 && !(pos() == target); ++frames) {
    agent->set_destination(target);
    frame();
    // Never into the missing middle [-4, 4] x [-2, 4], and a radius off it (less two cells
    // at its rounded corners).
    const Vec3 p = pos();
    const float dx = std::max({-4.0f - p.x, 0.0f, p.x - 4.0f});
    const float dy = std::max({-2.0f - p.y, 0.0f, p.y - 4.0f});
    EXPECT_GE(std::hypot(dx, dy), 0.3f - 0.1f) << "cut across the middle at " << p.x << ", " << p.y;
  }
  EXPECT_EQ(pos(), target);
  // Down one room, along the corridor, up the other: half as long again as straight across.
  EXPECT_GT(frames, static_cast<int>(12.0f / agent->speed * 60.0f * 1.5f));
}

TEST_F(NavAgentTest, DriverPropertiesSwitchTheAgentAndObstacles) {
  make_scene({kRoom}, {-6.0f, 0.0f, 0.0f});
  GameObject& wall = add_wall({0.0f, 0.0f, 0.0f}, {0.4f, 10.0f});
  begin();
  const auto& reg = hw::PropertyRegistry::instance();
  const auto* agent_type = reg.find_component_type("Agent");
  const auto* obstacle_type = reg.find_component_type("Obstacle");
  ASSERT_NE(agent_type, nullptr);
  ASSERT_NE(obstacle_type, nullptr);
  hw::Component* a = agent_type->find(*player);
  hw::Component* o = obstacle_type->find(wall);
  ASSERT_EQ(a, agent);

  obstacle_type->property("enabled")->set(*o, hw::Value::of(false));
  EXPECT_FALSE(wall.get_component<NavObstacle>()->enabled());
  agent_type->property("stopped")->set(*a, hw::Value::of(true));
  EXPECT_TRUE(agent_type->property("stopped")->get(*a).b);
  const Vec3 east{6.0f, 0.0f, 0.0f};
  for (int f = 0; f < 30; ++f) {
    agent->set_destination(east);
    frame();
  }
  EXPECT_EQ(pos(), Vec3(-6.0f, 0.0f, 0.0f));
  EXPECT_TRUE(agent_type->property("has_path")->get(*a).b);
  EXPECT_FLOAT_EQ(static_cast<float>(agent_type->property("remaining_distance")->get(*a).number),
                  12.0f);
  agent_type->property("stopped")->set(*a, hw::Value::of(false));
  ASSERT_GE(walk(east), 0);
  EXPECT_EQ(pos(), east);  // through where the wall was

  agent_type->property("enabled")->set(*a, hw::Value::of(false));
  EXPECT_FALSE(agent_type->property("enabled")->get(*a).b);
  EXPECT_FALSE(agent->set_destination({0.0f, 0.0f, 0.0f}));
  EXPECT_THROW(agent_type->property("stopped")->set(*a, hw::Value::of(3)), hw::PropertyError);
}

TEST_F(NavAgentTest, WithoutWalkableAreasTheAgentStandsWhereItIs) {
  // A scene of its own with areas, then one without: the first scene's mesh is gone.
  make_scene({kRoom}, {-6.0f, 0.0f, 0.0f});
  begin();
  ASSERT_TRUE(agent->set_destination({6.0f, 0.0f, 0.0f}));
  for (int round = 0; round < 2; ++round) {
    make_scene({}, {-6.0f, 0.0f, 0.0f});
    engine.begin_scene();  // no set_areas: the scene has no "navigation"
    EXPECT_FALSE(agent->set_destination({6.0f, 0.0f, 0.0f}));
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_EQ(pos(), Vec3(-6.0f, 0.0f, 0.0f));
    EXPECT_EQ(hw::Navigation::of(engine).mesh(), nullptr);
  }
}

}  // namespace
