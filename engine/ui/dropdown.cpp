/*
 * Keeps a chosen index within the entries and turns presses and releases into opening, picking and
 * closing. Which list is open is not stored here but in UiSystem, as a single pointer that
 * is_open, open and close go through. Hit testing and drawing both take the list's place from
 * list_rect, so a change to the layout belongs there.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_system.h"

namespace hw {

// Setting the value again clamps it to the new list: value 4 with three entries becomes 2.
void Dropdown::set_entries(std::vector<std::string> entries) {
  entries_ = std::move(entries);
  set_value(value_);
}

void Dropdown::set_value(int v) {
  // The empty case comes first because std::clamp with an upper bound of -1 below 0 is undefined.
  value_ = entries_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(entries_.size()) - 1);
}

bool Dropdown::player_set_value(int v) {
  if (v < 0 || v >= static_cast<int>(entries_.size()) || v == value_) return false;
  // Stored before the event fires, so a handler that reads value() gets the new index.
  value_ = v;
  on_change.fire(*this, Value::of(value_));
  return true;
}

bool Dropdown::is_open() const {
  const UiSystem* ui = engine().find_service<UiSystem>();
  return ui && ui->open_dropdown() == this;
}

void Dropdown::open() {
  if (game_object().active_in_hierarchy() && enabled())
    engine().service<UiSystem>().set_open_dropdown(this);
}

void Dropdown::close() {
  // With no UiSystem there is no open list to forget, and just the remembered press is cleared.
  if (UiSystem* ui = engine().find_service<UiSystem>()) ui->forget_open_dropdown(*this);
  pressed_row_ = -1;
}

PixelRect Dropdown::list_rect(const PixelRect& box, float screen_height) const {
  const float h = box.h * static_cast<float>(entries_.size());
  // With a box at y 500, 40 high, five entries and a screen of 720, the list would end at 740, so
  // it goes above, at 300. When it fits on neither side it stays below.
  const bool room_below = box.y + box.h + h <= screen_height;
  const float y = room_below || box.y - h < 0.0f ? box.y + box.h : box.y - h;
  return {box.x, y, box.w, h};
}

int Dropdown::row_at(const PixelRect& box, float screen_height, Vec2 p) const {
  const PixelRect list = list_rect(box, screen_height);
  // The height test protects the division below. With rows 40 high and the list at 540, a pointer
  // at 625 gives 85 / 40, row 2; the clamp absorbs rounding at the edges.
  if (!list.contains(p) || box.h <= 0.0f) return -1;
  const int row = static_cast<int>(std::floor((p.y - list.y) / box.h));
  return std::clamp(row, 0, static_cast<int>(entries_.size()) - 1);
}

void Dropdown::on_pointer(PointerEvent e) {
  if (!enabled() || (e != PointerEvent::Down && e != PointerEvent::Up)) return;
  const UiRect* rect = ui_rect_of(game_object());
  if (!rect) return;
  const PixelRect box = rect->layout().rect;
  const Vec2 p = to_ui_pixels(engine(), engine().input().pointer);
  const float screen_h = ui_screen(engine()).h;
  if (!is_open()) {
    // Opens on the release, so the tap that opens the list cannot also pick a row.
    if (e == PointerEvent::Up && box.contains(p)) open();
    return;
  }
  const int row = row_at(box, screen_h, p);
  if (e == PointerEvent::Down) {
    // A press outside the list stores -1. Releasing on a row other than the pressed one picks
    // nothing and leaves the list open.
    pressed_row_ = row;
    return;
  }
  // A release on the entry that was pressed picks it; one outside the list closes it.
  if (row >= 0 && row == pressed_row_) {
    // Closed before the value changes, so a change handler already finds the list shut.
    close();
    player_set_value(row);
  } else if (row < 0) {
    close();
  }
  pressed_row_ = -1;
}

void Dropdown::draw(Painter& painter, const UiLayout& at) const {
  const PixelRect& r = at.rect;
  if (r.w <= 0.0f || r.h <= 0.0f) return;
  painter.fill_rect(r.x, r.y, r.w, r.h, color);
  // For a box 200 by 40 the padding is 10 and the arrow 12, which leaves 200 - 30 - 12 = 158 for
  // the text.
  const float pad = r.h * 0.25f;
  const float arrow = r.h * 0.3f;
  painter.fill_rect(r.x + r.w - pad - arrow, r.y + (r.h - arrow) * 0.5f, arrow, arrow, accent);
  if (!entries_.empty())
    painter.draw_text(entries_[static_cast<size_t>(value_)], r.x + pad, r.y,
                      std::max(0.0f, r.w - 3 * pad - arrow), r.h, text_size * at.scale, text_color,
                      TextAlign::Left);
}

void Dropdown::draw_list(Painter& painter, const UiLayout& at) const {
  const PixelRect& box = at.rect;
  if (box.w <= 0.0f || box.h <= 0.0f || entries_.empty()) return;
  const PixelRect list = list_rect(box, static_cast<float>(painter.height()));
  painter.fill_rect(list.x, list.y, list.w, list.h, color);
  const float pad = box.h * 0.25f;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const float y = list.y + box.h * static_cast<float>(i);
    // Filled before the text, which would otherwise be covered.
    if (static_cast<int>(i) == value_) painter.fill_rect(list.x, y, list.w, box.h, accent);
    painter.draw_text(entries_[i], list.x + pad, y, std::max(0.0f, list.w - 2 * pad), box.h,
                      text_size * at.scale, text_color, TextAlign::Left);
  }
}

}  // namespace hw
