/*
 * Resolves anchored rectangles to pixels on demand and caches nothing. A layout takes its scale
 * from the governing canvas and its parent rectangle from the nearest ancestor with an enabled
 * UiRect, which resolves its own parent the same way, so a call recurses upwards until it meets a
 * canvas or the screen. The activation hooks tell UiSystem when its list of rectangles has to
 * change.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_system.h"

namespace hw {

namespace {
constexpr Vec2 kDefaultReference{1280.0f, 720.0f};

float scale_of(Vec2 reference, int width, int height) {
  // Guards the divisions below; a zero or negative size on either side gives a neutral scale of 1.
  if (reference.x <= 0.0f || reference.y <= 0.0f || width <= 0 || height <= 0) return 1.0f;
  // The tighter side wins: 1920x720 against 1280x720 gives min(1.5, 1) = 1.
  return std::min(static_cast<float>(width) / reference.x,
                  static_cast<float>(height) / reference.y);
}

// The rectangle a UiRect on `o` is placed in: its nearest laid-out ancestor's, or the
// screen.
PixelRect parent_rect(const GameObject& o, int width, int height) {
  // Starts above `o` itself, otherwise layout() would call itself without end.
  for (const GameObject* p = o.parent(); p; p = p->parent()) {
    if (const UiRect* r = ui_rect_of(*p)) return r->layout(width, height).rect;
    if (p->get_component<Canvas>()) break;
  }
  return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}
}  // namespace

float Canvas::scale_for(int width, int height) const {
  return scale_of(reference_size, width, height);
}

const Canvas* canvas_of(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (const auto* c = p->get_component<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

const UiRect* ui_rect_of(const GameObject& o) {
  const auto* r = o.get_component<UiRect>();
  return r && r->enabled() ? r : nullptr;
}

UiLayout UiRect::layout(int width, int height) const {
  const Canvas* canvas = canvas_of(game_object());
  const float s =
      canvas ? canvas->scale_for(width, height) : scale_of(kDefaultReference, width, height);
  const PixelRect parent = parent_rect(game_object(), width, height);
  // For a 1280 wide parent at 0, anchors and pivot 0.5, position 0, size 100 and scale 1: a0 is
  // 640, span 0, own 100, and the origin 640 - 50 = 590.
  auto axis = [s](float origin, float extent, float amin, float amax, float piv, float pos,
                  float sz, float& out_origin, float& out_extent) {
    const float a0 = origin + amin * extent;
    const float span = (amax - amin) * extent;
    // A negative size insets a stretched span; the clamp stops an inset wider than the span from
    // giving a negative extent.
    const float own = std::max(0.0f, span + sz * s);
    const float pivot_point = a0 + span * piv + pos * s;
    out_origin = pivot_point - piv * own;
    out_extent = own;
  };
  UiLayout out;
  out.scale = s;
  axis(parent.x, parent.w, anchor_min.x, anchor_max.x, pivot.x, position.x, size.x, out.rect.x,
       out.rect.w);
  axis(parent.y, parent.h, anchor_min.y, anchor_max.y, pivot.y, position.y, size.y, out.rect.y,
       out.rect.h);
  return out;
}

UiLayout UiRect::layout() const {
  const Viewport v = screen_viewport(engine());
  return layout(v.width, v.height);
}

PixelRect ui_screen(Engine& engine) {
  const Viewport v = screen_viewport(engine);
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.width),
          static_cast<float>(v.height)};
}

Vec2 to_ui_pixels(Engine& engine, Vec2 screen_px) { return painter_point(engine, screen_px); }

Vec2 to_screen_pixels(Engine& engine, Vec2 ui_px) {
  const Viewport v = screen_viewport(engine);
  return {ui_px.x + static_cast<float>(v.x), ui_px.y + static_cast<float>(v.y)};
}

void UiRect::on_become_active() {
  UiSystem& ui = engine().service<UiSystem>();
  ui.add(*this);
  // Placed at once, so the transform is right before the next "ui" frame system runs.
  ui.place(*this);
}

void UiRect::on_become_inactive() {
  if (UiSystem* ui = engine().find_service<UiSystem>()) ui->changed();
}

}  // namespace hw
