// The 2D physics module: collider shapes placed by the full object transform, trigger
// contact edges at fixed steps, exits owed when a collider leaves, bodies under gravity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/reflection.h"
#include "engine/core/script.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon.h"
#include "engine/physics/world_shape.h"

namespace {

using hw::Collider;
using hw::GameObject;
using hw::ShapeKind;
using hw::Vec2;
using hw::Vec3;

// Writes "Self+Other" for each contact-enter and "Self-Other" for each contact-exit.
class PhysTestRecorder : public hw::Script {
 public:
  // Not owned. While it is null the recorder writes nothing.
  std::vector<std::string>* log = nullptr;
  // Optional. It runs after the line is logged, so a handler that hides or destroys an object does
  // not lose the record of the contact that set it off.
  std::function<void(GameObject& self, GameObject& other)> on_enter;

  void on_contact_enter(GameObject& other) override {
    if (log) log->push_back(game_object().name() + "+" + other.name());
    if (on_enter) on_enter(game_object(), other);
  }
  void on_contact_exit(GameObject& other) override {
    if (log) log->push_back(game_object().name() + "-" + other.name());
  }
};
// add_recorder looks the class up in the ClassRegistry by this name, so the two must be changed
// together.
HW_SCRIPT(PhysTestRecorder, )

using Log = std::vector<std::string>;

// Position, rotation in degrees and scale, relative to the parent. The defaults leave an object
// exactly where its parent is.
struct Placement {
  Vec3 position;
  float rotation = 0.0f;
  Vec3 scale{1.0f, 1.0f, 1.0f};
};

// The shape fields of a Collider as plain data, so that tables can list shapes without a scene.
// Only the fields that belong to `kind` matter, besides the offset; the makers below fill the
// others with placeholders.
struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Vec2 size{1.0f, 1.0f};
  float radius = 0.5f;
  std::vector<Vec2> points;
  Vec2 offset;
};

Shape box(Vec2 size, Vec2 offset = {}) { return {ShapeKind::Box, size, 0.5f, {}, offset}; }
Shape circle(float radius, Vec2 offset = {}) { return {ShapeKind::Circle, {}, radius, {}, offset}; }
Shape polygon(std::vector<Vec2> points, Vec2 offset = {}) {
  return {ShapeKind::Polygon, {}, 0.5f, std::move(points), offset};
}

// An L: a 2x2 square without its upper right quarter.
const std::vector<Vec2> kEll{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// A U, 3 wide and 3 high, open at the top between x 1 and 2 down to y 1.
const std::vector<Vec2> kCup{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// A comb: a spine with five teeth pointing up.
// clang-format off
const std::vector<Vec2> kComb{{0, 0}, {10, 0}, {10, 3}, {9, 3}, {9, 1}, {7, 1}, {7, 3}, {6, 3},
                              {6, 1}, {4, 1}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
// clang-format on

std::vector<Vec2> regular(int n, float r, float inner = 0.0f) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    const float a = 2.0f * hw::kPi * static_cast<float>(i) / static_cast<float>(n);
    // With an inner radius, odd points move onto it and the outline becomes a star: regular(10, 2,
    // 0.5f) has five tips at radius 2 and five notches at 0.5. The count must be even, or two tips
    // would meet at the seam.
    const float ri = (inner > 0.0f && i % 2 == 1) ? inner : r;
    out.push_back({ri * std::cos(a), ri * std::sin(a)});
  }
  return out;
}

Placement at(float x, float y) { return {{x, y, 0}}; }
Placement turned(float degrees) { return {{}, degrees}; }
Placement scale(float sx, float sy) { return {{}, 0.0f, {sx, sy, 1}}; }

// Sets local values, so the result in the world also depends on the parents, whichever is placed
// first.
void place(GameObject& o, const Placement& p) {
  o.transform().set_local_position(p.position);
  o.transform().set_local_rotation(p.rotation);
  o.transform().set_local_scale(p.scale);
}

// Copies the shape in and returns the collider, so that a test can go on editing it. An object may
// be given more than one.
Collider& add_shape(GameObject& o, const Shape& s) {
  Collider& c = o.add<Collider>();
  c.shape = s.kind;
  c.size = s.size;
  c.radius = s.radius;
  c.points = s.points;
  c.offset = s.offset;
  return c;
}

// Creates the script through the registry and hands ownership to the object. The static_cast
// relies on the registry returning a PhysTestRecorder for that name.
PhysTestRecorder& add_recorder(GameObject& o, Log& log) {
  auto& registry = hw::ClassRegistry::instance();
  std::unique_ptr<hw::Script> s = registry.create_script(*registry.script("PhysTestRecorder"));
  auto& r = o.add_component(
      std::unique_ptr<PhysTestRecorder>(static_cast<PhysTestRecorder*>(s.release())));
  // Several recorders may share one log; that is how the tests see the order of events between
  // objects.
  r.log = &log;
  return r;
}

class PhysicsTest : public ::testing::Test {
 protected:
  hw::Engine engine;
  // Refers to a scene made by `engine`, so it must stay declared after it: members are initialised
  // in order of declaration.
  hw::Scene& scene = engine.new_empty_scene(0);
  Log log;

  // A root object with a box collider and a recorder.
  GameObject& trigger(const char* name, Vec3 position, const Shape& shape = box({1, 1})) {
    // The collider is added before the recorder. Tests that need an object which takes part but
    // logs nothing call add_shape alone.
    GameObject& o = scene.create(name);
    o.transform().set_position(position);
    add_shape(o, shape);
    add_recorder(o, log);
    return o;
  }
  // Frames of exactly one fixed step each.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.run_frame(hw::kFixedStep);
  }
  Log take() {
    // Swapping leaves the log empty, so each call returns just the events since the one before.
    Log out;
    out.swap(log);
    return out;
  }
};

