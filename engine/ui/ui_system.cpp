/*
 * Collects the registered rectangles into ordered lists and uses them for hit tests, drawing and
 * transform placement. Adding a rectangle or reporting a change only raises a flag; the next
 * draw_order() call rebuilds the lists, and does so anyway once the frame number has moved on.
 * pick walks the draw order from the front and draw walks it from the back. place_all, run by the
 * Frame stage, takes the plain tree order instead, in which parents come before their children.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/render/painter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace hw {

namespace {
// After the agents (100) and animation (200), before sound (400).
constexpr int kUiStage = 300;
}  // namespace

namespace {
bool usable(const UiRect* r) { return r && r->enabled() && r->game_object().active_in_hierarchy(); }

// The object's place in scene order: its child index at each level from the root.
std::vector<size_t> tree_key(const GameObject& o) {
  // Indices are gathered from the object up to its root, then reversed: the second child of the
  // first root collects {1, 0} and ends as {0, 1}. A parent's key is a prefix of its children's,
  // so {0} sorts before {0, 1} and the order is depth first.
  std::vector<size_t> key;
  const GameObject* cur = &o;
  while (cur) {
    const GameObject* parent = cur->parent();
    const auto& siblings = parent ? parent->children() : cur->scene().roots();
    size_t i = 0;
    while (i < siblings.size() && siblings[i].get() != cur) ++i;
    key.push_back(i);
    cur = parent;
  }
  std::reverse(key.begin(), key.end());
  return key;
}

// A script without pointer handlers does not count, so pick goes on to whatever lies behind it.
bool takes_pointer(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (dynamic_cast<const PointerEvents*>(c.get())) return true;
    if (auto* s = dynamic_cast<const Script*>(c.get()); s && s->handles(kHandlesPointer))
      return true;
  }
  return false;
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.add_stage(Stage::Frame, kUiStage, "ui", [this](float) { place_all(); });
}

// The same rectangle may be added repeatedly; rebuild() drops the duplicates.
void UiSystem::add(UiRect& rect) {
  rects_.emplace_back(&rect);
  dirty_ = true;
}

void UiSystem::rebuild() {
  // Only the live ones stay: an object that becomes active again is added again.
  struct Entry {
    std::vector<size_t> key;
    int canvas_order;
    UiRect* rect;
  };
  std::vector<Entry> entries;
  for (const auto& ref : rects_) {
    UiRect* r = ref.get();
    if (!usable(r)) continue;
    const Canvas* canvas = canvas_of(r->game_object());
    // A rectangle outside any canvas sorts as if its canvas had order 0.
    entries.push_back({tree_key(r->game_object()), canvas ? canvas->order : 0, r});
  }
  // The pointer tie-break puts repeated entries of one rectangle side by side even when two
  // rectangles share an object; std::unique removes only neighbours.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.rect < b.rect;
  });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const Entry& a, const Entry& b) { return a.rect == b.rect; }),
                entries.end());
  rects_.clear();
  tree_order_.clear();
  for (const Entry& e : entries) {
    rects_.emplace_back(e.rect);
    tree_order_.emplace_back(e.rect);
  }
  // Must be stable, so that equal canvas orders keep the tree order: A, B, C with orders 1, 0, 1
  // become B, A, C.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.canvas_order < b.canvas_order; });
  back_to_front_.clear();
  for (const Entry& e : entries) back_to_front_.emplace_back(e.rect);
  dirty_ = false;
  built_frame_ = engine_.time().frame;
}

const std::vector<UiRect*>& UiSystem::draw_order() {
  if (dirty_ || built_frame_ != engine_.time().frame) rebuild();
  draw_order_.clear();
  // Filtered again on every call, because an object can be switched off after this frame's
  // rebuild.
  for (const auto& ref : back_to_front_)
    if (UiRect* r = ref.get(); usable(r)) draw_order_.push_back(r);
  return draw_order_;
}

GameObject* UiSystem::pick(Vec2 px) {
  // An open list takes the pointer wherever it is, even outside the list.
  if (Dropdown* d = open_dropdown()) return &d->game_object();
  const Vec2 p = to_ui_pixels(engine_, px);
  // A copy, since another draw_order() call during the walk would clear the member list.
  const std::vector<UiRect*> order = draw_order();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject& o = (*it)->game_object();
    if (takes_pointer(o) && (*it)->layout().rect.contains(p)) return &o;
  }
  return nullptr;
}

void UiSystem::draw(Painter& painter) {
  const int w = painter.width();
  const int h = painter.height();
  const std::vector<UiRect*> order = draw_order();
  for (UiRect* r : order) {
    const UiLayout at = r->layout(w, h);
    for (const auto& c : r->game_object().components()) {
      if (!c->enabled()) continue;
      const Component* comp = c.get();
      if (auto* image = dynamic_cast<const Image*>(comp))
        image->draw(painter, at);
      else if (auto* text = dynamic_cast<const Text*>(comp))
        text->draw(painter, at);
      else if (auto* slider = dynamic_cast<const Slider*>(comp))
        slider->draw(painter, at);
      else if (auto* toggle = dynamic_cast<const Toggle*>(comp))
        toggle->draw(painter, at);
      else if (auto* dropdown = dynamic_cast<const Dropdown*>(comp))
        dropdown->draw(painter, at);
    }
  }
  if (Dropdown* d = open_dropdown())
    if (const UiRect* r = ui_rect_of(d->game_object())) d->draw_list(painter, r->layout(w, h));
}

void UiSystem::place(UiRect& rect) {
  if (!usable(&rect)) return;
  const Vec2 centre = to_screen_pixels(engine_, rect.layout().rect.center());
  const Vec3 world = engine_.screen_to_world(centre);
  Transform& t = rect.game_object().transform();
  const Vec3 now = t.position();
  // Writes only on a real change, and leaves z alone.
  if (now.x != world.x || now.y != world.y) t.set_position_xy(world.x, world.y);
}

void UiSystem::place_all() {
  draw_order();  // rebuilds the scene order when needed
  const std::vector<Ref<UiRect>> order = tree_order_;
  for (const auto& ref : order)
    if (UiRect* r = ref.get()) place(*r);
}

// A drop-down that is switched off is only hidden from callers here; open_ keeps it, so it counts
// as open again once active.
Dropdown* UiSystem::open_dropdown() const {
  Dropdown* d = open_.get();
  if (!d || !d->enabled() || !d->game_object().active_in_hierarchy()) return nullptr;
  return d;
}

void UiSystem::set_open_dropdown(Dropdown* d) { open_ = d; }

void UiSystem::forget_open_dropdown(const Dropdown& d) {
  // The identity test keeps one drop-down from closing a list that another has opened since.
  if (open_.get() == &d) open_ = nullptr;
}

}  // namespace hw
