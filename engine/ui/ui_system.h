// The UI of one engine: which UI objects are active, which is in front, and the three
// things done with them: the hit test the pointer router asks before world colliders,
// the screen pass that draws them, and the placement of their transforms.
//
// Made on first use (engine.service<UiSystem>()): when a scene or template with UI keys
// is built, or else when the first UiRect becomes active. It adds a Frame stage ("ui")
// that keeps UI transforms on their rectangles, and outlives scene loads; the pointer
// router asks its hit test (pick) while it exists.
//
// Order: canvases by their order, then scene order (depth first); later is in front.
// Within an object its components draw in component order; an open drop-down's list is
// drawn after everything and hit before everything.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace hw {

class Dropdown;
class Engine;
class GameObject;
class Painter;
class UiRect;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);

  // A UiRect became active; changed(): one stopped, or the tree changed.
  void add(UiRect& rect);
  void changed() { dirty_ = true; }

  // The active, enabled UiRects, back to front.
  const std::vector<UiRect*>& draw_order();

  // The frontmost UI object under the screen pixel that takes the pointer (it has bound
  // pointer events or a control, or a script with press, drag or release handlers), or
  // null.
  GameObject* pick(Vec2 px);
  // Draws every active UI object, back to front, on the painter: the canvas fills it.
  void draw(Painter& painter);
  // Puts every active UI object's world x and y on its rectangle's centre.
  void place_all();
  void place(UiRect& rect);

  // The drop-down whose list is open, while it is active and enabled.
  Dropdown* open_dropdown() const;
  void set_open_dropdown(Dropdown* d);
  // Forgets the open list if it is d's (d may be inactive already).
  void forget_open_dropdown(const Dropdown& d);

 private:
  void rebuild();

  Engine& engine_;
  std::vector<Ref<UiRect>> rects_;  // every one that became active; pruned on rebuild
  std::vector<Ref<UiRect>> tree_order_;
  std::vector<Ref<UiRect>> back_to_front_;
  std::vector<UiRect*> draw_order_;  // the live entries of back_to_front_, for callers
  bool dirty_ = true;
  uint64_t built_frame_ = 0;
  Ref<Dropdown> open_;
};

}  // namespace hw
