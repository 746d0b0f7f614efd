// Pointer routing, a stage of every engine's frame (after the fixed steps): a press goes
// to the frontmost object under the pointer that takes pointer events (a script with
// press, drag or release handlers, or bound pointer events), UI first; that object keeps
// the gesture until the release. Moving the pointer by the drag threshold while held
// begins a drag; releasing a drag drops it on the frontmost object under the pointer that
// has a bound "drop" event.
#pragma once

#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace hw {

class Engine;
class GameObject;
class PhysicsWorld;
enum class PointerEvent;

class PointerRouter {
 public:
  explicit PointerRouter(Engine& engine);
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  // The gesture in progress: the receiver of this press, if any.
  GameObject* receiver() const { return gesture_.active ? gesture_.receiver.get() : nullptr; }
  // The press of the next gesture reaches no object, as a tap on open ground would. It
  // holds until a frame ends with the pointer up.
  void press_reaches_nothing() { ground_only_ = true; }

 private:
  void route();
  GameObject* pick_receiver(Vec2 px, bool (*accept)(const GameObject&)) const;
  void send(GameObject& o, uint32_t bit, PointerEvent event);

  Engine& engine_;
  PhysicsWorld* physics_;
  bool ground_only_ = false;
  struct Gesture {
    Ref<GameObject> receiver;
    Vec2 press_px;
    Vec2 last_px;
    bool dragging = false;
    bool active = false;
  } gesture_;
};

PointerRouter& pointer_router(Engine& engine);
// The receiver of the gesture in progress, if any.
GameObject* pointer_receiver(const Engine& engine);

}  // namespace hw