// ---- shapes ----------------------------------------------------------------------------

struct ContainsCase {
  const char* name;
  // Applied around the child's own placement: the child is scaled, turned and moved first, then
  // the parent does the same to the result.
  Placement parent;
  Placement child;
  Shape shape;
  // In world coordinates. For a box 2 wide with offset 2 under scale 2, the centre is at 4 and the
  // half width is 2, so it reaches from 2 to 6: 5.9 is inside and 6.1 is not.
  Vec2 point;
  bool inside;
};

// clang-format off
const ContainsCase kContainsCases[] = {
    {"box inside", {}, {}, box({2, 1}), {0.9f, 0.4f}, true},
    {"box outside", {}, {}, box({2, 1}), {1.1f, 0.0f}, false},
    {"box rotated 90: up", {}, turned(90), box({2, 1}), {0.0f, 0.9f}, true},
    {"box rotated 90: across", {}, turned(90), box({2, 1}), {0.9f, 0.0f}, false},
    {"box rotated 45: corner", {}, turned(45), box({1, 1}), {0.68f, 0.0f}, true},
    {"box offset is scaled", {}, scale(2, 1), box({2, 1}, {2, 0}), {5.9f, 0.0f}, true},
    {"box offset scaled: out", {}, scale(2, 1), box({2, 1}, {2, 0}), {6.1f, 0.0f}, false},
    {"mirrored box offset", {}, scale(-1, 1), box({1, 1}, {2, 0}), {-2, 0}, true},
    {"mirrored box, old side", {}, scale(-1, 1), box({1, 1}, {2, 0}), {2, 0}, false},
    {"parent rotation", turned(90), at(1, 0), box({0.5f, 0.5f}), {0, 1}, true},
    {"parent rotation: old place", turned(90), at(1, 0), box({0.5f, 0.5f}), {1, 0}, false},
    {"mirrored parent, offset", scale(-1, 1), at(3, 0), box({1, 1}, {1, 0}), {-4, 0}, true},
    // Scale then rotate: the child's x axis lies along the parent's unscaled y.
    {"stretch after turn: wide", scale(2, 1), turned(90), box({1, 1}), {0.9f, 0}, true},
    {"stretch after turn: low", scale(2, 1), turned(90), box({1, 1}), {0, 0.9f}, false},
    {"circle takes the larger scale", {}, scale(2, 3), circle(0.5f), {0, 1.4f}, true},
    {"circle radius scaled", {}, scale(2, 3), circle(0.5f), {1.6f, 0}, false},
    {"circle under mirrored scale", {}, scale(-3, 1), circle(0.5f), {-1.4f, 0}, true},
    {"circle offset rotates", {}, turned(90), circle(0.5f, {1, 0}), {0, 1}, true},
    {"circle offset: old place", {}, turned(90), circle(0.5f, {1, 0}), {1, 0}, false},
    {"L: lower arm", {}, {}, polygon(kEll), {1.5f, 0.5f}, true},
    {"L: upper arm", {}, {}, polygon(kEll), {0.5f, 1.5f}, true},
    {"L: the missing quarter", {}, {}, polygon(kEll), {1.5f, 1.5f}, false},
    {"L wound clockwise", {}, {}, polygon({kEll.rbegin(), kEll.rend()}), {1.5f, 1.5f}, false},
    {"L mirrored: arm", {}, scale(-1, 1), polygon(kEll), {-0.5f, 1.5f}, true},
    {"L mirrored: missing quarter", {}, scale(-1, 1), polygon(kEll), {-1.5f, 1.5f}, false},
    {"L offset", {}, {}, polygon(kEll, {10, 0}), {10.5f, 0.5f}, true},
    {"L under turned parent", {{5, 5, 0}, 90, {2, 2, 1}}, {}, polygon(kEll), {5 - 3, 5 + 1}, true},
    {"L under turned: notch", {{5, 5, 0}, 90, {2, 2, 1}}, {}, polygon(kEll), {5 - 3, 5 + 3}, false},
    {"z is ignored", {}, {{0, 0, -6}}, box({1, 1}), {0.4f, 0.4f}, true},
    {"box at zero scale", {}, scale(0, 1), box({1, 1}), {0, 0}, false},
    {"circle at zero scale", {}, scale(0, 0), circle(1), {0, 0}, false},
    {"flattened, turned parent", {{}, 30, {1, 0, 1}}, turned(45), box({1, 1}), {0, 0}, false},
    {"polygon at zero scale", scale(0, 0), {}, polygon(kEll), {0.5f, 0.5f}, false},
    {"polygon without area", {}, {}, polygon({{0, 0}, {1, 1}, {2, 2}}), {1, 1}, false},
};
// clang-format on

