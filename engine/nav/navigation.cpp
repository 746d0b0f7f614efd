/*
 * Keeps the walkable areas of one scene together with the obstacles that currently count, and
 * turns them into a mesh when one is asked for. Setting areas or adding or removing an obstacle
 * just marks the mesh dirty; the query path then checks that the areas still belong to the
 * engine's scene, looks for obstacles that have moved, and rebuilds once if needed. A frame stage
 * drives the registered agents. The second half registers the loaders that parse and check the
 * scene file's keys, then create the components or hand over the areas, and the properties through
 * which drivers read and switch them.
 */
#include "engine/nav/navigation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/properties.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/scene/component_loader.h"

namespace hw {

namespace {
// Agents move first among the Frame stages, so that animation, the UI layout and sound
// see this frame's positions.
constexpr int kNavigationStage = 100;
}  // namespace

namespace {
// Whether an obstacle's outline is still the one the mesh was cut with, give or take
// `slack`: a shift well inside a cell would give the same mesh, so it waits until the moves
// add up.
bool same_outline(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float slack) {
  // The four-iterator form makes outlines with different point counts unequal instead of reading
  // past the shorter one. Points are compared in order and per axis: with a cell of 0.05 the slack
  // is 0.0125, so a shift of 0.01 keeps the mesh and one of 0.02 does not.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [slack](Vec2 p, Vec2 q) {
    return std::abs(p.x - q.x) <= slack && std::abs(p.y - q.y) <= slack;
  });
}
}  // namespace

// The stage's callback holds `this`, so the service must stay at its address for as long as the
// engine can run the stage.
Navigation::Navigation(Engine& engine) : engine_(engine) {
  engine.add_stage(Stage::Frame, kNavigationStage, "navigation",
                   [this](float dt) { move_agents(dt); });
}

Navigation& Navigation::of(Engine& engine) { return engine.service<Navigation>(); }

// Nothing is built here: the old mesh is dropped and the next call of mesh() makes the new one.
// Clearing `reported_` gives the new areas their own single problem message.
void Navigation::set_areas(Scene& scene, NavAreas areas) {
  scene_ = &scene;
  scene_roots_.clear();
  // The scene is remembered by a bare address, which cannot tell whether it is still the same
  // scene. The watches on its roots let current() notice that the objects behind that address are
  // gone.
  for (const auto& root : scene.roots()) scene_roots_.push_back(root->watch());
  areas_ = std::move(areas);
  mesh_.reset();
  dirty_ = true;
  reported_ = false;
}

// Two tests decide whether the stored areas apply. While another scene is running the answer is
// false but the areas are kept; they are dropped when the address matches and none of the watched
// roots is alive. One living root is enough to pass.
bool Navigation::current() {
  if (!areas_ || engine_.scene() != scene_) return false;
  // A later scene may sit where the areas' scene was; its objects are not the ones watched.
  if (!scene_roots_.empty() && std::none_of(scene_roots_.begin(), scene_roots_.end(),
                                            [](const auto& w) { return !w.expired(); })) {
    areas_.reset();
    mesh_.reset();
    scene_ = nullptr;
    return false;
  }
  return true;
}

// The pointer leads into the stored areas, so the next set_areads overwrites what it shows; fetch
// it again instead of keeping it.
const NavAreas* Navigation::areas() { return current() ? &*areas_ : nullptr; }

// Null means that no areas apply to the running scene; a mesh with nothing walkable is returned as
// an empty mesh, not as null. A later call may replace the mesh, so the pointer must not be kept
// across calls.
const NavMesh* Navigation::mesh() {
  if (!current()) return nullptr;
  // Obstacles do not announce their movement, so their present outlines are compared with those of
  // the last build. A mesh already marked dirty skips this, since the rebuild reads the outlines
  // afresh anyway.
  if (!dirty_)
    for (const auto& [o, outline] : built_with_)
      if (!same_outline(o->world_outline(), outline, areas_->cell_size * 0.25f)) {
        dirty_ = true;
        break;
      }
  if (dirty_) rebuild();
  return mesh_.get();
}

