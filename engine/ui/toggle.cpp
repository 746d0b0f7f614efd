/*
 * Flips a boolean when the pointer is released over the control, and draws it as a box with a
 * smaller square inside while on. Taps go through player_set_value, which fires the event only on
 * a real change.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/painter.h"

namespace hw {

bool Toggle::player_set_value(bool on) {
  if (on == on_) return false;
  // Stored before firing, so a listener that asks is_on sees the new state.
  on_ = on;
  on_change.fire(*this, Value::of(on_));
  return true;
}

void Toggle::on_pointer(PointerEvent e) {
  if (e != PointerEvent::Up || !enabled()) return;
  const UiRect* rect = ui_rect_of(game_object());
  // The release must still be over the control: sliding off cancels the tap.
  if (rect && rect->layout().rect.contains(to_ui_pixels(engine(), engine().input().pointer)))
    player_set_value(!on_);
}

PixelRect Toggle::box_rect(const PixelRect& r) const {
  const float side = std::min(r.w, r.h);
  return {r.x, r.y + (r.h - side) * 0.5f, side, side};
}

void Toggle::draw(Painter& painter, const UiLayout& at) const {
  const PixelRect box = box_rect(at.rect);
  if (box.w <= 0.0f) return;
  painter.fill_rect(box.x, box.y, box.w, box.h, color);
  if (!on_) return;
  // A box 20 wide gets an inset of 4 and a check 12 wide.
  const float inset = box.w * 0.2f;
  painter.fill_rect(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset, accent);
}

}  // namespace hw