TEST_F(PhysicsTest, ContainsFollowsTheWholeTransform) {
  // Kept in the order of the table, so the index finds both the collider and its case.
  std::vector<Collider*> colliders;
  for (const ContainsCase& k : kContainsCases) {
    GameObject& parent = scene.create(std::string(k.name) + " parent");
    place(parent, k.parent);
    GameObject& child = scene.create(k.name, &parent);
    place(child, k.child);
    colliders.push_back(&add_shape(child, k.shape));
  }
  // One scene holds all the cases, overlapping each other freely; it is begun only after the last
  // object is in place.
  engine.begin_scene();
  for (size_t i = 0; i < colliders.size(); ++i) {
    const ContainsCase& k = kContainsCases[i];
    SCOPED_TRACE(k.name);
    EXPECT_EQ(colliders[i]->contains(k.point), k.inside);
    const std::vector<Collider*> picked = hw::physics(engine).pick(k.point);
    // Colliders of other cases may cover the same point, so the test looks for this one in the
    // result and does not compare the whole list. contains() and pick() must agree.
    EXPECT_EQ(std::find(picked.begin(), picked.end(), colliders[i]) != picked.end(), k.inside);
  }
}

TEST_F(PhysicsTest, OutlineAndCentreArePlacedInTheWorld) {
  GameObject& parent = scene.create("P");
  // Mirrored and doubled along x: the offset of 1 becomes -2, so the centre is at 1 - 2 = -1. The
  // box is 2 wide in the world and spans x from -2 to 0.
  place(parent, {{1, 2, 0}, 0, {-2, 1, 1}});
  GameObject& o = scene.create("O", &parent);
  Collider& b = add_shape(o, box({1, 2}, {1, 0}));
  const Vec2 c = b.world_center();
  EXPECT_NEAR(c.x, -1.0f, 1e-5f);
  EXPECT_NEAR(c.y, 2.0f, 1e-5f);
  const std::vector<Vec2> outline = b.world_outline();
  ASSERT_EQ(outline.size(), 4u);
  float min_x = 1e9f, max_x = -1e9f;
  for (Vec2 p : outline) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
  }
  EXPECT_NEAR(min_x, -2.0f, 1e-5f);
  EXPECT_NEAR(max_x, 0.0f, 1e-5f);

  Collider& round = add_shape(scene.create("R"), circle(0.5f, {2, 0}));
  // The scale acts on offset and radius alike: the centre moves to 2 * 2 = 4 and the radius
  // becomes 0.5 * 2 = 1.
  round.game_object().transform().set_local_scale({2, 2, 1});
  for (Vec2 p : round.world_outline()) EXPECT_NEAR(std::hypot(p.x - 4.0f, p.y), 1.0f, 1e-5f);

  Collider& ell = add_shape(scene.create("L"), polygon(kEll, {1, 1}));
  // The centre of the L is the middle of its extent, (1, 1), plus the offset. The centre of its
  // area would be nearer the corner, at about (1.83, 1.83).
  const Vec2 m = ell.world_center();
  EXPECT_NEAR(m.x, 2.0f, 1e-5f);
  EXPECT_NEAR(m.y, 2.0f, 1e-5f);
}

struct OverlapCase {
  const char* name;
  Placement a;
  Shape sa;
  Placement b;
  Shape sb;
  // Some cases sit close to the limit. A unit box turned by 45 degrees has an edge 0.5 from its
  // centre along the diagonal. A box at (0.86, 0.86) has its nearest corner at (0.36, 0.36), 0.509
  // away, and misses; at 0.84 the distance is 0.481 and it overlaps.
  bool overlap;
};

// clang-format off
const OverlapCase kOverlapCases[] = {
    {"boxes overlapping", {}, box({1, 1}), at(0.9f, 0), box({1, 1}), true},
    {"boxes apart", {}, box({1, 1}), at(1.1f, 0), box({1, 1}), false},
    // No skin round polygons: shapes overlap where they are drawn, not a hair before.
    {"a hair off a turned edge", turned(45), box({1, 1}), at(0.86f, 0.86f), box({1, 1}), false},
    {"corner over a turned edge", turned(45), box({1, 1}), at(0.84f, 0.84f), box({1, 1}), true},
    {"boxes at different z", {{0, 0, 5}}, box({1, 1}), {{0.9f, 0, -5}}, box({1, 1}), true},
    {"turned box reaches", turned(45), box({1, 1}), at(1.15f, 0), box({1, 1}), true},
    {"turned box: short", turned(45), box({1, 1}), at(1.25f, 0), box({1, 1}), false},
    {"scaled circle, box", scale(2, 2), circle(0.5f), at(1.4f, 0), box({1, 1}), true},
    {"scaled circle, box apart", scale(2, 2), circle(0.5f), at(1.6f, 0), box({1, 1}), false},
    {"mirrored circles", scale(-2, 2), circle(0.5f), at(1.4f, 0), circle(0.5f), true},
    {"mirrored circles: apart", scale(-2, 2), circle(0.5f), at(1.6f, 0), circle(0.5f), false},
    {"mirrored offset", scale(-1, 1), box({1, 1}, {2, 0}), at(-2, 0), circle(0.1f), true},
    {"box in the gap", {}, polygon(kCup), at(1.5f, 2), box({0.5f, 0.5f}), false},
    {"box on the floor", {}, polygon(kCup), at(1.5f, 0.5f), box({0.5f, 0.5f}), true},
    {"box across an arm", {}, polygon(kCup), at(2.2f, 2), box({0.5f, 0.5f}), true},
    {"mirrored cup: gap", scale(-1, 1), polygon(kCup), at(-1.5f, 2), box({0.5f, 0.5f}), false},
    {"mirrored cup: arm", scale(-1, 1), polygon(kCup), at(-2.2f, 2), box({0.5f, 0.5f}), true},
    {"12-gon edge", {}, polygon(regular(12, 1)), at(0.95f, 0), box({0.2f, 0.2f}), true},
    {"12-gon apart", {}, polygon(regular(12, 1)), at(1.15f, 0), box({0.2f, 0.2f}), false},
    {"star point", {}, polygon(regular(10, 2, 0.5f)), at(1.8f, 0), circle(0.1f), true},
    {"between points", {}, polygon(regular(10, 2, 0.5f)), at(1.2f, 0.9f), circle(0.1f), false},
    {"L against L", {}, polygon(kEll), at(1.2f, 1.2f), polygon(kEll), false},
    {"L against L, arms meet", {}, polygon(kEll), at(0.9f, 0.9f), polygon(kEll), true},
    {"zero-scale box", scale(0, 0), box({1, 1}), {}, box({1, 1}), false},
    {"box flattened to a line", scale(1, 0), box({1, 1}), {}, box({1, 1}), false},
    {"zero-size box", {}, box({0, 1}), {}, box({1, 1}), false},
    {"zero-radius circle", {}, circle(0), {}, circle(1), false},
    {"circle, one zero axis", scale(0, 1), circle(0.5f), {}, box({1, 1}), true},
};
// clang-format on