void Navigation::rebuild() {
  // Cleared before building, so input that fails is not tried again at each query. The empty mesh
  // then stays until an obstacle or the areas change.
  dirty_ = false;
  ++builds_;
  NavBuildInput input;
  input.areas = areas_->areas;
  input.agent_radius = areas_->agent_radius;
  input.cell_size = areas_->cell_size;
  built_with_.clear();
  for (NavObstacle* o : obstacles_) {
    // The outline is taken once and used both for the cut and for later comparison, so mesh()
    // measures movement from exactly what the mesh was built with.
    built_with_.emplace_back(o, o->world_outline());
    input.obstacles.push_back(built_with_.back().second);
  }
  // Problems are told once per scene, not at every rebuild a door causes.
  try {
    mesh_ = std::make_unique<NavMesh>(input);
  } catch (const std::exception& e) {
    // The exchange sets the flag and returns its old value, so the first problem is logged and
    // later ones stay quiet until set_areas clears it.
    if (!std::exchange(reported_, true)) engine_.log().error(areas_->file + ": " + e.what());
    // Without areas the second build has nothing to rasterise, so callers get a valid mesh without
    // polygons and their queries return nothing.
    input.areas.clear();
    mesh_ = std::make_unique<NavMesh>(input);  // empty: nothing to walk on
    return;
  }
  // The order of the two conditions matters: the flag is touched only when the mesh is empty, so a
  // good build does not use up the one report.
  if (mesh_->empty() && !std::exchange(reported_, true))
    engine_.log().warning(areas_->file + ": navigation: nothing is walkable" +
                          (obstacles_.empty() ? "" : " with the obstacles that are on") +
                          " once the areas are shrunk by the agent radius");
}

// May rebuild the mesh first. The mesh is flat, so the search uses x and y and the caller's z
// comes back unchanged.
std::optional<Vec3> Navigation::nearest_point(Vec3 p) {
  const NavMesh* m = mesh();
  if (!m) return std::nullopt;
  const auto q = m->nearest_point({p.x, p.y});
  if (!q) return std::nullopt;
  return Vec3{q->x, q->y, p.z};
}

// The list holds plain pointers and owns nothing: an agent must be removed before it is destroyed.
// Adding it twice has no effect, which keeps it from moving twice in a frame.
void Navigation::add_agent(NavAgent& a) {
  if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
}

void Navigation::remove_agent(NavAgent& a) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end());
}

// An obstacle already listed returns early, so a repeated call does not cost a rebuild.
void Navigation::add_obstacle(NavObstacle& o) {
  if (std::find(obstacles_.begin(), obstacles_.end(), &o) != obstacles_.end()) return;
  obstacles_.push_back(&o);
  dirty_ = true;
}

void Navigation::remove_obstacle(NavObstacle& o) {
  obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &o), obstacles_.end());
  // The comparison list holds the same pointer as the obstacle list. Dropping it from both leaves
  // nothing here that could reach the obstacle once it is destroyed.
  std::erase_if(built_with_, [&](const auto& b) { return b.first == &o; });
  dirty_ = true;
}

void Navigation::move_agents(float dt) {
  // Written as a negated test so that a NaN step is turned away along with zero and negative ones.
  if (!(dt > 0.0f)) return;  // time scale 0: every agent stands
  // The index and the size read anew at each step stay valid if an update makes the vector grow;
  // iterators would not survive a reallocation.
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->update(dt);
}

// ---- scene files and driver properties ---------------------------------------------------
// They live beside the service, which every nav component uses, so that they are linked in
// whenever navigation is.

