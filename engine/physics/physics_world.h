// The scene's 2D physics: the colliders taking part, the bodies moved at each fixed step,
// and the trigger contacts between colliders.
//
// Contacts are kept as a list of overlapping collider pairs, rebuilt at each fixed step.
// An overlap that begins (also one present at scene start, after a teleport, for a new
// copy or after an activation) reports contact-enter once to both objects; an overlap
// that ends reports contact-exit to both. A collider that leaves the world (its object
// deactivated or destroyed, or the collider disabled) reports contact-exit to the other
// party of each of its pairs at the next fixed step or at the end of the frame,
// whichever comes first. The events of a step come in a fixed order: exits before enters,
// pairs by the joining order of their colliders, the earlier joiner told first.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace hw {

class Body;
class Collider;
class Engine;
class GameObject;

// The engine's physics world (a service, made with every engine): its fixed steps run as
// a FixedStep stage, the exits owed as a FrameEnd stage, and it forgets everything when
// the scene goes.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  // Colliders and bodies still registered are let go (they outlive the world at shutdown).
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Joining and leaving; both are harmless when repeated.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Body& b);
  void remove(Body& b);

  // One fixed step: bodies move, then overlapping pairs are found and their enter and
  // exit events delivered (through Engine::dispatch_contact).
  void step(float dt);
  // Delivers the exits owed for colliders that left the world.
  void flush_departures();
  // Every collider containing the world point.
  std::vector<Collider*> pick(Vec2 world_point) const;
  // Forget everything (scene change): no events.
  void clear();

  size_t collider_count() const { return colliders_.size(); }
  size_t pair_count() const { return pairs_.size(); }

 private:
  friend class Body;
  friend class Collider;

  struct Placed;  // a collider's shape as placed at the last step

  struct Departure {
    Ref<GameObject> stays;  // the party still in the world
    GameObject* left;       // the object whose collider left; alive until the frame ends
  };
  static uint64_t pair_key(uint64_t a, uint64_t b) { return a < b ? (a << 32) | b : (b << 32) | a; }
  static uint64_t first_id(uint64_t key) { return key >> 32; }
  static uint64_t second_id(uint64_t key) { return key & 0xffffffffu; }

  void move_bodies(float dt);
  // The keys of every pair of colliders (of different objects) that overlap now, sorted.
  std::vector<uint64_t> overlapping_pairs();
  void deliver_exits(const std::vector<uint64_t>& ended);
  void deliver_enters(const std::vector<uint64_t>& begun);
  // Drops the collider from the lists and returns the ids of its partners, sorted.
  std::vector<uint64_t> unlink(Collider& c);
  // A collider or body freed while still registered leaves without any event.
  void forget(Collider& c) { unlink(c); }
  void forget(Body& b) { remove(b); }

  Engine& engine_;
  uint64_t next_id_ = 1;
  std::vector<Collider*> colliders_;   // in order of joining
  std::vector<Placed> placed_;         // one per collider, in the same order
  std::vector<uint32_t> sweep_order_;  // colliders by the left edge of their last bounds
  std::vector<Body*> bodies_;
  std::vector<uint64_t> pairs_;  // overlapping pairs as of the last step, sorted by key
  std::unordered_map<uint64_t, Collider*> by_id_;
  std::vector<Departure> departures_;
  uint64_t epoch_ = 0;  // counts clear() calls: handlers may end the scene mid-delivery
};

PhysicsWorld& physics(Engine& engine);

}  // namespace hw