TEST_F(PhysicsTest, OverlapFollowsTheWholeTransform) {
  for (const OverlapCase& k : kOverlapCases) {
    SCOPED_TRACE(k.name);
    // An engine for each case, so that pair_count can only count this one pair.
    hw::Engine e;
    hw::Scene& s = e.new_empty_scene(0);
    GameObject& a = s.create("A");
    place(a, k.a);
    add_shape(a, k.sa);
    GameObject& b = s.create("B");
    place(b, k.b);
    add_shape(b, k.sb);
    e.begin_scene();
    // Pairs are found during a fixed step, so one has to run before they are counted.
    e.run_frame(hw::kFixedStep);
    EXPECT_EQ(hw::physics(e).pair_count(), k.overlap ? 1u : 0u);
  }
}

// ---- convex splitting ------------------------------------------------------------------

TEST(PhysicsPolygon, SplitPiecesAreConvexSmallAndCoverThePolygon) {
  // Covers both windings, notches, stars and shapes with more than eight corners, which must be
  // split even where they are convex, like the 12-gon.
  const std::vector<std::vector<Vec2>> polygons = {
      kEll,
      {kEll.rbegin(), kEll.rend()},
      kCup,
      regular(12, 1),
      regular(10, 2, 0.5f),
      regular(24, 3, 1),
      kComb,
      // A square with a repeated point and a straight run.
      {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}},
  };
  for (size_t n = 0; n < polygons.size(); ++n) {
    SCOPED_TRACE("polygon " + std::to_string(n));
    const std::vector<Vec2>& poly = polygons[n];
    // The second argument is the largest number of corners a piece may have.
    const auto pieces = hw::split_convex(poly, 8);
    ASSERT_FALSE(pieces.empty());
    float area = 0.0f;
    for (const auto& piece : pieces) {
      ASSERT_GE(piece.size(), 3u);
      ASSERT_LE(piece.size(), 8u);
      for (size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i];
        const Vec2 b = piece[(i + 1) % piece.size()];
        const Vec2 c = piece[(i + 2) % piece.size()];
        // The cross product of two edges in a row. Not negative at each corner means that the
        // piece turns left throughout, so it is convex and counter-clockwise; zero allows a corner
        // on a straight run.
        EXPECT_GE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0.0f) << "reflex corner";
      }
      area += hw::twice_signed_area(piece);
    }
    // The pieces wind counter-clockwise and add up as positive areas, while the source may wind
    // either way, hence fabs. Both sides are twice the area, so no halving is needed.
    EXPECT_NEAR(area, std::fabs(hw::twice_signed_area(poly)), 1e-3f);
    // Every sample point is in the polygon exactly when it is in one of the pieces.
    float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
    for (Vec2 p : poly) {
      lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
      lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
    }
    // The uneven starts and steps keep the samples from lining up with the whole-number edges of
    // the shapes, where a point could count for two pieces or for none.
    for (float x = lo_x - 0.137f; x < hi_x + 0.2f; x += 0.0931f)
      for (float y = lo_y - 0.113f; y < hi_y + 0.2f; y += 0.0877f) {
        int in_pieces = 0;
        for (const auto& piece : pieces) in_pieces += hw::point_in_polygon(piece, {x, y}) ? 1 : 0;
        // More than one would mean that pieces overlap, which a matching total area alone might
        // hide behind a gap elsewhere.
        ASSERT_LE(in_pieces, 1) << x << "," << y;
        ASSERT_EQ(in_pieces == 1, hw::point_in_polygon(poly, {x, y})) << x << "," << y;
      }
  }
}

TEST(PhysicsPolygon, ShapesWithoutAreaGiveNoPieces) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each is refused for its own reason: too few points, all on one line, all in one place, a
  // coordinate that is not a number, or a path that runs back over itself. The result is an empty
  // list, not an error.
  const std::vector<std::vector<Vec2>> cases = {
      {},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
      {{1, 1}, {1, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {nan, 1}},
      {{0, 0}, {2, 0}, {1, 0}},  // folds back on itself
  };
  for (const auto& poly : cases) EXPECT_TRUE(hw::split_convex(poly, 8).empty());
}

// ---- contact edges ---------------------------------------------------------------------

TEST_F(PhysicsTest, OverlapAtSceneStartEntersOnceForBoth) {
  trigger("A", {0, 0});
  trigger("B", {0.5f, 0});
  engine.begin_scene();
  step();
  EXPECT_EQ(take(), (Log{"A+B", "B+A"}));
  // Staying in contact is not an event, so five more steps add nothing.
  step(5);
  EXPECT_EQ(take(), Log{});
}

