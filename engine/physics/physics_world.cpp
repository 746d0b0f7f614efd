#include "engine/physics/physics_world.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/world_shape.h"

namespace hw {

// A collider's shape as last placed, with what it was placed from: a collider whose
// object and shape have not changed since the last step keeps its shape, and a pair of
// such colliders keeps its result from that step.
struct PhysicsWorld::Placed {
  bool placed = false;   // ever placed
  bool moved = true;     // placed anew at this step
  bool present = false;  // has area: takes part in overlaps
  Affine2 matrix;
  ShapeKind kind = ShapeKind::Box;
  Vec2 offset;
  Vec2 size;
  float radius = 0.0f;
  std::vector<Vec2> points;
  WorldShape shape;

  void update(const Collider& c) {
    const Affine2& m = c.game_object().transform().world_matrix();
    moved = !placed || !same_as(c, m);
    if (!moved) return;
    placed = true;
    matrix = m;
    kind = c.shape;
    offset = c.offset;
    size = c.size;
    radius = c.radius;
    points = c.points;
    present = place_shape(c, shape);
  }

 private:
  static bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
  bool same_as(const Collider& c, const Affine2& m) const {
    if (m.a != matrix.a || m.b != matrix.b || m.c != matrix.c || m.d != matrix.d ||
        m.tx != matrix.tx || m.ty != matrix.ty)
      return false;
    if (c.shape != kind || !same(c.offset, offset)) return false;
    switch (kind) {
      case ShapeKind::Box:
        return same(c.size, size);
      case ShapeKind::Circle:
        return c.radius == radius;
      case ShapeKind::Polygon:
        return std::equal(points.begin(), points.end(), c.points.begin(), c.points.end(), same);
    }
    return false;
  }
};

namespace {
const bool kPhysicsModule =
    register_engine_module([](Engine& engine) { engine.service<PhysicsWorld>(); });
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  engine.add_stage(Stage::FixedStep, 0, "physics", [this](float dt) { step(dt); });
  engine.add_stage(Stage::FrameEnd, 0, "contact exits", [this](float) { flush_departures(); });
  engine.add_stage(Stage::SceneClear, 0, "physics", [this](float) { clear(); });
}

PhysicsWorld& physics(Engine& engine) { return engine.service<PhysicsWorld>(); }

PhysicsWorld::~PhysicsWorld() { clear(); }

// ---- membership ----------------------------------------------------------------------------

void PhysicsWorld::add(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.id_ = next_id_++;
  colliders_.push_back(&c);
  placed_.emplace_back();
  sweep_order_.push_back(static_cast<uint32_t>(colliders_.size() - 1));
  by_id_[c.id_] = &c;
}

void PhysicsWorld::remove(Collider& c) {
  if (c.world_ != this) return;
  GameObject* left = &c.game_object();
  for (uint64_t partner : unlink(c))
    departures_.push_back({Ref<GameObject>(&by_id_.at(partner)->game_object()), left});
}

std::vector<uint64_t> PhysicsWorld::unlink(Collider& c) {
  const uint64_t id = c.id_;
  std::vector<uint64_t> partners;
  std::erase_if(pairs_, [&](uint64_t key) {
    if (first_id(key) != id && second_id(key) != id) return false;
    partners.push_back(first_id(key) == id ? second_id(key) : first_id(key));
    return true;
  });
  std::sort(partners.begin(), partners.end());
  const auto at = std::find(colliders_.begin(), colliders_.end(), &c) - colliders_.begin();
  colliders_.erase(colliders_.begin() + at);
  placed_.erase(placed_.begin() + at);
  std::erase(sweep_order_, static_cast<uint32_t>(at));
  for (uint32_t& i : sweep_order_)
    if (i > at) --i;
  by_id_.erase(id);
  c.world_ = nullptr;
  c.id_ = 0;
  return partners;
}

void PhysicsWorld::add(Body& b) {
  if (b.world_) return;
  b.world_ = this;
  bodies_.push_back(&b);
}

void PhysicsWorld::remove(Body& b) {
  if (b.world_ != this) return;
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &b));
  b.world_ = nullptr;
}

void PhysicsWorld::clear() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->id_ = 0;
  }
  for (Body* b : bodies_) b->world_ = nullptr;
  colliders_.clear();
  placed_.clear();
  sweep_order_.clear();
  bodies_.clear();
  pairs_.clear();
  by_id_.clear();
  departures_.clear();
  ++epoch_;
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
  flush_departures();
  move_bodies(dt);

  const std::vector<uint64_t> now = overlapping_pairs();
  std::vector<uint64_t> ended;
  std::vector<uint64_t> begun;
  std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(),
                      std::back_inserter(ended));
  std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(),
                      std::back_inserter(begun));

  const uint64_t epoch = epoch_;
  deliver_exits(ended);
  if (epoch_ == epoch) deliver_enters(begun);
}

