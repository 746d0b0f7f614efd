/*
 * Keeps a number inside a range and turns pointer gestures into new values. After construction,
 * value_ is only ever written with a result of clamped. A press or drag goes from pointer x
 * through value_at to player_set_value, which alone fires the event. handle_rect serves both the
 * grab test and the drawing, so what is seen is what can be grabbed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/painter.h"

namespace hw {

float Slider::clamped(float v) const {
  if (!std::isfinite(v)) return value_;
  v = std::clamp(v, min_, max_);
  if (!whole_) return v;
  float r = std::round(v);
  // Rounding can leave a fractional range: with max 2.7, 2.6 rounds to 3 and comes back to 2.
  if (r > max_) r = std::floor(max_);
  if (r < min_) r = std::ceil(min_);
  return r >= min_ && r <= max_ ? r : v;  // no whole number in the range: keep v
}

void Slider::set_value(float v) { value_ = clamped(v); }

void Slider::set_range(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  min_ = min;
  max_ = std::max(min, max);
  value_ = clamped(value_);
}

void Slider::set_whole_numbers(bool on) {
  whole_ = on;
  value_ = clamped(value_);
}

bool Slider::player_set_value(float v) {
  const float next = clamped(v);
  // Compared after clamping, so dragging on past an end, or within one whole step, fires nothing.
  if (next == value_) return false;
  value_ = next;
  on_change.fire(*this, Value::of(value_));
  return true;
}

float Slider::fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

PixelRect Slider::handle_rect(const PixelRect& r) const {
  const float side = std::min(r.h, r.w);
  const float travel = r.w - side;
  return {r.x + travel * fraction(), r.y + (r.h - side) * 0.5f, side, side};
}

float Slider::value_at(const PixelRect& r, float pointer_x) const {
  const float side = std::min(r.h, r.w);
  const float travel = r.w - side;
  // With x 0, width 200 and height 20, travel is 180 and pointer x 100 gives (100 - 10) / 180 =
  // 0.5. Without travel, the two halves of the rectangle stand for min and max.
  const float t = travel > 0.0f ? std::clamp((pointer_x - (r.x + side * 0.5f)) / travel, 0.0f, 1.0f)
                                : (pointer_x >= r.x + r.w * 0.5f ? 1.0f : 0.0f);
  return min_ + (max_ - min_) * t;
}

void Slider::on_pointer(PointerEvent e) {
  if (!enabled()) return;
  const UiRect* rect = ui_rect_of(game_object());
  if (!rect) return;
  const PixelRect r = rect->layout().rect;
  const Vec2 p = to_ui_pixels(engine(), engine().input().pointer);
  const float x = p.x;
  if (e == PointerEvent::Down) {
    const PixelRect handle = handle_rect(r);
    grabbed_ = true;
    if (handle.contains(p)) {
      // Drags subtract this offset, so the value does not jump when the handle is grabbed off
      // centre.
      grab_offset_ = x - handle.center().x;
    } else {
      grab_offset_ = 0.0f;
      player_set_value(value_at(r, x));
    }
  } else if (e == PointerEvent::Drag && grabbed_) {
    player_set_value(value_at(r, x - grab_offset_));
  } else if (e == PointerEvent::Up) {
    grabbed_ = false;
  }
}

void Slider::draw(Painter& painter, const UiLayout& at) const {
  const PixelRect& r = at.rect;
  if (r.w <= 0.0f || r.h <= 0.0f) return;
  const PixelRect handle = handle_rect(r);
  const float track_h = std::max(1.0f, r.h * 0.25f);
  const float track_y = r.y + (r.h - track_h) * 0.5f;
  painter.fill_rect(r.x, track_y, r.w, track_h, color);
  painter.fill_rect(r.x, track_y, handle.center().x - r.x, track_h, accent);
  painter.fill_rect(handle.x, handle.y, handle.w, handle.h, accent);
}

}  // namespace hw