TEST_F(PhysicsTest, TeleportEntersAndSeparationExits) {
  trigger("A", {0, 0});
  GameObject& b = trigger("B", {5, 0});
  engine.begin_scene();
  step();
  EXPECT_EQ(take(), Log{});
  // The unit boxes are now 0.2 and 0.1 apart, less than 1 on both axes. The jump is not swept;
  // only the place at the next step counts.
  b.transform().set_position({0.2f, 0.1f});
  step();
  EXPECT_EQ(take(), (Log{"A+B", "B+A"}));
  b.transform().set_position({0.4f, 0.1f});  // still overlapping: nothing new
  step(3);
  EXPECT_EQ(take(), Log{});
  b.transform().set_position({5, 0});
  step();
  EXPECT_EQ(take(), (Log{"A-B", "B-A"}));
  step();
  EXPECT_EQ(take(), Log{});
}

// Shapes and placements changed by code (or by a parent) count at the next step, even
// when the collider's own object has not moved.
TEST_F(PhysicsTest, EditsToShapeOrParentCountAtTheNextStep) {
  struct Edit {
    const char* name;
    Shape shape;
    std::function<void(Collider&)> reach;  // makes it touch B at (2, 0)
  };
  // B covers x from 1.5 to 2.5, and each edit takes A past 1.5. For example, a width of 4 reaches
  // x = 2, an offset of 1.5 covers 1 to 2, and turning the parent by -90 degrees swings the offset
  // (0, 1.5) round to (1.5, 0).
  const Edit edits[] = {
      {"box size", box({1, 1}),
       [](Collider& c) {
         c.size = {4, 1};
       }},
      {"box offset", box({1, 1}),
       [](Collider& c) {
         c.offset = {1.5f, 0};
       }},
      {"circle radius", circle(0.5f), [](Collider& c) { c.radius = 2; }},
      {"polygon points", polygon(kEll, {-1, -1}), [](Collider& c) { c.points[1].x = 3.5f; }},
      {"kind", circle(0.5f, {0.5f, 0}),
       [](Collider& c) {
         c.shape = ShapeKind::Box;
         c.size = {3, 1};
       }},
      {"parent moved", box({1, 1}),
       [](Collider& c) {
         c.game_object().parent()->transform().set_position({1.5f, 0});
       }},
      {"parent turned", box({1, 1}, {0, 1.5f}),
       [](Collider& c) { c.game_object().parent()->transform().set_rotation(-90); }},
  };
  for (const Edit& k : edits) {
    SCOPED_TRACE(k.name);
    hw::Engine e;
    hw::Scene& s = e.new_empty_scene(0);
    Log events;
    // A hangs under a holder, so the last two edits move it in the world while its own transform
    // stays the same.
    GameObject& a = s.create("A", &s.create("Holder"));
    Collider& c = add_shape(a, k.shape);
    add_recorder(a, events);
    GameObject& b = s.create("B");
    b.transform().set_position({2, 0});
    // B has a collider but no recorder, which is why only "A+B" is expected.
    add_shape(b, box({1, 1}));
    e.begin_scene();
    e.run_frame(hw::kFixedStep);
    // A second quiet step before the edit, so that the change is made to a collider that has
    // already been stepped unchanged.
    e.run_frame(hw::kFixedStep);
    EXPECT_EQ(events, Log{});
    k.reach(c);
    e.run_frame(hw::kFixedStep);
    EXPECT_EQ(events, Log{"A+B"});
  }
}

TEST_F(PhysicsTest, EventsComeInJoiningOrderExitsFirst) {
  trigger("A", {0, 0});
  GameObject& b = trigger("B", {0, 0});
  trigger("C", {3, 0});
  trigger("D", {0.3f, 0});
  engine.begin_scene();
  step();
  // Pairs are ordered by when their colliders joined: A with B, A with D, then B with D. Within a
  // pair the earlier one is told first. C is too far away at x = 3.
  EXPECT_EQ(take(), (Log{"A+B", "B+A", "A+D", "D+A", "B+D", "D+B"}));
  b.transform().set_position({3, 0});
  step();
  // The move ends two contacts and starts one in the same step. Both exits come before the enter,
  // although B joined before C and D.
  EXPECT_EQ(take(), (Log{"A-B", "B-A", "B-D", "D-B", "B+C", "C+B"}));
}

TEST_F(PhysicsTest, EveryColliderPairCountsButNotWithinOneObject) {
  GameObject& a = trigger("A", {0, 0});
  add_shape(a, circle(0.5f));  // overlaps A's own box: never reported
  trigger("B", {0.5f, 0});
  engine.begin_scene();
  step();
  // A's box and A's circle each touch B's box, so there are two pairs and each reports to both
  // sides. Events are counted by pairs of colliders, not of objects.
  EXPECT_EQ(take(), (Log{"A+B", "B+A", "A+B", "B+A"}));
  EXPECT_EQ(hw::physics(engine).pair_count(), 2u);
}

TEST_F(PhysicsTest, NewCopyCreatedInPlaceEntersAtNextStep) {
  trigger("A", {0, 0});
  engine.begin_scene();
  step();
  trigger("Copy", {0.2f, 0});
  // Creating the copy in an overlapping place reports nothing by itself; that takes the next step.
  EXPECT_EQ(take(), Log{});
  step();
  EXPECT_EQ(take(), (Log{"A+Copy", "Copy+A"}));
}