void PhysicsWorld::move_bodies(float dt) {
  for (Body* b : bodies_) {
    if (!b->kinematic) b->velocity.y += kGravity * b->gravity_scale * dt;
    Transform& t = b->game_object().transform();
    const Vec3 p = t.position();
    t.set_position({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
  }
}

std::vector<uint64_t> PhysicsWorld::overlapping_pairs() {
  std::vector<std::pair<float, uint32_t>> order;  // left edge of the bounds, collider
  order.reserve(colliders_.size());
  for (uint32_t i : sweep_order_) {
    Placed& p = placed_[i];
    p.update(*colliders_[i]);
    if (p.present) order.emplace_back(p.shape.bounds.lowerBound.x, i);
  }
  // Last step's order is nearly right: most shapes stay put, so insertion sort is cheap.
  for (size_t i = 1; i < order.size(); ++i) {
    const auto item = order[i];
    size_t j = i;
    for (; j > 0 && item < order[j - 1]; --j) order[j] = order[j - 1];
    order[j] = item;
  }
  size_t k = 0;
  for (const auto& [x, i] : order) sweep_order_[k++] = i;
  for (uint32_t i = 0; i < placed_.size(); ++i)
    if (!placed_[i].present) sweep_order_[k++] = i;

  // Sort and sweep: each shape meets only those starting before its right edge.
  std::vector<uint64_t> out;
  for (size_t i = 0; i < order.size(); ++i) {
    const Placed& a = placed_[order[i].second];
    const Collider* ca = colliders_[order[i].second];
    const b2AABB& ba = a.shape.bounds;
    for (size_t j = i + 1; j < order.size() && order[j].first <= ba.upperBound.x; ++j) {
      const Placed& b = placed_[order[j].second];
      const b2AABB& bb = b.shape.bounds;
      if (bb.lowerBound.y > ba.upperBound.y || ba.lowerBound.y > bb.upperBound.y) continue;
      const Collider* cb = colliders_[order[j].second];
      if (&ca->game_object() == &cb->game_object()) continue;
      const uint64_t key = pair_key(ca->id_, cb->id_);
      const bool overlap = (a.moved || b.moved)
                               ? shapes_overlap(a.shape, b.shape)
                               : std::binary_search(pairs_.begin(), pairs_.end(), key);
      if (overlap) out.push_back(key);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Handlers run inside these loops and may move, switch off, destroy or create anything,
// or end the scene. Pairs are taken off before any exit is told, so a collider leaving
// during delivery owes nothing for them; a pair is recorded just before its enter is told,
// so one leaving after that owes its partner the exit.
void PhysicsWorld::deliver_exits(const std::vector<uint64_t>& ended) {
  struct Exit {
    GameObject* a;
    GameObject* b;
  };
  std::vector<Exit> exits;
  exits.reserve(ended.size());
  for (uint64_t key : ended)
    exits.push_back(
        {&by_id_.at(first_id(key))->game_object(), &by_id_.at(second_id(key))->game_object()});
  std::vector<uint64_t> kept;
  kept.reserve(pairs_.size());
  std::set_difference(pairs_.begin(), pairs_.end(), ended.begin(), ended.end(),
                      std::back_inserter(kept));
  pairs_.swap(kept);
  // The objects stay in memory until the frame ends, destroyed or not; only clear()
  // (a scene ending) frees them early.
  const uint64_t epoch = epoch_;
  for (const Exit& e : exits) {
    engine_.dispatch_contact(*e.a, *e.b, false);
    if (epoch_ != epoch) return;
    engine_.dispatch_contact(*e.b, *e.a, false);
    if (epoch_ != epoch) return;
  }
}

void PhysicsWorld::deliver_enters(const std::vector<uint64_t>& begun) {
  const uint64_t epoch = epoch_;
  for (uint64_t key : begun) {
    // A collider that left (or left and came back under a new id) since the pairs were
    // found takes no part in this overlap.
    const auto a = by_id_.find(first_id(key));
    const auto b = by_id_.find(second_id(key));
    if (a == by_id_.end() || b == by_id_.end()) continue;
    GameObject& oa = a->second->game_object();
    GameObject& ob = b->second->game_object();
    pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), key), key);
    engine_.dispatch_contact(oa, ob, true);
    if (epoch_ != epoch) return;
    engine_.dispatch_contact(ob, oa, true);
    if (epoch_ != epoch) return;
  }
}

void PhysicsWorld::flush_departures() {
  const uint64_t epoch = epoch_;
  while (!departures_.empty()) {
    std::vector<Departure> batch;
    batch.swap(departures_);
    for (const Departure& d : batch) {
      GameObject* stays = d.stays.get();
      if (stays && stays->active_in_hierarchy()) engine_.dispatch_contact(*stays, *d.left, false);
      if (epoch_ != epoch) return;
    }
  }
}

// ---- queries -------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::pick(Vec2 world_point) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_)
    if (c->contains(world_point)) out.push_back(c);
  return out;
}

}  // namespace hw