namespace {

using Json = nlohmann::json;

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
std::string number(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Expects each entry to be an array of at least two numbers and does not check it; the schema has
// to have passed first.
std::vector<Vec2> read_points(const Json& j) {
  std::vector<Vec2> out;
  for (const Json& p : j) out.push_back({p[0].get<float>(), p[1].get<float>()});
  return out;
}

// The fallback covers a missing key only. A key that is present must hold two numbers.
Vec2 read_vec2(const Json& j, const char* key, Vec2 fallback) {
  auto it = j.find(key);
  return it == j.end() ? fallback : Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Why the polygon cannot be an area or obstacle, or null when it is a proper convex one.
const char* polygon_problem(std::vector<Vec2> poly) {
  // Works on its own copy, so the caller's points keep their repeats. Repeated neighbours have to
  // go because an edge of length zero has no direction to measure a turn from.
  poly.erase(std::unique(poly.begin(), poly.end(),
                         [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }),
             poly.end());
  // The pass above compares neighbours in the list, not the last point with the first. This
  // removes the closing point of an outline written as a ring.
  while (poly.size() > 1 && poly.front().x == poly.back().x && poly.front().y == poly.back().y)
    poly.pop_back();
  if (poly.size() < 3) return "the polygon has no area";
  // Sums twice the signed area, positive for counterclockwise points: the unit square (0,0),
  // (1,0), (1,1), (0,1) gives 2, and the same points reversed give -2. Points on one line give 0.
  double area = 0.0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    area += static_cast<double>(poly[j].x) * poly[i].y - static_cast<double>(poly[i].x) * poly[j].y;
  if (area == 0.0) return "the polygon has no area";
  // Multiplying by this sign lets one test below serve both windings.
  const double sign = area > 0.0 ? 1.0 : -1.0;
  double turning = 0.0;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
    const double e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - b.x, e2y = c.y - b.y;
    const double cr = e1x * e2y - e1y * e2x;
    const double dot = e1x * e2x + e1y * e2y;
    // A corner bending against the winding is a dent. A cross product of zero is allowed when the
    // outline runs straight on, as in (0,0), (1,0), (2,0), but not when it doubles back: (0,0),
    // (2,0), (1,0) has a dot product of -2.
    if (cr * sign < 0.0 || (cr == 0.0 && dot < 0.0)) return "the polygon is not convex";
    // Adds the signed angle turned at this corner. One trip around a convex outline adds up to 2
    // pi; a five-pointed star turns 144 degrees five times, 4 pi in all, and fails the limit
    // below, whose small margin absorbs rounding.
    turning += std::atan2(cr, dot);
  }
  // A star turns the same way at every corner but winds around more than once.
  if (std::abs(turning) > 2.0 * 3.14159265358979 + 1e-3) return "the polygon is not convex";
  return nullptr;
}

// What the read step hands to the build step. `radius_given` tells an explicit radius of 0 from a
// missing one, which the number alone cannot.
struct NavigationSpec {
  NavAreas areas;
  bool radius_given = false;
};

// The constant exists for its initialiser, which registers the loader at start-up. The read step
// checks the JSON without a scene; the build step later receives that result as an untyped
// pointer.
const bool kNavigationLoader = register_scene_key_loader({
    .key = "navigation",
    .schema = Json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "required": ["areas"],
      "properties": {
        "areas": {
          "description":
            "a list of at least one convex polygon, each a list of at least 3 points [x, y]",
          "type": "array",
          "minItems": 1,
          "items": {
            "description": "a list of at least 3 points [x, y]",
            "type": "array",
            "minItems": 3,
            "items": {
              "description": "[x, y]",
              "type": "array",
              "items": { "type": "number" },
              "minItems": 2,
              "maxItems": 2
            }
          }
        },
        "agent_radius": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "cell_size": { "description": "a number above 0", "type": "number", "exclusiveMinimum": 0 }
      }
    })json"),
    .read =
        [](const Json& j, const ComponentReadContext& where) {
          auto form = std::make_shared<NavigationSpec>();
          // Kept with the areas because rebuild() puts the file name in front of its messages,
          // long after loading.
          form->areas.file = std::string(where.file);
          const Json& areas = j.at("areas");
          for (size_t i = 0; i < areas.size(); ++i) {
            std::vector<Vec2> poly = read_points(areas[i]);
            if (const char* problem = polygon_problem(poly))
              where.fail_at("areas[" + std::to_string(i) + "]",
                            std::string(problem) +
                                " (a walkable area is one convex polygon; "
                                "make a concave room of several)");
            form->areas.areas.push_back(std::move(poly));
          }
          form->radius_given = j.contains("agent_radius");
          form->areas.agent_radius = j.value("agent_radius", 0.0f);
          form->areas.cell_size = j.value("cell_size", form->areas.cell_size);
          // The schema's minimums guarantee that a first area with a first point exists to start
          // the bounds from.
          Vec2 lo = form->areas.areas[0][0], hi = lo;
          for (const auto& a : form->areas.areas)
            for (const Vec2& p : a) {
              lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
              hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
          const double cs = form->areas.cell_size;
          // Worked out in double, so a huge span cannot overflow an integer. Areas spanning 99 x
          // 99 at a cell of 0.05 give 1984 x 1984 = 3,936,256 cells and pass. Checking here ties
          // the problem to the file's key at load time, before a mesh is attempted.
          const double cells = ((hi.x - lo.x) / cs + 4.0) * ((hi.y - lo.y) / cs + 4.0);
          if (cells > kNavMaxCells)
            where.fail_at(j.contains("cell_size") ? "cell_size" : "",
                          "the areas span " + std::to_string(static_cast<long long>(cells)) +
                              " cells of this size, more than " +
                              std::to_string(static_cast<long long>(kNavMaxCells)) +
                              "; use a larger cell_size");
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, Scene& scene) {
          const auto& form = *static_cast<const NavigationSpec*>(parsed);
          // The parsed form is const, so the radius is adjusted on a copy.
          NavAreas areas = form.areas;
          Log& log = scene.engine().log();
          // Without a given radius the mesh takes that of the widest agent: 0.3 and 0.5 give 0.5.
          // A given radius stands, and wider agents are warned about. This sees the agents present
          // now; one added later does not widen the margin.
          scene.visit([&](GameObject& o) {
            for (NavAgent* a : o.get_components<NavAgent>()) {
              if (!form.radius_given)
                areas.agent_radius = std::max(areas.agent_radius, a->radius);
              else if (a->radius > areas.agent_radius)
                log.warning(areas.file + ": navigation: the agent of \"" + o.name() +
                            "\" has radius " + number(a->radius) +
                            ", wider than the agent_radius " + number(areas.agent_radius) +
                            " the mesh keeps from walls");
            }
            return true;
          });
          Navigation::of(scene.engine()).set_areas(scene, std::move(areas));
        },
});

// Has no defaults of its own, because the read step fills each field. The order matters there: the
// values are given by position.
struct AgentSpec {
  float speed, acceleration, stopping_distance, radius;
  bool enabled;
};

const bool kAgentLoader = register_component_loader({
    .key = "nav_agent",
    .schema = Json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "properties": {
        "speed": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "acceleration": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "stopping_distance": {
          "description": "a number of at least 0", "type": "number", "minimum": 0
        },
        "radius": { "description": "a number of at least 0", "type": "number", "minimum": 0 },
        "enabled": { "type": "boolean" }
      }
    })json"),
    .read =
        [](const Json& j, const ComponentReadContext&) {
          // A default agent supplies the fallback numbers, so the component stays the one place
          // where they are defined.
          const NavAgent defaults;
          auto form = std::make_shared<AgentSpec>(AgentSpec{
              j.value("speed", defaults.speed), j.value("acceleration", defaults.acceleration),
              j.value("stopping_distance", defaults.stopping_distance),
              j.value("radius", defaults.radius), j.value("enabled", true)});
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& form = *static_cast<const AgentSpec*>(parsed);
          NavAgent& a = o.add<NavAgent>();
          a.speed = form.speed;
          a.acceleration = form.acceleration;
          a.stopping_distance = form.stopping_distance;
          a.radius = form.radius;
          // Switched last, once the fields hold the values from the file.
          a.set_enabled(form.enabled);
        },
    .link = {},
});