// How a collider leaves: the survivor is told at once (end of frame or next step),
// the leaver hears nothing, and coming back is a fresh overlap.
struct LeaveCase {
  const char* name;
  std::function<void(hw::Engine&, GameObject& b)> leave;
  std::function<void(hw::Engine&, GameObject& b)> come_back;  // empty: no return
};

TEST_F(PhysicsTest, LeavingTellsTheSurvivorAndReturnReenters) {
  const LeaveCase cases[] = {
      {"deactivated", [](hw::Engine&, GameObject& b) { b.set_active(false); },
       [](hw::Engine&, GameObject& b) { b.set_active(true); }},
      {"parent deactivated", [](hw::Engine&, GameObject& b) { b.parent()->set_active(false); },
       [](hw::Engine&, GameObject& b) { b.parent()->set_active(true); }},
      {"collider disabled",
       [](hw::Engine&, GameObject& b) { b.get_component<Collider>()->set_enabled(false); },
       [](hw::Engine&, GameObject& b) { b.get_component<Collider>()->set_enabled(true); }},
      {"destroyed", [](hw::Engine& e, GameObject& b) { e.destroy(b); }, nullptr},
      {"parent destroyed", [](hw::Engine& e, GameObject& b) { e.destroy(*b.parent()); }, nullptr},
  };
  for (const LeaveCase& k : cases) {
    SCOPED_TRACE(k.name);
    hw::Engine e;
    hw::Scene& s = e.new_empty_scene(0);
    Log events;
    GameObject& a = s.create("A");
    add_shape(a, box({1, 1}));
    add_recorder(a, events);
    // Gives B a parent, so that the same setup serves the cases that act on the parent.
    GameObject& holder = s.create("Holder");
    GameObject& b = s.create("B", &holder);
    b.transform().set_position({0.5f, 0});
    add_shape(b, box({1, 1}));
    add_recorder(b, events);
    e.begin_scene();
    e.run_frame(hw::kFixedStep);
    EXPECT_EQ(events, (Log{"A+B", "B+A"}));
    events.clear();

    // Left mid-frame with no fixed step to come: the exit arrives at the end of the frame.
    e.set_time_scale(0.0f);
    k.leave(e, b);
    // Leaving calls no handler on the spot; the exit is only owed.
    EXPECT_EQ(events, Log{});
    e.run_frame(hw::kFixedStep);
    // Time scale 0 lets no fixed step run, so this exit came from the end of the frame. B gets no
    // "B-A", as the one that leaves hears nothing.
    EXPECT_EQ(events, (Log{"A-B"}));
    EXPECT_EQ(hw::physics(e).pair_count(), 0u);
    events.clear();
    e.set_time_scale(1.0f);
    e.run_frame(hw::kFixedStep);
    // The exit has been paid, so the next real step must not send it again.
    EXPECT_EQ(events, Log{});
    // A destroyed object cannot return; those cases have an empty function here.
    if (!k.come_back) continue;
    k.come_back(e, b);
    e.run_frame(hw::kFixedStep);
    // The old contact was forgotten, so both sides are told anew and not just A.
    EXPECT_EQ(events, (Log{"A+B", "B+A"}));
  }
}

TEST_F(PhysicsTest, LeavingBeforeAStepIsToldAtThatStep) {
  trigger("A", {0, 0});
  GameObject& b = trigger("B", {0.5f, 0});
  engine.begin_scene();
  step();
  take();
  b.set_active(false);
  hw::physics(engine).step(hw::kFixedStep);  // departures go out before the step's own events
  EXPECT_EQ(take(), (Log{"A-B"}));
  // The step already sent the exit, so there is nothing left to flush.
  hw::physics(engine).flush_departures();
  EXPECT_EQ(take(), Log{});
}

TEST_F(PhysicsTest, NoExitForASurvivorThatIsGoneToo) {
  GameObject& a = trigger("A", {0, 0});
  GameObject& b = trigger("B", {0.5f, 0});
  // C is 0.6 from A and 1.1 from B, so it touches only A.
  trigger("C", {-0.6f, 0});
  engine.begin_scene();
  step();
  EXPECT_EQ(take(), (Log{"A+B", "B+A", "A+C", "C+A"}));
  b.set_active(false);
  a.set_active(false);  // A hears nothing of B; C hears of A
  step();
  // By the time the exits go out A is inactive as well, so neither A nor B hears of the other.
  // Only C is left to be told.
  EXPECT_EQ(take(), (Log{"C-A"}));
}

TEST_F(PhysicsTest, HandlerThatHidesItselfStillLetsTheOtherKnow) {
  // Starts out of reach, so that a later move sets off the contact.
  GameObject& a = trigger("A", {5, 0});
  trigger("B", {0, 0});
  // Hides A in the middle of the dispatch, before B has had its half of the same enter.
  a.get_component<PhysTestRecorder>()->on_enter = [](GameObject& self, GameObject&) {
    self.set_active(false);
  };
  engine.begin_scene();
  step();
  a.transform().set_position({0.2f, 0});
  step();
  // B is told of the start, then of the end when A leaves.
  EXPECT_EQ(take(), (Log{"A+B", "B+A", "B-A"}));
  // Back again: A joins anew, after B, so B is told first this time.
  a.set_active(true);
  // Without this A would hide itself again on its return.
  a.get_component<PhysTestRecorder>()->on_enter = nullptr;
  step();
  EXPECT_EQ(take(), (Log{"B+A", "A+B"}));
}

