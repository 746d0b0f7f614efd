#include "engine/input/pointer_router.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/script.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon.h"
#include "engine/render/draw_layer.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_system.h"

namespace hw {

namespace {
constexpr float kDragThresholdPx = 8.0f;

const bool kInputModule = register_engine_module([](Engine& e) { e.service<PointerRouter>(); });
}  // namespace

PointerRouter::PointerRouter(Engine& engine) : engine_(engine), physics_(&physics(engine)) {
  engine.add_stage(Stage::Input, 0, "pointer", [this](float) { route(); });
  engine.add_stage(Stage::FrameEnd, 0, "pointer", [this](float) {
    if (!engine_.input().held) ground_only_ = false;
  });
  engine.add_stage(Stage::SceneClear, 0, "pointer", [this](float) { gesture_ = {}; });
}

PointerRouter& pointer_router(Engine& engine) { return engine.service<PointerRouter>(); }

GameObject* pointer_receiver(const Engine& engine) {
  const PointerRouter* router = engine.find_service<PointerRouter>();
  return router ? router->receiver() : nullptr;
}

static bool wants_pointer(const GameObject& o) {
  if (o.get_component<PointerEvents>()) return true;
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Script*>(c.get()))
      if (s->handles(kHandlesPointer) && s->enabled()) return true;
  return false;
}