// `size` is used for a box and `points` for a polygon; `offset` applies to both.
struct ObstacleSpec {
  NavObstacle::Shape shape = NavObstacle::Shape::Box;
  Vec2 size{1.0f, 1.0f};
  Vec2 offset;
  std::vector<Vec2> points;
  bool enabled = true;
};

const bool kObstacleLoader = register_component_loader({
    .key = "nav_obstacle",
    .schema = Json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "properties": {
        "shape": { "enum": ["box", "polygon"] },
        "size": { "$ref": "#/definitions/size" },
        "offset": { "$ref": "#/definitions/vec2" },
        "points": { "$ref": "#/definitions/points" },
        "enabled": { "type": "boolean" }
      },
      "if": { "required": ["shape"], "properties": { "shape": { "const": "polygon" } } },
      "then": { "required": ["points"] }
    })json"),
    .read =
        [](const Json& j, const ComponentReadContext& where) {
          auto form = std::make_shared<ObstacleSpec>();
          const bool polygon = j.value("shape", std::string("box")) == "polygon";
          // The schema admits both keys whatever the shape, so the one that does not fit is
          // reported here. Points without a shape, for example, count as a box with a key it
          // cannot use.
          const char* unused = polygon ? "size" : "points";
          if (j.contains(unused))
            where.fail_at(unused, std::string("a ") + (polygon ? "polygon" : "box") +
                                      " obstacle has no " + unused);
          form->offset = read_vec2(j, "offset", {});
          form->enabled = j.value("enabled", true);
          if (polygon) {
            form->shape = NavObstacle::Shape::Polygon;
            // The schema requires `points` when the shape is "polygon", so at() finds it.
            form->points = read_points(j.at("points"));
            if (const char* problem = polygon_problem(form->points))
              where.fail_at("points", problem);
          } else {
            form->size = read_vec2(j, "size", form->size);
          }
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& form = *static_cast<const ObstacleSpec*>(parsed);
          NavObstacle& ob = o.add<NavObstacle>();
          // The offset goes to the setter, which adds it to the outline; the points in the form
          // are still without it.
          if (form.shape == NavObstacle::Shape::Polygon)
            ob.set_polygon(form.points, form.offset);
          else
            ob.set_box(form.size, form.offset);
          // Comes after the outline is set, so the obstacle is not switched with the default box
          // in place of its own shape.
          ob.set_enabled(form.enabled);
        },
    .link = {},
});

// `enabled` and `stopped` are registered with a setter, while `has_path` and `remaining_distance`
// have just a getter, as they are results of the agent's planning.
const bool kNavProperties = register_properties([](PropertyRegistry& r) {
  r.component_type<NavAgent>()
      .add<NavAgent>(
          "enabled", [](const NavAgent& a) { return Value::of(a.enabled()); },
          [](NavAgent& a, const Value& v) { a.set_enabled(property_bool(v, "Agent.enabled")); })
      .add<NavAgent>(
          "stopped", [](const NavAgent& a) { return Value::of(a.stopped()); },
          [](NavAgent& a, const Value& v) { a.set_stopped(property_bool(v, "Agent.stopped")); })
      .add<NavAgent>("has_path", [](const NavAgent& a) { return Value::of(a.has_path()); })
      .add<NavAgent>("remaining_distance",
                     [](const NavAgent& a) { return Value::of(a.remaining_distance()); });
  r.component_type<NavObstacle>().add<NavObstacle>(
      "enabled", [](const NavObstacle& o) { return Value::of(o.enabled()); },
      [](NavObstacle& o, const Value& v) { o.set_enabled(property_bool(v, "Obstacle.enabled")); });
});

}  // namespace

}  // namespace hw