TEST_F(PhysicsTest, HandlerThatDestroysTheOtherGetsItsExit) {
  GameObject& a = trigger("A", {0, 0});
  trigger("B", {0.5f, 0});
  trigger("C", {-0.6f, 0});
  a.get_component<PhysTestRecorder>()->on_enter = [this](GameObject&, GameObject& other) {
    // Limited to B, so that the contact with C goes its normal way in the same step.
    if (other.name() == "B") engine.destroy(other);
  };
  engine.begin_scene();
  step();
  // B was destroyed before its half of the enter: it hears nothing; A is told B left.
  // C's pairs go on as usual.
  EXPECT_EQ(take(), (Log{"A+B", "A+C", "C+A", "A-B"}));
  // The exit was sent at the end of the frame that destroyed B, so it must not come up again.
  step();
  EXPECT_EQ(take(), Log{});
}

TEST_F(PhysicsTest, ClearForgetsEverythingSilently) {
  trigger("A", {0, 0});
  GameObject& b = trigger("B", {0.5f, 0});
  engine.begin_scene();
  step();
  take();
  b.set_active(false);       // a departure is owed...
  hw::physics(engine).clear();  // ...and forgotten with the rest
  EXPECT_EQ(hw::physics(engine).collider_count(), 0u);
  EXPECT_EQ(hw::physics(engine).pair_count(), 0u);
  // An id of 0 marks a collider that the physics world does not hold.
  EXPECT_EQ(b.get_component<Collider>()->id(), 0u);
  step();
  EXPECT_EQ(take(), Log{});
  // A new scene starts from nothing.
  hw::Scene& next = engine.new_empty_scene(1);
  // Built by hand, because trigger() creates its objects in the fixture's first scene.
  GameObject& c = next.create("C");
  add_shape(c, box({1, 1}));
  add_recorder(c, log);
  GameObject& d = next.create("D");
  add_shape(d, box({1, 1}));
  add_recorder(d, log);
  engine.begin_scene();
  step();
  EXPECT_EQ(take(), (Log{"C+D", "D+C"}));
}

TEST_F(PhysicsTest, ZeroScaleTakesPartInNothingUntilItGrows) {
  GameObject& a = trigger("A", {0, 0});
  GameObject& b = trigger("B", {0, 0}, circle(0.5f));
  GameObject& c = trigger("C", {0, 0}, polygon(kEll));
  trigger("D", {0.2f, 0.2f});
  // Covers each kind of shape. D alone keeps its size and lies over all three, so any event would
  // come from a shape scaled to nothing.
  for (GameObject* o : {&a, &b, &c}) o->transform().set_local_scale({0, 0, 0});
  engine.begin_scene();
  step(2);
  EXPECT_EQ(take(), Log{});
  EXPECT_EQ(hw::physics(engine).pick({0, 0}),
            std::vector<Collider*>{engine.find("D")->get_component<Collider>()});
  for (GameObject* o : {&a, &b, &c}) {
    EXPECT_FALSE(o->get_component<Collider>()->contains({0, 0}));
    // A shape without area still has an outline to return, even though it contains nothing and
    // cannot be picked.
    EXPECT_FALSE(o->get_component<Collider>()->world_outline().empty());
  }
  a.transform().set_local_scale({1, 1, 1});
  step();
  // Only A has grown back. B and C stay at zero scale and stay silent, although they lie in the
  // same place.
  EXPECT_EQ(take(), (Log{"A+D", "D+A"}));
}

// What the scripts have been told must always be what overlaps, whatever moves, grows,
// hides or comes back between steps.
TEST_F(PhysicsTest, ToldContactsMatchEveryOverlapUnderChurn) {
  // A fixed seed, so that a failure comes back in the same frame on each run.
  hw::Random random(42);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 60; ++i) {
    const Vec3 at{random.range(0.0f, 12.0f), random.range(0.0f, 12.0f)};
    const Shape shapes[] = {box({1, 0.6f}), circle(0.5f), polygon(kEll, {-1, -1})};
    objects.push_back(&trigger(std::to_string(i).c_str(), at, shapes[i % 3]));
    objects.back()->transform().set_local_rotation(random.range(0.0f, 360.0f));
  }
  engine.begin_scene();
  std::set<std::pair<std::string, std::string>> told;  // (self, other) between enter and exit
  for (int frame = 0; frame < 150; ++frame) {
    for (GameObject* o : objects) {
      // One roll for each object and frame: below 8 it jumps, 8 to 10 changes the collider's size,
      // 11 to 13 its scale, 14 to 16 switches it on or off. Anything higher leaves it alone, so
      // contacts also have time to last.
      const int roll = random.range(0, 100);
      if (roll < 8) {
        o->transform().set_position({random.range(0.0f, 12.0f), random.range(0.0f, 12.0f)});
      } else if (roll < 11) {
        o->get_component<Collider>()->size = {random.range(0.0f, 3.0f), 0.6f};
      } else if (roll < 14) {
        // A scale of 0 is mixed in on purpose, so that shapes drop out and return without being
        // switched off.
        const float k = random.range(0, 3) == 0 ? 0.0f : random.range(0.5f, 1.5f);
        o->transform().set_local_scale({k, k, 1});
      } else if (roll < 17) {
        o->set_active(!o->active_self());
        // An object that is switched off hears no exits, so what it was told is dropped here by
        // hand. The entries of the others stay until their own exits arrive in the log.
        if (!o->active_self())
          std::erase_if(told, [&](const auto& p) { return p.first == o->name(); });
      }
    }
    step();
    for (const std::string& e : take()) {
      // The names are plain numbers, so the first "+" or "-" is the separator.
      const size_t at = e.find_first_of("+-");
      const std::pair<std::string, std::string> p{e.substr(0, at), e.substr(at + 1)};
      if (e[at] == '+') {
        ASSERT_TRUE(told.insert(p).second) << "entered twice: " << e;
      } else {
        ASSERT_EQ(told.erase(p), 1u) << "exit without enter: " << e;
      }
    }
    // The truth is worked out afresh by testing each object against each other one, without the
    // pairs that the physics world keeps.
    std::set<std::pair<std::string, std::string>> overlapping;
    for (GameObject* a : objects)
      for (GameObject* b : objects) {
        if (a == b || !a->active_in_hierarchy() || !b->active_in_hierarchy()) continue;
        hw::WorldShape sa;
        hw::WorldShape sb;
        // place_shape returns false for a shape that takes part in nothing, such as one at zero
        // scale, and then there is no overlap to test.
        if (hw::place_shape(*a->get_component<Collider>(), sa) &&
            hw::place_shape(*b->get_component<Collider>(), sb) && hw::shapes_overlap(sa, sb))
          overlapping.insert({a->name(), b->name()});
      }
    // Both sets hold each contact in both directions, since all the objects have recorders.
    ASSERT_EQ(told, overlapping) << "frame " << frame;
  }
}