namespace {

// Whether the sprite's picture or placeholder covers the world point. Sprites drawn fully
// transparent are not seen and cover nothing.
bool covers(const GameObject& o, const Sprite& sp, Vec2 w, Pictures* pictures) {
  if (sp.color.a <= 0.0f) return false;
  const Vec3 l = o.transform().inverse_transform_point({w.x, w.y, 0.0f});
  TexturePtr picture = sp.texture;
  if (!picture && !sp.picture.empty() && pictures) picture = pictures->find(sp.picture);
  if (picture && picture->width > 0 && picture->height > 0) {
    const Vec2 size = picture_world_size(*picture);
    return std::fabs(l.x) <= 0.5f * size.x && std::fabs(l.y) <= 0.5f * size.y;
  }
  const float hx = 0.5f * sp.size.x, hy = 0.5f * sp.size.y;
  switch (sp.shape) {
    case PlaceholderShape::Ellipse:
      return hx > 0.0f && hy > 0.0f && (l.x / hx) * (l.x / hx) + (l.y / hy) * (l.y / hy) <= 1.0f;
    case PlaceholderShape::Polygon:
      return point_in_polygon(sp.points, {l.x, l.y});
    case PlaceholderShape::Rect:
    case PlaceholderShape::None:
      break;
  }
  return std::fabs(l.x) <= hx && std::fabs(l.y) <= hy;
}

// The frontmost draw order among the shown sprites of the object and everything below
// it: over all of them (`seen` false), or only over those covering the point.
std::optional<int> front_order(const GameObject& o, Vec2 w, bool seen, Pictures* pictures) {
  std::optional<int> best;
  for (const auto& c : o.components())
    if (const auto* sp = dynamic_cast<const Sprite*>(c.get()); sp && sp->enabled())
      if (!seen || covers(o, *sp, w, pictures))
        if (!best || sp->order > *best) best = sp->order;
  for (const auto& child : o.children()) {
    if (child->destroyed() || !child->active_in_hierarchy()) continue;
    if (std::optional<int> b = front_order(*child, w, seen, pictures); b && (!best || *b > *best))
      best = b;
  }
  return best;
}

// How far in front the player sees a tap target at the point: the frontmost of its own
// and its children's pictures that cover the point (a figure whose picture is made of
// child parts, a lever drawn as a stick and a knob). Where none covers it (a tap area
// larger than its picture): its own picture's order, else its children's frontmost, else,
// for a bare collider (a button area on a close-up), that of the nearest ancestor with a
// sprite; 0 without any. Draw layers (draw_layer.h) come first, as in drawing.
std::pair<Layer, int> pick_order(const GameObject& o, Vec2 w, Pictures* pictures) {
  const Layer layer = layer_of(o);
  if (std::optional<int> seen = front_order(o, w, true, pictures)) return {layer, *seen};
  if (const Sprite* sp = o.get_component<Sprite>()) return {layer, sp->order};
  if (std::optional<int> any = front_order(o, w, false, pictures)) return {layer, *any};
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (const Sprite* sp = p->get_component<Sprite>()) return {layer, sp->order};
  return {layer, 0};
}

bool is_ancestor(const GameObject& a, const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

}  // namespace

// The frontmost object under the point among those that take pointer events: UI first,
// then the higher draw layer and the draw order seen at the point; at a tie an object
// lying on another one's picture (its child) before it, then nearer z.
GameObject* PointerRouter::pick_receiver(Vec2 px, bool (*accept)(const GameObject&)) const {
  if (UiSystem* ui_system = engine_.find_service<UiSystem>())
    if (GameObject* ui = ui_system->pick(px); ui && accept(*ui)) return ui;
  const Vec3 w = engine_.screen_to_world(px);
  Pictures* pictures = engine_.find_service<Pictures>();
  GameObject* best = nullptr;
  std::pair<Layer, int> best_order{Layer::World, 0};
  float best_z = 0.0f;
  for (Collider* c : physics_->pick({w.x, w.y})) {
    GameObject& o = c->game_object();
    if (!o.active_in_hierarchy() || !accept(o)) continue;
    const std::pair<Layer, int> order = pick_order(o, {w.x, w.y}, pictures);
    const float z = o.transform().world_z();
    bool wins = !best || order > best_order;
    if (best && order == best_order) {
      if (is_ancestor(*best, o))
        wins = true;
      else if (!is_ancestor(o, *best))
        wins = z < best_z;
    }
    if (wins) {
      best = &o;
      best_order = order;
      best_z = z;
    }
  }
  return best;
}

void PointerRouter::send(GameObject& o, uint32_t bit, PointerEvent event) {
  Ref<GameObject> keep(&o);
  std::vector<Ref<Script>> targets;
  for (auto& c : o.components())
    if (auto* s = dynamic_cast<Script*>(c.get()))
      if (s->handles(bit) && s->enabled()) targets.emplace_back(s);
  for (auto& ref : targets) {
    Script* s = ref.get();
    if (!s || !o.active_in_hierarchy()) break;
    if (bit == kHandlesPress) engine_.guard(s, "on_press", [&] { s->on_press(); });
    if (bit == kHandlesDrag) engine_.guard(s, "on_drag", [&] { s->on_drag(); });
    if (bit == kHandlesRelease) engine_.guard(s, "on_release", [&] { s->on_release(); });
  }
  if (!keep || !o.active_in_hierarchy()) return;
  if (auto* pe = o.get_component<PointerEvents>(); pe && bit != kHandlesDrag) pe->fire(event);
}

void PointerRouter::route() {
  const InputState& in = engine_.input();
  const Vec2 px = in.pointer;
  auto live = [this] {
    GameObject* r = gesture_.receiver.get();
    return r && r->active_in_hierarchy() ? r : nullptr;
  };
  if (in.pressed) {
    gesture_ = {};
    gesture_.active = true;
    gesture_.press_px = gesture_.last_px = px;
    if (!ground_only_) gesture_.receiver = pick_receiver(px, wants_pointer);
    if (GameObject* r = live()) send(*r, kHandlesPress, PointerEvent::Down);
  } else if (gesture_.active && in.held) {
    if (GameObject* r = live()) send(*r, kHandlesDrag, PointerEvent::Drag);
    const bool moved = px.x != gesture_.last_px.x || px.y != gesture_.last_px.y;
    if (GameObject* r = live()) {
      if (auto* pe = r->get_component<PointerEvents>()) {
        if (!gesture_.dragging && std::hypot(px.x - gesture_.press_px.x,
                                             px.y - gesture_.press_px.y) >= kDragThresholdPx) {
          gesture_.dragging = true;
          pe->fire(PointerEvent::BeginDrag);
          if (live()) pe->fire(PointerEvent::Drag);
        } else if (gesture_.dragging && moved) {
          pe->fire(PointerEvent::Drag);
        }
      }
    }
    gesture_.last_px = px;
  }
  if (in.released && gesture_.active) {
    if (GameObject* r = live()) send(*r, kHandlesRelease, PointerEvent::Up);
    if (gesture_.dragging) {
      auto accepts_drop = [](const GameObject& o) {
        const auto* pe = o.get_component<PointerEvents>();
        return pe && pe->has(PointerEvent::Drop);
      };
      if (GameObject* target = pick_receiver(px, accepts_drop))
        target->get_component<PointerEvents>()->fire(PointerEvent::Drop);
      if (GameObject* r = live())
        if (auto* pe = r->get_component<PointerEvents>()) pe->fire(PointerEvent::EndDrag);
    }
    gesture_ = {};
  }
}

}  // namespace hw