// ---- bodies ----------------------------------------------------------------------------

struct BodyCase {
  const char* name;
  float gravity_scale;
  bool kinematic;
  Vec3 velocity;
};

TEST_F(PhysicsTest, BodiesMoveByVelocityUnderGravity) {
  const BodyCase cases[] = {
      {"falls from rest", 1.0f, false, {}},
      {"heavier gravity", 2.0f, false, {}},
      {"thrown up", 1.0f, false, {0.5f, 10.0f}},
      {"no gravity", 0.0f, false, {3.0f, -1.0f}},
      {"kinematic ignores gravity", 1.0f, true, {1.0f, 2.0f}},
  };
  constexpr int kSteps = 10;
  const float dt = hw::kFixedStep;
  std::vector<hw::Body*> bodies;
  for (const BodyCase& k : cases) {
    GameObject& o = scene.create(k.name);
    hw::Body& body = o.add<hw::Body>();
    body.gravity_scale = k.gravity_scale;
    body.kinematic = k.kinematic;
    body.velocity = k.velocity;
    bodies.push_back(&body);
  }
  engine.begin_scene();
  step(kSteps);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const BodyCase& k = cases[i];
    SCOPED_TRACE(k.name);
    // A kinematic body keeps its velocity, so gravity drops out of both formulas below.
    const float g = k.kinematic ? 0.0f : hw::kGravity * k.gravity_scale;
    // Velocity first, then position, at each step.
    const float vy = k.velocity.y + g * dt * kSteps;
    // The sum over the steps. Velocity changes first, so step i moves by dt * (v + g * dt * i),
    // and 1 + 2 + ... + n is n * (n + 1) / 2. For 10 steps that is 55; moving before the velocity
    // changes would give 45.
    const float y = dt * (k.velocity.y * kSteps + g * dt * kSteps * (kSteps + 1) / 2.0f);
    // The bodies start at the origin, so the position is also the distance travelled.
    const Vec3 p = bodies[i]->game_object().transform().position();
    EXPECT_NEAR(bodies[i]->velocity.y, vy, 1e-4f);
    EXPECT_NEAR(bodies[i]->velocity.x, k.velocity.x, 1e-6f);
    EXPECT_NEAR(p.x, k.velocity.x * dt * kSteps, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
  }
}

TEST_F(PhysicsTest, BodyMovesInWorldUnitsUnderAScaledParent) {
  GameObject& parent = scene.create("P");
  // Moving in the parent's space would show: a quarter turn would send the body along world y, and
  // the scale would double the distance.
  place(parent, {{5, 0, 2}, 90, {2, 2, 1}});
  GameObject& o = scene.create("O", &parent);
  hw::Body& body = o.add<hw::Body>();
  body.kinematic = true;
  body.velocity = {1, 0};
  engine.begin_scene();
  step(10);
  const Vec3 p = o.transform().position();
  // Ten steps at speed 1 add 0.2 to the starting x of 5. The body begins at its parent's place
  // because its own local position is zero.
  EXPECT_NEAR(p.x, 5.2f, 1e-4f);
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  EXPECT_NEAR(p.z, 2.0f, 1e-6f);
}

TEST_F(PhysicsTest, InactiveBodyStaysPut) {
  GameObject& o = scene.create("O");
  // Left at its defaults, a body falls; the last check depends on that.
  o.add<hw::Body>();
  engine.begin_scene();
  o.set_active(false);
  step(5);
  EXPECT_EQ(o.transform().position(), Vec3{});
  o.set_active(true);
  // Active again, it starts to move at the very next step.
  step();
  EXPECT_LT(o.transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, FallingBodyPassesThroughATriggerOnce) {
  // The half heights add up to 0.1 + 0.1 = 0.2, so the ball touches the floor while its centre is
  // between y = 0.2 and -0.2. Starting at 1, it falls in, through and out again.
  GameObject& ball = trigger("Ball", {0, 1}, box({0.2f, 0.2f}));
  ball.add<hw::Body>();
  trigger("Floor", {0, 0}, box({2, 0.2f}));
  engine.begin_scene();
  step(50);
  // One enter and one exit for each side, however many steps the passage took. Nothing stops the
  // ball, as contacts only report.
  EXPECT_EQ(take(), (Log{"Ball+Floor", "Floor+Ball", "Ball-Floor", "Floor-Ball"}));
}

}  // namespace
